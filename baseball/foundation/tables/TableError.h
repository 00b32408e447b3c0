#pragma once
#include <stdexcept>
#include <string>

namespace baseball {

// A data table that cannot be read, or a lookup that reaches a row or value the table lacks.
// The message names the table and, where known, the row and the attribute.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace baseball
