/*
 * Marks one tab of a shared strip by resetting every tab and then switching the chosen one, and
 * lets a team header show its object only between OnEnter and OnExit.
 */
#include "baseball/shell/ShellHeader.h"

#include "platform/core/GameObject.h"

namespace baseball {
namespace {

void SetAll(const std::vector<sv::Ref<sv::GameObject>>& objects, bool active) {
  for (const auto& obj : objects) {
    if (obj) obj->SetActive(active);
  }
}

}  // namespace

void ShellHeader::SetActiveTabIndex(int index) {
  SetAll(TabForegrounds, false);
  SetAll(TabInactiveStates, true);
  const auto at = static_cast<size_t>(index);
  // The reset has already run, so a bad index leaves nothing marked. Testing the signed value
  // catches negatives, which the cast turns into huge numbers.
  if (index < 0 || at >= TabForegrounds.size() || at >= TabInactiveStates.size()) return;
  if (TabForegrounds[at]) TabForegrounds[at]->SetActive(true);
  if (TabInactiveStates[at]) TabInactiveStates[at]->SetActive(false);
}

void TeamHeader::OnEnter() {
  ShellHeader::OnEnter();
  gameObject()->SetActive(true);
}

void TeamHeader::OnExit() {
  ShellHeader::OnExit();
  gameObject()->SetActive(false);
}

}  // namespace baseball
