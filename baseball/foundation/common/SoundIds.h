#pragma once
#include <string_view>

namespace baseball {

// The baseball game's sounds and music pieces.
enum class SoundIds : int {
  BatterSwingStrong = 0,
  BatterSwingWeak = 1,
  Batting = 2,
  BattingBigHit = 3,
  BattingBunt = 4,
  BattingTip = 5,
  CatcherMitt = 6,
  CatcherMitt3 = 7,
  CrowdBatting2 = 8,
  CrowdBigHit2 = 9,
  CrowdBoo2 = 10,
  CrowdHit = 11,
  CrowdNormal = 12,
  FielderCatchStrong = 13,
  FielderCatchWeak = 14,
  FielderSliding = 15,
  FielderThrowWeak = 16,
  PitcherStrong = 17,
  PitcherWeak = 18,
  ButtonClick = 19,
  ButtonBack = 20,
  PurchaseSuccess = 21,
  DraftProceed = 22,
  GetNewPlayer = 23,
  TeamUpgrade = 24,
  Hit = 25,
  HomeRun = 26,
  CrowdBooShort = 27,
  BallLand = 28,
  Ui_LevelUp = 29,
  BgmMenu = 30,
  BgmTransfer = 31,
  BgmBegin = 32,
  BgmWin = 33,
  BgmLose = 34,
};

inline constexpr int SoundIdCount = 35;

// The id's name ("ButtonBack"); empty for a value without one.
std::string_view SoundIdName(SoundIds id);

}  // namespace baseball
