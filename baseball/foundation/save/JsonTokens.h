#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "baseball/foundation/save/SaveFormatError.h"

namespace baseball {

// Saved text parsed (strict JSON, by nlohmann's event parser) into a flat list of tokens that the
// record codec reads front to back, without building a tree.
class JsonTokens {
 public:
  enum class Kind {
    BeginObject, EndObject, BeginArray, EndArray, Key, String,
    Integer, Unsigned, Float, Bool, Null, End,
  };

  struct Token {
    Kind kind = Kind::End;
    int64_t integer = 0;  // Integer; Bool as 0 or 1
    uint64_t unsignedValue = 0;
    std::string text;     // Key and String
  };

  // False when the text is not valid JSON.
  bool Parse(std::string_view text);

  const Token& Peek() const { return tokens_[std::min(next_, tokens_.size() - 1)]; }
  const Token& Next();
  // Skips one whole value (a nested object or array with everything in it).
  void SkipValue();
  // Consumes a null when one comes next.
  bool TakeNull();

  // Where the reading stands, to come back to the start of a value that did not fit.
  size_t position() const { return next_; }
  void Seek(size_t position) { next_ = std::min(position, tokens_.size() - 1); }

  // The values that did not fit their members and were skipped, with their paths.
  std::vector<SaveFormatError>& faults() { return faults_; }

 private:
  std::vector<Token> tokens_ = {Token{}};
  size_t next_ = 0;
  std::vector<SaveFormatError> faults_;
};

}  // namespace baseball
