/*
 * Translates an event kind into its log name through a table indexed by the enumeration value. The
 * returned views point at string literals, so they stay valid for the whole run.
 */
#include "baseball/foundation/common/FlurryType.h"

#include <array>

namespace baseball {

std::string_view FlurryTypeName(FlurryType kind) {
  // The order must match the enumeration, from Ads_show at 0 to CupAutoPlay at 46. The fixed size
  // does not catch a forgotten name: later ones would shift down and the last place would be an
  // empty view.
  static constexpr std::array<std::string_view, 47> kNames = {
      "Ads_show",
      "More_Game",
      "daily_bonus",
      "ItemPurchase",
      "ItemObtain",
      "ItemUse",
      "DraftPurchase",
      "DraftObtain",
      "DraftFreeAgent",
      "DraftTrade",
      "DraftOpen",
      "FirstSeasonGameStart",
      "FirstSeasonGameFinish",
      "FirstCupGameStart",
      "FirstCupGameFinish",
      "FirstQuickGameStart",
      "FirstQuickGameFinish",
      "FirstBatterChallengeStart",
      "FirstBatterChallengeFinish",
      "FirstDraftPick",
      "TeamUpgradeId",
      "GameStart",
      "GameFinish",
      "GameWin",
      "SeasonStart",
      "SeasonFinish",
      "SeasonResult",
      "SeasonRank",
      "SeasonGameFinish",
      "SeasonSmallIndexStart",
      "SeasonSmallIndexFinish",
      "SeasonBigIndexStart",
      "SeasonBigIndexFinish",
      "CupStart",
      "CupResult",
      "Finished",
      "ClaimCount",
      "Level",
      "LevelLevel",
      "LevelSkip",
      "TaskComplete",
      "Step",
      "GamePlay",
      "AchievementComplete",
      "SeasonGameStart",
      "SeasonAutoPlay",
      "CupAutoPlay",
  };
  // The unsigned cast lets one comparison reject negative values as well.
  const auto index = static_cast<size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace baseball
