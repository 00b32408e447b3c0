#pragma once
#include <charconv>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

namespace kits::xml {

// A record describes its members once, through a static Describe(self, visit) that calls
// visit("name", self.member) in order; the same description writes and reads the XML.
template <typename V>
bool ReadValue(const char* text, V& value) {
  if constexpr (std::is_same_v<V, std::string>) {
    value = text;
    return true;
  } else if constexpr (std::is_same_v<V, bool>) {
    const std::string t = text;
    value = t == "true";
    return value || t == "false";
  } else {
    const char* end = text + std::char_traits<char>::length(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end;
  }
}

template <typename V>
std::string WriteValue(const V& value) {
  if constexpr (std::is_same_v<V, std::string>) return value;
  else if constexpr (std::is_same_v<V, bool>) return value ? "true" : "false";
  else return std::to_string(value);
}

// Appends one element per member under the node.
struct Writer {
  pugi::xml_node node;
  template <typename V>
  void operator()(const char* name, const V& value) const {
    pugi::xml_node parent = node;
    pugi::xml_node child = parent.append_child(name);
    if constexpr (requires { V::Describe(value, *this); }) V::Describe(value, Writer{child});
    else child.append_child(pugi::node_pcdata).set_value(WriteValue(value).c_str());
  }
};

// Fills the members from the node's elements; a missing member keeps its value, a malformed one
// spoils the read.
struct Reader {
  pugi::xml_node node;
  bool* ok;
  template <typename V>
  void operator()(const char* name, V& value) const {
    pugi::xml_node child = node.child(name);
    if (!child) return;
    if constexpr (requires { V::Describe(value, *this); }) V::Describe(value, Reader{child, ok});
    else if (!ReadValue(child.child_value(), value)) *ok = false;
  }
};

}  // namespace kits::xml
