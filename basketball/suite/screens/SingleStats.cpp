/*
 * Turns the counters of a single-player game into texts, shared by the pause and game-over
 * screens. Fill reads the player, the score and the stored best, and has Accuracy work out the
 * percentage.
 */
#include "basketball/suite/screens/SingleStats.h"

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "platform/ui/Text.h"

namespace suite {

int SingleStats::Accuracy(int goals, int shots) {
  // Guards the division: no shots gives 0. For example, 2 goals from 3 shots make 66.67, cut to
  // 66.
  if (shots <= 0) return 0;
  return static_cast<int>(static_cast<double>(goals) * 100.0 / static_cast<double>(shots));
}

void SingleStats::Fill(const std::array<sv::Ref<sv::Text>, kTexts>& texts, const SingleModelController& c) {
  const GamePlayer& p = c._player;
  const GlobalData* data = GlobalData::share.get();
  const int best = data ? data->GetSingleRecord(c._singleType) : 0;
  // The position is the text index, so reordering these moves figures to other texts on both
  // screens. Without shared data the best shows as 0.
  const std::array<std::string, kTexts> shown{std::to_string(c.GetScore()),
                                              std::to_string(best),
                                              std::to_string(p.Shots),
                                              std::to_string(p.Goals),
                                              std::to_string(p.ClearGoals),
                                              std::to_string(Accuracy(p.Goals, p.Shots)) + "%",
                                              std::to_string(c.GetScore()),
                                              std::to_string(p.MaxCombs)};
  for (int i = 0; i < kTexts; ++i) {
    if (texts[i]) texts[i]->SetText(shown[i]);
  }
}

}  // namespace suite
