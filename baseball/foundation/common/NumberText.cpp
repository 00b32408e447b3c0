/*
 * Parses a whole piece of text into a number or into nothing. Each piece is trimmed, loses a
 * leading plus and goes to std::from_chars, which ignores the locale. The list forms cut the text
 * at commas, send each piece down the same path and give up at the first failure.
 */
#include "baseball/foundation/common/NumberText.h"

#include <charconv>
#include <cmath>

namespace baseball {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// from_chars takes a minus but no plus; the tables may write either.
std::string_view DropPlus(std::string_view text) {
  // A minus after the plus keeps the plus in place, so "+-5" fails instead of reading as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') return text.substr(1);
  return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = DropPlus(TrimBlanks(text));
  T value{};
  const char* end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_integral_v<T>) {
    result = std::from_chars(text.data(), end, value);
  } else {
    result = std::from_chars(text.data(), end, value, std::chars_format::general);
  }
  // Stopping short of the end refuses "12a", and the error code refuses an int such as 3000000000
  // that does not fit.
  if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan", which would pass the test above.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text) {
  std::vector<T> values;
  while (true) {
    size_t comma = text.find(',');
    auto value = Parse<T>(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string_view NumberText::Trim(std::string_view text) { return TrimBlanks(text); }

std::optional<int> NumberText::Int(std::string_view text) { return Parse<int>(text); }

std::optional<float> NumberText::Float(std::string_view text) { return Parse<float>(text); }

std::optional<std::vector<int>> NumberText::IntList(std::string_view text) {
  return ParseList<int>(text);
}

std::optional<std::vector<float>> NumberText::FloatList(std::string_view text) {
  return ParseList<float>(text);
}

}  // namespace baseball
