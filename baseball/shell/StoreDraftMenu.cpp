/*
 * Rebuilds the draft shop on every entry, since Init only sets up the table. Refresh adds one row
 * for each slot of DraftArry and, when the career has enough inactive player stars, a trade row at
 * the end. The two draft buttons are shown on entry and hidden again on exit.
 */
#include "baseball/shell/StoreDraftMenu.h"

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/DraftItem.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/ShopRows.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {

using S = ShellServices;

void StoreDraftMenu::Init() {
  ShellMenu::Init();
  if (table) table->Init();
}

void StoreDraftMenu::OnEnter() {
  ShellMenu::OnEnter();
  Refresh();
  S::Show(buttonDraft, true);
  // The free button stays hidden at the worst quality level.
  S::Show(buttonFree, QualityManager::CurrentQuality() != Quality::Worst);
  const MyTeamData* career = S::Career();
  ControlStateController* c = Controller();
  // The size is checked before element 1 is read. The tutorial hook is set only when that count is
  // exactly 1 and firstDraftMain is not yet set.
  const bool onePick = career && career->draftNum.size() > 1 && career->draftNum[1] == 1;
  if (!onePick || !c || career->tutorialsData.firstDraftMain) return;
  sv::Ref<TutorialsManager> hook(TutorialsManager::instance);
  // The tutorial step waits until the menu has finished coming in, and is given the controller
  // that finished.
  c->OnBringInComplete.Subscribe(this, [hook](ControlStateController& done) {
    if (hook) hook->SetFirstDraft(&done);
  });
}

void StoreDraftMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(buttonDraft, false);
  S::Show(buttonFree, false);
  // Clearing here keeps a handler from one visit from running again on the next.
  if (ControlStateController* c = Controller()) c->OnBringInComplete.Clear();
}

void StoreDraftMenu::Refresh() {
  ShellMenu::Refresh();
  const MyTeamData* career = S::Career();
  if (!table || !career) return;
  table->Clear();
  table->ScrollToTop();
  for (int index = 0; index < static_cast<int>(DraftArry.size()); ++index) AddNewDraftItem(index);
  // The trade row appears once the star count reaches entry 3 of the threshold list; an equal
  // count is enough.
  if (career->GetInactivePlayerStar() >= GlobeData::InactivePlayerStarNum[3]) AddNewTradeItem();
}

void StoreDraftMenu::AddNewDraftItem(int index) {
  sv::GameObject* row = ShopRows::Add(*table, draftPrefab, index);
  auto* item = row ? row->GetComponent<DraftItem>() : nullptr;
  if (!item) return;
  item->Set(index);
  DraftArry[static_cast<size_t>(index)] = item;
}

void StoreDraftMenu::AddNewTradeItem() {
  sv::GameObject* row = ShopRows::Add(*table, tradePrefab);
  if (auto* item = row ? row->GetComponent<TradeItem>() : nullptr) item->Set();
}

}  // namespace baseball
