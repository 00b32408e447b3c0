/*
 * Creates the seven statistics rows and later writes the stored numbers into them. The position in
 * Values is the one link between a row and its number, so the rows in Make and the list in Fill
 * must keep the same order.
 */
#include "sports/bowling/StatisticsRows.h"

#include <string>

#include "hub/ballpump/CasualStage.h"
#include "platform/ui/Text.h"
#include "sports/bowling/StatisticsPreference.h"

namespace bowling {

StatisticsRows::Values StatisticsRows::Make(sv::Transform& layer) {
  // Each entry holds the caption's object name, the value's object name and the caption text.
  const char* rows[][3] = {
      {"GUI_TEXT_best_score", "best_score_value", "Best score"},
      {"GUI_TEXT_average_score", "average_score_value", "Average score"},
      {"GUI_TEXT_most_strike", "most_strike_value", "Most strikes"},
      {"GUI_TEXT_most_spare", "most_spare_value", "Most spares"},
      {"GUI_TEXT_most_gutter", "most_gutter_value", "Most gutter balls"},
      {"GUI_TEXT_consecutive_strike", "consecutive_strike_value", "Strikes in a row"},
      {"GUI_TEXT_consecutive_spare", "consecutive_spare_value", "Spares in a row"},
  };
  Values values;
  for (int i = 0; i < 7; ++i) {
    // Rows step down by 80, from y = 250 for the best score to -230 for the spares in a row.
    const float y = 250.0f - i * 80;
    sv::Text& caption = hub::CasualStage::Hint(rows[i][0], layer, rows[i][2], {320, 50}, {-80, y}, 30);
    caption.alignment = sv::TextAnchor::MiddleLeft;
    values[i] = &hub::CasualStage::Hint(rows[i][1], layer, "0", {140, 50}, {180, y}, 36);
  }
  return values;
}

void StatisticsRows::Fill(const Values& values) {
  using S = StatisticsPreference;
  const int stored[] = {S::getBestScore(),   S::getAverageScore(),       S::getMostStrike(),
                        S::getMostSpare(),   S::getMostGutter(),         S::getConsecutiveStrike(),
                        S::getConsecutvieSpare()};
  // The bound comes from Values, so stored needs at least as many entries. A new row means
  // changing the array size, both lists and the loop count in Make. Unset texts are skipped.
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i]) values[i]->SetText(std::to_string(stored[i]));
  }
}

}  // namespace bowling
