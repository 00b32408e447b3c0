/*
 * Copies the career's money and gem counts from the current store into the two labels, and hands
 * the back button to the back key's manager. With no store, Refresh returns before it touches the
 * labels' text.
 */
#include "baseball/shell/TopMenu.h"

#include <string>

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/save/StoreManager.h"

namespace baseball {

void TopMenu::Refresh() {
  ShellMenu::Refresh();
  const StoreManager* store = StoreManager::Current();
  if (!store) return;
  if (money) money->SetText(std::to_string(store->myTeamData->money));
  if (gem) gem->SetText(std::to_string(store->myTeamData->gem));
}

void TopMenu::BackAction() {
  if (BackKeyManager* backKey = BackKeyManager::Instance()) backKey->BackClickInMenu();
}

const sv::MethodTable& TopMenu::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TopMenu>().Add("BackAction", &TopMenu::BackAction).Add("Refresh", &TopMenu::Refresh);
  return table;
}

}  // namespace baseball
