/*
 * Publishes the shop as the shared instance on waking and finds the scene's panel manager by
 * object name. Return closes the shop through that manager, and does nothing when none was found.
 */
#include "basketball/suite/screens/ShopPanel.h"

#include "basketball/suite/modes/PanelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"

namespace suite {

sv::Ref<ShopPanel> ShopPanel::share;

void ShopPanel::Awake() {
  share = this;
  if (sv::GameObject* holder = sv::GameObject::Find(kMenuManager)) _menuManager = holder->GetComponent<PanelManager>();
  _shopMenu = GetComponent<sv::Animator>();
}

void ShopPanel::Return() {
  if (_menuManager) _menuManager->CloseSubPanel(gameObject());
}

const sv::MethodTable& ShopPanel::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ShopPanel>().Add("Return", &ShopPanel::Return);
  return table;
}

}  // namespace suite
