/*
 * Parses saved text in one pass into a token list that always ends with an End token. Parse may
 * first mend lone surrogate escapes, then TokenSink appends one token per parser event. Peek, Next
 * and SkipValue rely on that End token: it keeps the list from being empty and stops reading past
 * the end.
 */
#include "baseball/foundation/save/JsonTokens.h"

#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace baseball {
namespace {

using Json = nlohmann::json;

// Turns nlohmann's parse events into the flat token list the codec reads front to back.
class TokenSink : public nlohmann::json_sax<Json> {
 public:
  explicit TokenSink(std::vector<JsonTokens::Token>& tokens) : tokens_(tokens) {}

  bool null() override { return Add(Kind::Null); }
  bool boolean(bool value) override { return Add(Kind::Bool, value ? 1 : 0); }
  bool number_integer(number_integer_t value) override { return Add(Kind::Integer, value); }
  bool number_unsigned(number_unsigned_t value) override {
    // Values that fit int64_t become Integer, so a reader meets the Unsigned kind only for numbers
    // above INT64_MAX.
    if (value <= static_cast<uint64_t>(INT64_MAX)) return Add(Kind::Integer, static_cast<int64_t>(value));
    tokens_.push_back({Kind::Unsigned, 0, value, {}});
    return true;
  }
  bool number_float(number_float_t, const string_t&) override { return Add(Kind::Float); }
  bool string(string_t& value) override { return Add(Kind::String, 0, std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Add(Kind::BeginObject); }
  bool key(string_t& value) override { return Add(Kind::Key, 0, std::move(value)); }
  bool end_object() override { return Add(Kind::EndObject); }
  bool start_array(std::size_t) override { return Add(Kind::BeginArray); }
  bool end_array() override { return Add(Kind::EndArray); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  using Kind = JsonTokens::Kind;
  bool Add(Kind kind, int64_t integer = 0, std::string text = {}) {
    tokens_.push_back({kind, integer, 0, std::move(text)});
    return true;
  }
  std::vector<JsonTokens::Token>& tokens_;
};

// The surrogate half of a "\uXXXX" escape at `at` (0 when none): 1 high, 2 low.
int SurrogateAt(std::string_view text, size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || (text[at + 1] != 'u')) return 0;
  unsigned unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (!std::isxdigit(static_cast<unsigned char>(h))) return 0;
    unit = unit * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : h - 'a' + 10);
  }
  if (unit >= 0xD800 && unit <= 0xDBFF) return 1;
  return unit >= 0xDC00 && unit <= 0xDFFF ? 2 : 0;
}

// Older saves may hold a lone half of a surrogate pair, which a strict parser refuses; such a
// half reads as U+FFFD so the rest of the career still loads.
std::string MendLoneSurrogates(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const int half = SurrogateAt(text, i);
    // A high half counts as paired only when a low half follows directly; both escapes, 12
    // characters, are then copied together.
    if (half == 1 && SurrogateAt(text, i + 6) == 2) {
      out.append(text.substr(i, 12));
      i += 11;
    } else if (half != 0) {
      out += "\\uFFFD";
      i += 5;
    } else {
      // Taking two characters at once keeps an escaped backslash followed by the plain text ud800
      // from being read as a surrogate escape.
      out.append(text.substr(i, 2));  // any other escape, kept whole
      ++i;
    }
  }
  return out;
}

// A cheap test that spares most texts the copy. A false hit does no harm, because mending leaves
// other escapes unchanged.
bool HasSurrogateEscape(std::string_view text) {
  return text.find("\\ud") != std::string_view::npos || text.find("\\uD") != std::string_view::npos;
}

}  // namespace

bool JsonTokens::Parse(std::string_view text) {
  tokens_.clear();
  tokens_.reserve(text.size() / 4 + 1);
  next_ = 0;
  TokenSink sink(tokens_);
  const std::string mended = HasSurrogateEscape(text) ? MendLoneSurrogates(text) : std::string();
  // An empty mended string means no mending was needed. The final argument makes trailing text
  // after the value an error.
  const bool parsed = Json::sax_parse(mended.empty() ? text : std::string_view(mended), &sink,
                                      nlohmann::json::input_format_t::json, true);
  // Tokens gathered before an error are dropped, so a failed parse reads as End at once.
  if (!parsed) tokens_.clear();
  tokens_.push_back({Kind::End, 0, 0, {}});
  return parsed;
}

const JsonTokens::Token& JsonTokens::Next() {
  const Token& token = Peek();
  if (next_ < tokens_.size() - 1) ++next_;
  return token;
}

// A scalar ends the loop after one token, since the depth stays 0. The End check is needed because
// Next keeps returning End without moving.
void JsonTokens::SkipValue() {
  int depth = 0;
  do {
    const Kind kind = Next().kind;
    if (kind == Kind::BeginObject || kind == Kind::BeginArray) ++depth;
    if (kind == Kind::EndObject || kind == Kind::EndArray) --depth;
    if (kind == Kind::End) return;
  } while (depth > 0);
}

bool JsonTokens::TakeNull() {
  if (Peek().kind != Kind::Null) return false;
  Next();
  return true;
}

}  // namespace baseball
