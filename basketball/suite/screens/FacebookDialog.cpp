/*
 * Passes the friends' dialog's buttons on to the shared GameSDKManager, and does nothing for a
 * request when there is no manager.
 */
#include "basketball/suite/screens/FacebookDialog.h"

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/screens/DialogButtons.h"
#include "platform/core/GameObject.h"

namespace suite {
namespace {

GameSDKManager* Sdk() { return GameSDKManager::share.get(); }

}  // namespace

void FacebookDialog::OnEnable() {
  if (Sdk()) Sdk()->FacebookGetFriendsScore();
}

void FacebookDialog::LikeBtnCallback() {
  if (Sdk()) Sdk()->FacebookLike();
}

void FacebookDialog::ShareBtnCallback() {
  if (Sdk()) Sdk()->FacebookShare();
}

// Swaps the dialog for the leaderboard; the dialog closes even if no ranking layer is assigned.
void FacebookDialog::RankBtnCallback() {
  if (facebookRankingLayer) facebookRankingLayer->SetActive(true);
  gameObject()->SetActive(false);
}

const sv::MethodTable& FacebookDialog::Methods() const {
  static const sv::MethodTable table = DialogButtons<FacebookDialog>();
  return table;
}

}  // namespace suite
