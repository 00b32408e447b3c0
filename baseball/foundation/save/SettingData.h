#pragma once
#include <string>

#include "baseball/foundation/common/EMatchInnings.h"
#include "baseball/foundation/save/RWData.h"

namespace baseball {

// The baseball settings: music and sound levels, notifications, the last innings choice and
// the one-time "first ..." analytics flags. Saved under "SettingData".
class SettingData : public RWData<SettingData> {
 public:
  static inline const std::string prefsKey = "SettingData";
  int musicOn = 248;  // 0..248, also the width of the settings dialog's bar
  int soundOn = 248;
  bool notification = true;
  int gameInnings = static_cast<int>(EMatchInnings::one);  // an EMatchInnings value
  bool moreGames = false;
  bool FirstSeasonGameStart = false;
  bool FirstSeasonGameFinish = false;
  bool FirstCupGameStart = false;
  bool FirstCupGameFinish = false;
  bool FirstQuickGameStart = false;
  bool FirstQuickGameFinish = false;
  bool FirstBatterChallengeStart = false;
  bool FirstBatterChallengeFinish = false;
  bool FirstDraftPick = false;

  static const MemberList<SettingData>& Members();
};

}  // namespace baseball
