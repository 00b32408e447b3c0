/*
 * Appends JSON tokens to one string, with the commas worked out from the last character written.
 * Quoted decodes UTF-8 and writes pure ASCII.
 */
#include "baseball/foundation/save/JsonText.h"

#include <cstdint>
#include <charconv>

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
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || i + extra > text.size()) return kReplacement;
  // The mask keeps the payload bits of the lead byte: E2 82 AC has two extra bytes, so 0x0F keeps
  // 2 and the loop builds 0x20AC.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
  const bool invalid = cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
  return overlong || invalid ? kReplacement : cp;
}

}  // namespace

// Strings end in a quote, so a bracket or colon inside one cannot be mistaken for structure here.
void JsonText::Separate() {
  if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':') text_ += ',';
}

void JsonText::Open(char bracket) {
  Separate();
  text_ += bracket;
}

void JsonText::Key(std::string_view name) {
  Separate();
  Quoted(name);
  text_ += ':';
}

void JsonText::Int(int64_t value) {
  Separate();
  // The longest int64_t takes 20 characters with its sign, so the conversion always fits.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
}

void JsonText::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonText::Null() {
  Separate();
  text_ += "null";
}

void JsonText::String(std::string_view value) {
  Separate();
  Quoted(value);
}

void JsonText::Quoted(std::string_view value) {
  text_ += '"';
  for (size_t i = 0; i < value.size();) {
    const char32_t cp = NextCodePoint(value, i);
    switch (cp) {
      case '"': text_ += "\\\""; continue;
      case '\\': text_ += "\\\\"; continue;
      case '\n': text_ += "\\n"; continue;
      case '\t': text_ += "\\t"; continue;
      case '\r': text_ += "\\r"; continue;
      case '\b': text_ += "\\b"; continue;
      case '\f': text_ += "\\f"; continue;
      default: break;
    }
    if (cp >= 32 && cp <= 126) {
      text_ += static_cast<char>(cp);
    } else if (cp < 0x10000) {
      AppendUnit(text_, cp);
    } else {
      const uint32_t v = cp - 0x10000;
      AppendUnit(text_, 0xD800 + (v >> 10));
      AppendUnit(text_, 0xDC00 + (v & 0x3FF));
    }
  }
  text_ += '"';
}

}  // namespace baseball
