/*
 * Shows one main panel at a time and lays sub-panels over it. OpenPanel closes the panel held in
 * m_Open before taking its place, while sub-panels are not recorded and leave m_Open alone.
 * Closing sets the animator's open flag to false at once; a coroutine switches the object off
 * later, when the closed state is reached. Keyboard selection moves into a new main panel and is
 * handed back when that panel closes.
 */
#include "basketball/suite/modes/PanelManager.h"

#include "basketball/suite/data/GameSoundController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace suite {

void PanelManager::OnEnable() {
  // Needed before the first OpenPanel, since Animate and the closing coroutine address the flag by
  // this hash.
  m_OpenParameterId = sv::Animator::StringToHash(k_OpenTransitionName);
  if (initiallyOpen) OpenPanel(initiallyOpen.get());
}

void PanelManager::OpenPanel(sv::GameObject* panel) {
  if (!panel || panel == m_Open.get()) return;
  panel->SetActive(true);
  sv::EventSystem* events = sv::EventSystem::Current();
  // Read before CloseCurrent, which changes the selection itself; afterwards the object to return
  // to would be lost.
  sv::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (sv::Transform* parent = panel->transform()->parent()) {
    // The last sibling is drawn over the others, so the new panel covers the one that is still
    // closing.
    panel->transform()->SetSiblingIndex(parent->childCount() - 1);
  }
  CloseCurrent();
  m_PreviouslySelected = selected;
  m_Open = panel;
  Animate(*panel, true);
  SetSelected(FindFirstEnabledSelectable(panel));
}

void PanelManager::CloseCurrent() {
  if (!m_Open) return;
  Animate(*m_Open, false);
  SetSelected(m_PreviouslySelected.get());
  // The coroutine gets its own reference, so m_Open can be cleared at once and another panel
  // opened while this one is still closing.
  StartCoroutine(DisablePanelDeleyed(m_Open));
  m_Open = nullptr;
}

// Skips the closing animation and leaves the selection as it is.
void PanelManager::CloseCurrentImmediate() {
  if (m_Open) m_Open->SetActive(false);
  m_Open = nullptr;
}

void PanelManager::OpenSubPanel(sv::GameObject* panel) {
  if (!panel || panel->activeSelf()) return;
  panel->SetActive(true);
  if (sv::Transform* parent = panel->transform()->parent()) {
    panel->transform()->SetSiblingIndex(parent->childCount() - 1);
  }
  Animate(*panel, true);
}

void PanelManager::CloseSubPanel(sv::GameObject* panel) {
  if (!panel || !panel->activeSelf()) return;
  Animate(*panel, false);
  StartCoroutine(DisablePanelDeleyed(panel));
}

void PanelManager::ButtonClick() {
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayButton();
}

sv::GameObject* PanelManager::FindFirstEnabledSelectable(sv::GameObject* object) {
  if (!object) return nullptr;
  for (sv::Selectable* selectable : object->GetComponentsInChildren<sv::Selectable>(true)) {
    // The search also returns inactive children, so each one is checked for being active and
    // usable.
    if (selectable->gameObject()->activeInHierarchy() && selectable->IsInteractable()) {
      return selectable->gameObject();
    }
  }
  return nullptr;
}

// Every input of this system comes through the one pointer-and-keyboard module, so the
// selection always holds.
void PanelManager::SetSelected(sv::GameObject* object) {
  if (sv::EventSystem* events = sv::EventSystem::Current()) events->SetSelectedGameObject(object);
}

void PanelManager::Animate(sv::GameObject& panel, bool open) {
  if (sv::Animator* animator = panel.GetComponent<sv::Animator>()) animator->SetBool(m_OpenParameterId, open);
}

// A panel opened again before its closing animation reaches "Closed" stays on.
sv::Routine PanelManager::DisablePanelDeleyed(sv::Ref<sv::GameObject> panel) {
  sv::Animator* animator = panel ? panel->GetComponent<sv::Animator>() : nullptr;
  // With no animator there is no closed state to wait for, so the panel goes off at once.
  if (!animator) {
    if (panel) panel->SetActive(false);
    co_await sv::NextFrame();
    co_return;
  }
  bool closedStateReached = false;
  bool wantToClose = true;
  // Checked again after each wait, because the animator may be destroyed while its panel is
  // closing.
  sv::Ref<sv::Animator> anim = animator;
  while (!closedStateReached && wantToClose) {
    co_await sv::WaitForEndOfFrame();
    if (!anim) co_return;
    // During a transition the current state is still the one being left, so the name is read only
    // between transitions.
    if (!anim->IsInTransition(0)) {
      closedStateReached = anim->GetCurrentAnimatorStateInfo(0).IsName(k_ClosedStateName);
    }
    wantToClose = !anim->GetBool(m_OpenParameterId);
  }
  if (wantToClose && panel) panel->SetActive(false);
}

const sv::MethodTable& PanelManager::Methods() const {
  using M = PanelManager;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("CloseCurrent", &M::CloseCurrent)
                                           .Add("ButtonClick", &M::ButtonClick);
  return table;
}

}  // namespace suite
