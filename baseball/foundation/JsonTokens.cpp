/*
 * Checks JSON text and flattens it into a list of tokens that a reader then walks with Next,
 * SkipValue and TakeNull. Parse runs the Tokenizer over the whole text first, so a reader sees
 * tokens only from text that passed in full. The Tokenizer is a small state machine: the state
 * says what may come next, and open_ remembers which brackets wait to be closed. The list ends
 * with an End token, which the cursor does not pass.
 */
#include "baseball/foundation/JsonTokens.h"

#include <charconv>

namespace baseball {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A strict JSON tokenizer (RFC 8259): one pass over the text, no tree.
class Tokenizer {
 public:
  Tokenizer(std::string_view text, std::vector<JsonTokens::Token>& tokens)
      : text_(text), tokens_(tokens) {}

  // Nesting is held in open_ rather than in recursive calls, so deep text does not use up the call
  // stack. Each turn handles one value, bracket or comma with the blanks before it.
  bool Run() {
    State state = State::Value;
    while (true) {
      SkipBlanks();
      // Blanks may follow the outermost value, but anything else after it makes the text invalid.
      if (state == State::Done) return pos_ == text_.size();
      if (pos_ == text_.size()) return false;
      const char c = text_[pos_];
      switch (state) {
        case State::Value:
          if (!Value(state)) return false;
          break;
        case State::KeyOrEnd:
        case State::ValueOrEnd:
          // An end bracket is accepted here only directly after the opening one. After a comma the
          // state is Value instead, so [] passes and [1,] fails.
          if (c == (state == State::KeyOrEnd ? '}' : ']')) {
            Close();
            state = After();
          } else if (state == State::KeyOrEnd) {
            if (!Key()) return false;
            state = State::Value;
          } else {
            // Nothing is consumed here: the next turn reads the same character as the first
            // element.
            state = State::Value;
          }
          break;
        case State::AfterValue:
          if (c == ',') {
            ++pos_;
            SkipBlanks();
            // open_ cannot be empty in this state, since After gives AfterValue only while a
            // bracket is open. Inside an object a comma must be followed by a key.
            if (open_.back() == '{' && !Key()) return false;
            state = State::Value;
          } else if ((c == '}' && open_.back() == '{') || (c == ']' && open_.back() == '[')) {
            Close();
            state = After();
          } else {
            return false;
          }
          break;
        case State::Done:
          return false;
      }
    }
  }

 private:
  enum class State { Value, KeyOrEnd, ValueOrEnd, AfterValue, Done };
  using Kind = JsonTokens::Kind;

  struct LiteralWord {
    std::string_view word;
    Kind kind;
    int64_t value;
  };
  static constexpr LiteralWord kLiterals[] = {
      {"true", Kind::Bool, 1}, {"false", Kind::Bool, 0}, {"null", Kind::Null, 0}};

  State After() const { return open_.empty() ? State::Done : State::AfterValue; }

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  void Add(Kind kind, int64_t integer = 0) { tokens_.push_back({kind, integer, 0, {}}); }

  // The caller has already matched the bracket against open_.back(), so the token kind can be
  // taken from there.
  void Close() {
    Add(open_.back() == '{' ? Kind::EndObject : Kind::EndArray);
    open_.pop_back();
    ++pos_;
  }

  bool Key() {
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    tokens_.push_back({Kind::Key, 0, 0, {}});
    // String writes straight into the token just added. The reference holds because String itself
    // adds no tokens, which could move the list's storage.
    if (!String(tokens_.back().text)) return false;
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != ':') return false;
    ++pos_;
    return true;
  }

  bool Value(State& state) {
    const char c = text_[pos_];
    if (c == '{' || c == '[') {
      open_.push_back(c);
      Add(c == '{' ? Kind::BeginObject : Kind::BeginArray);
      ++pos_;
      state = c == '{' ? State::KeyOrEnd : State::ValueOrEnd;
      return true;
    }
    // Set before the scalar is read, as a scalar leaves open_ unchanged. If the reading then
    // fails, Run stops and the state no longer matters.
    state = After();
    if (c == '"') {
      tokens_.push_back({Kind::String, 0, 0, {}});
      return String(tokens_.back().text);
    }
    for (const auto& [word, kind, value] : kLiterals) {
      if (text_.substr(pos_, word.size()) == word) {
        pos_ += word.size();
        Add(kind, value);
        return true;
      }
    }
    return Number();
  }

  bool Digits() {
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }

  bool Number() {
    const size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    // A leading zero stands alone: in 012 the number ends after 0, and Run then rejects the 1
    // because no comma or bracket precedes it.
    if (pos_ < text_.size() && text_[pos_] == '0') {
      ++pos_;
    } else if (!Digits()) {
      return false;
    }
    bool whole = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      whole = false;
      if (!Digits()) return false;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      whole = false;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!Digits()) return false;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    // A number with a fraction or exponent is checked for form but not converted: its token says
    // Float and both value fields stay 0.
    JsonTokens::Token token{whole ? Kind::Integer : Kind::Float, 0, 0, {}};
    // Whole numbers beyond 64 bits read as a fraction would: not a whole number for any member.
    if (whole && std::from_chars(first, last, token.integer).ec != std::errc()) {
      // Reached when the signed conversion fails, as for 9223372036854775808, which is one above
      // the signed 64-bit maximum. A negative number that is too small ends as Float, because
      // from_chars accepts no minus sign for an unsigned target.
      token.kind = std::from_chars(first, last, token.unsignedValue).ec == std::errc() ? Kind::Unsigned
                                                                                       : Kind::Float;
    }
    tokens_.push_back(std::move(token));
    return true;
  }

  bool Hex4(char32_t& unit) {
    if (pos_ + 4 > text_.size()) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = text_[pos_++];
      const int digit = h >= '0' && h <= '9'   ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      unit = unit * 16 + digit;
    }
    return true;
  }

  // \uXXXX, joining a surrogate pair; a lone surrogate reads as U+FFFD.
  bool Unicode(std::string& out) {
    char32_t unit = 0;
    if (!Hex4(unit)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
      const size_t back = pos_;
      pos_ += 2;
      char32_t low = 0;
      if (!Hex4(low)) return false;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For D83D and DE00 this is 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        return true;
      }
      pos_ = back;
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    return true;
  }

  // Expects pos_ on the opening quote and leaves it after the closing one. Stretches without
  // escapes are appended in one go, with bytes from 0x80 up copied as they stand; text that ends
  // before the closing quote fails.
  bool String(std::string& out) {
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      const size_t run = pos_;
      while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\\' &&
             static_cast<unsigned char>(text_[pos_]) >= 0x20) {
        ++pos_;
      }
      out.append(text_.data() + run, pos_ - run);
      if (pos_ >= text_.size()) return false;
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') return false;  // a control character
      if (pos_ >= text_.size()) return false;
      const char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u':
          if (!Unicode(out)) return false;
          break;
        default: return false;
      }
    }
    return false;
  }

  std::string_view text_;
  std::vector<JsonTokens::Token>& tokens_;
  std::vector<char> open_;  // the objects and arrays not yet closed
  size_t pos_ = 0;
};

}  // namespace

bool JsonTokens::Parse(std::string_view text) {
  tokens_.clear();
  // A rough guess of one token per four characters, plus one for End; the list still grows if
  // there are more.
  tokens_.reserve(text.size() / 4 + 1);
  next_ = 0;
  const bool parsed = Tokenizer(text, tokens_).Run();
  // Tokens gathered before the error are dropped, so after a failed parse a reader finds End at
  // once.
  if (!parsed) tokens_.clear();
  tokens_.push_back({Kind::End, 0, 0, {}});
  return parsed;
}

// The reference points into the token list and holds until the next Parse clears it.
const JsonTokens::Token& JsonTokens::Next() {
  const Token& token = Peek();
  // The cursor stays on the last token, so further calls keep returning End instead of running off
  // the list.
  if (next_ < tokens_.size() - 1) ++next_;
  return token;
}

// Takes one whole value from the cursor. A scalar leaves depth at 0 and stops after one token; for
// {"a":[1]} depth goes 1, 1, 2, 2, 1, 0 and stops at the closing brace.
void JsonTokens::SkipValue() {
  int depth = 0;
  do {
    const Kind kind = Next().kind;
    if (kind == Kind::BeginObject || kind == Kind::BeginArray) ++depth;
    if (kind == Kind::EndObject || kind == Kind::EndArray) --depth;
    if (kind == Kind::End) return;
  } while (depth > 0);
}

// Moves the cursor only when the token is null, so on false the caller can read the same token as
// an ordinary value.
bool JsonTokens::TakeNull() {
  if (Peek().kind != Kind::Null) return false;
  Next();
  return true;
}

}  // namespace baseball
