/*
 * Writes a level and its yield into two labels, skipping a label that is unset.
 */
#include "baseball/shell/FieldItem.h"

#include <string>

namespace baseball {

void FieldItem::Set(int lv, int yield) {
  if (level) level->SetText("LEVEL " + std::to_string(lv));
  if (num) num->SetText("X" + std::to_string(yield));
}

}  // namespace baseball
