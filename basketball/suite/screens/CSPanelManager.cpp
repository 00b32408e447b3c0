/*
 * Leads the player into a championship, from the search to the bracket. CSPanelManager picks the
 * panel by whether a championship exists and has a status. CSMatchStart creates one, waits in
 * Search for the draw, takes the entry fee and opens the bracket; Return undoes this by removing
 * the championship.
 */
#include "basketball/suite/screens/CSPanelManager.h"

#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/modes/PanelManager.h"
#include "platform/core/MethodTable.h"
#include "platform/time/Time.h"

namespace suite {
namespace {

GameBMGController* Music() { return GameBMGController::share.get(); }

}  // namespace

void CSPanelManager::OnEnable() {
  if (!_panelManager) return;
  const CSMatchCore* core = CSMatchCore::share.get();
  if (!core) {
    _panelManager->OpenPanel(_searchPanel.get());
  } else if (core->Status() != CSStatus::NONE) {
    _panelManager->OpenPanel(_matchPanel.get());
  }
}

void CSMatchStart::OnEnable() {
  if (GlobalData* data = GlobalData::share.get()) CSMatchCore::Add(*data);
  if (Music()) Music()->PlaySearching();
  StartCoroutine(Search());
}

sv::Routine CSMatchStart::Search() {
  co_await sv::WaitForSeconds(kSearchSeconds * sv::Time::timeScale());
  // The search lasts at least the fixed delay, then goes on until the draw has succeeded; the
  // share is tested on each check because Return can remove the championship.
  co_await sv::WaitUntil([] { return CSMatchCore::share && CSMatchCore::share->MatchSuccess(); });
  if (Music()) Music()->PlayOutGame();
  GlobalData* data = GlobalData::share.get();
  // The fee is paid only now, and only if the coins still cover it; else there is no championship.
  if (!data || !data->AddUserMoney(MoneyType::Coin, -data->GetTouramentEntryFee(data->GameSceneID() - 1))) {
    Return();
    co_return;
  }
  if (_panelManager) _panelManager->OpenPanel(_matchPanel.get());
}

void CSMatchStart::Return() {
  if (GlobalData::share) CSMatchCore::Remove();
  if (_menuManager) _menuManager->OpenPanel(_backPanel.get());
}

const sv::MethodTable& CSMatchStart::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<CSMatchStart>().Add("Return", &CSMatchStart::Return);
  return table;
}

}  // namespace suite
