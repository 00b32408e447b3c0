/*
 * Gives each quality tier its name as a view of a string literal, and empty text for a value
 * outside the enum.
 */
#include "baseball/foundation/root/Quality.h"

namespace baseball {

std::string_view QualityName(Quality quality) {
  switch (quality) {
    case Quality::Worst: return "Worst";
    case Quality::Low: return "Low";
    case Quality::Medium: return "Medium";
    case Quality::High: return "High";
  }
  return "";
}

}  // namespace baseball
