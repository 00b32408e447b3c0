/*
 * Passes the store-account dialog's buttons on to the shared GameSDKManager, and ignores a press
 * when there is none.
 */
#include "basketball/suite/screens/GoogleDialog.h"

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/screens/DialogButtons.h"
#include "platform/core/GameObject.h"

namespace suite {
namespace {

GameSDKManager* Sdk() { return GameSDKManager::share.get(); }

}  // namespace

void GoogleDialog::LikeBtnCallback() {
  if (Sdk()) Sdk()->GoogleLike();
}

void GoogleDialog::ShareBtnCallback() {
  if (Sdk()) Sdk()->GoogleShare();
}

// Leaves this dialog open, unlike the friends' dialog, which hides itself when its leaderboard is
// shown.
void GoogleDialog::RankBtnCallback() {
  if (Sdk()) Sdk()->GoogleLB();
}

const sv::MethodTable& GoogleDialog::Methods() const {
  static const sv::MethodTable table = DialogButtons<GoogleDialog>();
  return table;
}

}  // namespace suite
