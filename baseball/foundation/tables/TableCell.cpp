/*
 * Parses text cells into numbers and builds the errors for bad cells, ranges and positions. The
 * templates in the header find the row and fill in the Place, then end in the functions here.
 */
#include "baseball/foundation/tables/TableCell.h"

#include "baseball/foundation/common/NumberText.h"
#include "baseball/foundation/tables/TableError.h"
#include <sstream>

namespace baseball {

int TableCell::Int(const Cell& cell, const Place& place) {
  // Absence must be ruled out first, because the next line dereferences the optional.
  if (!cell) Fail(place, "value is absent");
  auto value = NumberText::Int(*cell);
  if (!value) Fail(place, "\"" + *cell + "\" is not an integer");
  return *value;
}

float TableCell::Float(const Cell& cell, const Place& place) {
  if (!cell) Fail(place, "value is absent");
  auto value = NumberText::Float(*cell);
  if (!value) Fail(place, "\"" + *cell + "\" is not a decimal number");
  return *value;
}

void TableCell::Fail(const Place& place, std::string_view why) {
  throw TableError("Data table \"" + std::string(place.table) + "\" row " +
                   std::to_string(place.row) + " attribute \"" + std::string(place.column) +
                   "\": " + std::string(why));
}

// A stream keeps the message short: 0.5 shows as "0.5", where std::to_string would give
// "0.500000".
std::string TableCell::Show(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

void TableCell::FailRange(const std::string& value, const std::string& low,
                          const std::string& high, const Place& place) {
  Fail(place, value + " is outside " + low + " .. " + high);
}

void TableCell::CheckPosition(size_t count, int position, std::string_view table) {
  // RowAt indexes the vector right after this call, so the throw keeps it in bounds. With 17 rows,
  // position 16 passes and 17 raises.
  if (position >= 0 && static_cast<size_t>(position) < count) return;
  throw TableError("Data table \"" + std::string(table) + "\": no row at position " +
                   std::to_string(position) + " (the table has " + std::to_string(count) +
                   " rows)");
}

}  // namespace baseball
