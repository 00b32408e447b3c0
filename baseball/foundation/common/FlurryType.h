#pragma once
#include <string_view>

namespace baseball {

// Analytics event kinds, numbered in declaration order from 0 (the number is what the host
// receives). Grouped by the category that sends them.
enum class FlurryType : int {
  Ads_show,
  More_Game,
  daily_bonus,
  ItemPurchase,
  ItemObtain,
  ItemUse,
  DraftPurchase,
  DraftObtain,
  DraftFreeAgent,
  DraftTrade,
  DraftOpen,
  FirstSeasonGameStart,
  FirstSeasonGameFinish,
  FirstCupGameStart,
  FirstCupGameFinish,
  FirstQuickGameStart,
  FirstQuickGameFinish,
  FirstBatterChallengeStart,
  FirstBatterChallengeFinish,
  FirstDraftPick,
  TeamUpgradeId,
  GameStart,
  GameFinish,
  GameWin,
  SeasonStart,
  SeasonFinish,
  SeasonResult,
  SeasonRank,
  SeasonGameFinish,
  SeasonSmallIndexStart,
  SeasonSmallIndexFinish,
  SeasonBigIndexStart,
  SeasonBigIndexFinish,
  CupStart,
  CupResult,
  Finished,
  ClaimCount,
  Level,
  LevelLevel,
  LevelSkip,
  TaskComplete,
  Step,
  GamePlay,
  AchievementComplete,
  // Added after the others, so that the numbers the host already receives stay as they were.
  SeasonGameStart,
  SeasonAutoPlay,
  CupAutoPlay,
};

// The kind's name as the analytics log line writes it; empty for a value without one.
std::string_view FlurryTypeName(FlurryType kind);

}  // namespace baseball
