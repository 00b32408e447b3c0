#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace baseball {

// Writes the text form of a saved record as it goes: compact JSON (no blanks between tokens),
// every character outside printable ASCII as \uXXXX with upper-case hex (UTF-16 units, so
// characters beyond the basic plane become surrogate pairs). Writing straight to text, rather
// than through a JSON tree, keeps a whole save well under a millisecond.
class JsonText {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { text_ += '}'; }
  void BeginArray() { Open('['); }
  void EndArray() { text_ += ']'; }
  void Key(std::string_view name);
  void Int(int64_t value);
  void Bool(bool value);
  void Null();
  void String(std::string_view value);

  const std::string& text() const { return text_; }

 private:
  // A value or key after another one in the same object or array is preceded by a comma.
  void Separate();
  void Open(char bracket);
  void Quoted(std::string_view value);

  std::string text_;
};

}  // namespace baseball
