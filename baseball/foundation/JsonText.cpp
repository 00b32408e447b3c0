/*
 * Turns a JSON value into compact ASCII text by walking it recursively. Objects and arrays recurse
 * through AppendValue, keys and strings go through AppendString, which decodes UTF-8 one code
 * point at a time and escapes what is not printable. All the helpers append to one output string
 * owned by Write.
 */
#include "baseball/foundation/JsonText.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace baseball {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, uint32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // Gives the count of bytes that follow the lead. 0x80 to 0xC1 and 0xF8 upward cannot start a
  // valid sequence and give -1.
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || i + extra > text.size()) return kReplacement;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. For C3
  // A9 the lead leaves 3, and (3 << 6) | 0x29 is U+00E9.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so the next call reads it as a lead of
    // its own and a following quote or letter is not lost.
    if ((byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
  const bool invalid = cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
  return overlong || invalid ? kReplacement : cp;
}

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    switch (cp) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\t': out += "\\t"; continue;
      case '\r': out += "\\r"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      default: break;
    }
    if (cp >= 32 && cp <= 126) {
      out += static_cast<char>(cp);
    } else if (cp < 0x10000) {
      AppendUnit(out, cp);
    } else {
      // Splits the 20 bits above 0x10000 into two halves of ten: U+1F600 leaves 0xF600, which
      // gives D83D and DE00.
      const uint32_t v = cp - 0x10000;
      AppendUnit(out, 0xD800 + (v >> 10));
      AppendUnit(out, 0xDC00 + (v & 0x3FF));
    }
  }
  out += '"';
}

void AppendValue(std::string& out, const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, member);
      }
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      for (size_t k = 0; k < value.size(); ++k) {
        if (k) out += ',';
        AppendValue(out, value[k]);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::string:
      AppendString(out, value.get_ref<const std::string&>());
      return;
    default:
      out += value.dump();  // numbers, booleans and null have one compact form
      return;
  }
}

}  // namespace

std::string JsonText::Write(const nlohmann::ordered_json& value) {
  std::string out;
  out.reserve(256);
  AppendValue(out, value);
  return out;
}

}  // namespace baseball
