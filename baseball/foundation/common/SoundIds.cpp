/*
 * Turns a sound id into its name by using the id's number as an index into a fixed table, so the
 * order of the names must follow the enum's values.
 */
#include "baseball/foundation/common/SoundIds.h"

#include <array>

namespace baseball {

std::string_view SoundIdName(SoundIds id) {
  static constexpr std::array<std::string_view, SoundIdCount> kNames = {
      "BatterSwingStrong", "BatterSwingWeak", "Batting",       "BattingBigHit",
      "BattingBunt",       "BattingTip",      "CatcherMitt",   "CatcherMitt3",
      "CrowdBatting2",     "CrowdBigHit2",    "CrowdBoo2",     "CrowdHit",
      "CrowdNormal",       "FielderCatchStrong", "FielderCatchWeak", "FielderSliding",
      "FielderThrowWeak",  "PitcherStrong",   "PitcherWeak",   "ButtonClick",
      "ButtonBack",        "PurchaseSuccess", "DraftProceed",  "GetNewPlayer",
      "TeamUpgrade",       "Hit",             "HomeRun",       "CrowdBooShort",
      "BallLand",          "Ui_LevelUp",      "BgmMenu",       "BgmTransfer",
      "BgmBegin",          "BgmWin",          "BgmLose"};
  // A negative id becomes a huge unsigned number here, so the single upper-bound test below also
  // catches it.
  const auto index = static_cast<size_t>(id);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace baseball
