#pragma once
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "kits/helpers/HelperLog.h"
#include "kits/helpers/XmlFields.h"

namespace kits {

// A record written to and read from XML by its members. T names its root element in kXmlName
// and describes its members with a static Describe (see XmlFields.h). Reading takes outside
// text: a document type declaration is refused, and only the five predefined entities and
// character references are expanded.
template <typename T>
class Serializable {
 public:
  static std::optional<T> FromBytes(const std::vector<uint8_t>& bytes) {
    return FromXML(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  static std::optional<T> FromXML(std::string_view text) {
    pugi::xml_document document;
    constexpr unsigned kParse = (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_eol;
    if (!document.load_buffer(text.data(), text.size(), kParse, pugi::encoding_utf8))
      return Refuse("it is not well-formed XML");
    for (pugi::xml_node node : document.children())
      if (node.type() == pugi::node_doctype) return Refuse("it carries a document type");
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != T::kXmlName) return Refuse("its root is not a record");
    T record;
    bool ok = true;
    T::Describe(record, xml::Reader{root, &ok});
    if (!ok) return Refuse("a member is malformed");
    return record;
  }

  // The document, exactly: no padding past its end.
  std::vector<uint8_t> ToBytes() const {
    const std::string text = ToXML();
    return {text.begin(), text.end()};
  }

  // Without indentation; new lines in values are written as they are.
  std::string ToXML() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(T::kXmlName);
    T::Describe(static_cast<const T&>(*this), xml::Writer{root});
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
  }

 private:
  static std::optional<T> Refuse(const char* why) {
    LogHelperWarning(std::string("Serializable: a ") + T::kXmlName + " was not read: " + why);
    return std::nullopt;
  }
};

}  // namespace kits
