/*
 * Converts the attributes of one XML row into typed fields and raises an error that names the
 * table, row and attribute when a value does not fit. Required columns go through Need, whose
 * strictness depends on the TableCheck, and optional ones through Find. Int and Float share
 * Number, which stores the parsed value, while IntText and FloatText share NumberCell, which
 * checks the value but stores the text. Position and Hand translate codes through the tables at
 * the top.
 */
#include "baseball/foundation/tables/RowReader.h"

#include <array>
#include <utility>

#include "baseball/foundation/common/NumberText.h"

namespace baseball {
namespace {

constexpr std::array<std::pair<std::string_view, EPlayerPosition>, 16> kPositionCodes{{
    {"None", EPlayerPosition::None},
    {"C", EPlayerPosition::Catcher},
    {"1B", EPlayerPosition::FirstBase},
    {"2B", EPlayerPosition::SecondBase},
    {"3B", EPlayerPosition::ThirdBase},
    {"SS", EPlayerPosition::Shortstop},
    {"LF", EPlayerPosition::LeftField},
    {"CF", EPlayerPosition::CenterField},
    {"RF", EPlayerPosition::RightField},
    {"OF", EPlayerPosition::Outfield},
    {"DH", EPlayerPosition::DesignatedHitter},
    {"SP", EPlayerPosition::Starter},
    {"LRP", EPlayerPosition::LongRelief},
    {"MRP", EPlayerPosition::MiddleRelief},
    {"SRP", EPlayerPosition::ShortRelief},
    {"All", EPlayerPosition::All},
}};

constexpr std::array<std::pair<std::string_view, EHandedness>, 3> kHandCodes{{
    {"R", EHandedness::Right},
    {"L", EHandedness::Left},
    {"Both", EHandedness::Both},
}};

// Matches the whole text with case: "sp" does not find "SP". Without a match value is left
// untouched.
template <class Codes>
bool FindCode(const Codes& codes, std::string_view code, auto& value) {
  for (const auto& [text, entry] : codes) {
    if (text == code) {
      value = entry;
      return true;
    }
  }
  return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// The table name is held as a view, so its text must outlive the reader.
RowReader::RowReader(std::string_view table, int row, pugi::xml_node node, TableCheck check)
    : table_(table), row_(row), node_(node), check_(check) {}

pugi::xml_attribute RowReader::Need(const char* name) const {
  auto attribute = Find(name);
  // In any check other than Complete a missing attribute comes back as an empty handle, which
  // tests false, and the caller decides what to do with it.
  if (!attribute && check_ == TableCheck::Complete) Fail(name, "the attribute is missing");
  return attribute;
}

void RowReader::Int(const char* name, int& field, IntRange range) const {
  Number(name, field, range, &NumberText::Int, "an integer");
}

void RowReader::Float(const char* name, float& field, FloatRange range) const {
  Number(name, field, range, &NumberText::Float, "a decimal number");
}

template <class T>
void RowReader::Number(const char* name, T& field, Bounds<T> range,
                       std::optional<T> (*parse)(std::string_view), std::string_view kind) const {
  auto attribute = Need(name);
  if (!attribute) return;
  auto value = parse(attribute.value());
  if (!value) Fail(name, "\"" + std::string(attribute.value()) + "\" is not " + std::string(kind));
  // Parse and range check both come before the assignment, so a rejected value never reaches the
  // field.
  TableCell::CheckRange(*value, range, TableCell::Place{table_, row_, name});
  field = *value;
}

void RowReader::Flag(const char* name, bool& field) const {
  auto attribute = Need(name);
  if (!attribute) return;
  // Blanks around the word are dropped, but case counts: " true " is accepted, "True" raises.
  std::string_view text = NumberText::Trim(attribute.value());
  if (text == "true" || text == "1") {
    field = true;
  } else if (text == "false" || text == "0") {
    field = false;
  } else {
    Fail(name, "\"" + std::string(attribute.value()) + "\" is not a flag");
  }
}

void RowReader::Text(const char* name, std::string& field) const {
  // Goes through Find instead of Need, so a missing text raises nothing even in a complete check,
  // and the field keeps its value.
  if (auto attribute = Find(name)) field = attribute.value();
}

void RowReader::Text(const char* name, Cell& field) const {
  if (auto attribute = Find(name)) field = attribute.value();
}

void RowReader::IntText(const char* name, Cell& field, IntRange range, Presence presence) const {
  NumberCell(name, field, range, presence, &TableCell::Int);
}

void RowReader::FloatText(const char* name, Cell& field, FloatRange range,
                          Presence presence) const {
  NumberCell(name, field, range, presence, &TableCell::Float);
}

template <class T>
void RowReader::NumberCell(const char* name, Cell& field, Bounds<T> range, Presence presence,
                           T (*parse)(const Cell&, const TableCell::Place&)) const {
  // Called only for its error; the value itself is fetched by Text on the next line.
  if (presence == Presence::Required) Need(name);
  Text(name, field);
  TableCell::Place place{table_, row_, name};
  // The parsed number is dropped after the check. It serves to report a bad cell at load time,
  // before a lookup parses the same text again.
  if (field) TableCell::CheckRange(parse(field, place), range, place);
}

void RowReader::Position(const char* name, EPlayerPosition& field) const {
  auto attribute = Need(name);
  // Several codes separated by blanks name several positions at once.
  EPlayerPosition flags = EPlayerPosition::None;
  std::string_view text = attribute.value();
  // Each round strips leading blanks, takes one code and adds it to the flags: " SP  LRP " gives
  // Starter combined with LongRelief. Empty or blank text leaves None.
  while (!text.empty()) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    size_t length = 0;
    while (length < text.size() && !IsBlank(text[length])) ++length;
    // Only blanks were left after the last code; without this stop an empty code would be looked
    // up and rejected.
    if (length == 0) break;
    // Needs no starting value, since it is read only after FindCode has set it.
    EPlayerPosition code;
    if (!FindCode(kPositionCodes, text.substr(0, length), code)) {
      Fail(name, "\"" + std::string(text.substr(0, length)) + "\" is not a position code");
    }
    flags = flags | code;
    text.remove_prefix(length);
  }
  field = flags;
}

void RowReader::Hand(const char* name, EHandedness& field) const {
  auto attribute = Need(name);
  if (!attribute) return;
  std::string_view text = attribute.value();
  // The text is compared untrimmed, unlike in Flag and Position, so "R " is rejected. FindCode
  // writes straight into field, and only on a match.
  if (!FindCode(kHandCodes, text, field)) {
    Fail(name, "\"" + std::string(text) + "\" is not a handedness code");
  }
}

void RowReader::Fail(const char* name, std::string_view why) const {
  TableCell::Fail(TableCell::Place{table_, row_, name}, why);
}

}  // namespace baseball
