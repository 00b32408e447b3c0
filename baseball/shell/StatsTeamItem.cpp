/*
 * Writes a row's two texts, skipping a label that is unset.
 */
#include "baseball/shell/StatsTeamItem.h"

namespace baseball {

void StatsTeamItem::Set(const std::string& s1, const std::string& s2) {
  if (label1) label1->SetText(s1);
  if (label2) label2->SetText(s2);
}

}  // namespace baseball
