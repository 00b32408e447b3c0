/*
 * Supplies the list of settings that make up the saved record.
 */
#include "baseball/foundation/save/SettingData.h"

namespace baseball {

const MemberList<SettingData>& SettingData::Members() {
  using S = SettingData;
  // The key is a static member, so &S::prefsKey is an ordinary pointer and not a pointer to
  // member; that is why it goes through Static while the other entries use SAVE_FIELD.
  static const MemberList<S> members = {
      Static<S>("prefsKey", &S::prefsKey),
      SAVE_FIELD(S, musicOn),
      SAVE_FIELD(S, soundOn),
      SAVE_FIELD(S, notification),
      SAVE_FIELD(S, gameInnings),
      SAVE_FIELD(S, moreGames),
      SAVE_FIELD(S, FirstSeasonGameStart),
      SAVE_FIELD(S, FirstSeasonGameFinish),
      SAVE_FIELD(S, FirstCupGameStart),
      SAVE_FIELD(S, FirstCupGameFinish),
      SAVE_FIELD(S, FirstQuickGameStart),
      SAVE_FIELD(S, FirstQuickGameFinish),
      SAVE_FIELD(S, FirstBatterChallengeStart),
      SAVE_FIELD(S, FirstBatterChallengeFinish),
      SAVE_FIELD(S, FirstDraftPick)};
  return members;
}

}  // namespace baseball
