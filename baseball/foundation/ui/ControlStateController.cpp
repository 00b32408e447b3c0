/*
 * Moves a screen through the states Inactive, BringIn, Active, Dismiss and back to Inactive.
 * BringIn and Dismiss start a tween group and set the state; Update waits until no play-once
 * tweener is running, then moves the state on and raises the event. LateUpdate puts an inactive
 * screen to sleep by disabling the controller, so the methods that show or hide it enable it
 * first. They also gather the tweeners if Awake has not done so yet.
 */
#include "baseball/foundation/ui/ControlStateController.h"

#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/ui/ObjectTree.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIWidget.h"

namespace baseball {
namespace {

using State = ControlStateController::ControlState;

}  // namespace

// Calls `f` on the group's tweeners that still exist; before the first Gather it does nothing.
template <class F>
void ControlStateController::EachOfGroup(int group, F&& f) const {
  if (!tweens) return;
  for (const auto& tween : *tweens) {
    if (tween && tween->tweenGroup == group) f(*tween);
  }
}

void ControlStateController::Gather() {
  sv::GameObject& self = *gameObject();
  std::vector<sv::Ref<sv::UITweener>> found;
  for (sv::UITweener* t : sv::UITweener::Collect(self, false)) found.emplace_back(t);
  // With the children the screen's own tweeners come twice; playing one twice in a step
  // changes nothing.
  if (findTweenersInChildren) {
    for (sv::UITweener* t : sv::UITweener::Collect(self, true)) found.emplace_back(t);
  }
  // Must come before the loop below, which reads `tweens` through EachOfGroup. Once set, even to
  // an empty list, it tells GatherIfNeeded that the work is done.
  tweens = std::move(found);
  for (int group : {bringInTweenGroup, dismissTweenGroup}) {
    EachOfGroup(group, [&](sv::UITweener& t) {
      // Keeps the tweeners of a hidden screen from playing before BringIn or Dismiss starts them.
      if (state == State::Inactive) t.SetEnabled(false);
      if (t.style != sv::UITweener::Style::Once) {
        sv::Debug::LogError("ControlStateController: the tweener on " + t.gameObject()->name() +
                            " of " + self.transform()->root()->gameObject()->name() +
                            " does not play once; it never holds the screen back");
      }
    });
  }
  if (modifyActiveStateOfAnchors) {
    anchors.clear();
    for (sv::UIAnchor* a : self.GetComponentsInChildren<sv::UIAnchor>(true)) {
      anchors.emplace_back(a);
      a->Awake();
      a->Start();
    }
  }
  if (modifyActiveStateOfColliders) {
    // Starts from an empty list on each gathering. Without the flag `colliders` stays unset and
    // SetCollidersActive does nothing.
    colliders.emplace();
    for (sv::UICollider* c : self.GetComponentsInChildren<sv::UICollider>(true)) {
      colliders->emplace_back(c);
    }
  }
}

void ControlStateController::GatherIfNeeded() {
  if (!tweens) Gather();
}

// Asked on each call, so a change of quality takes effect at the next bring-in or dismiss.
bool ControlStateController::Judge() const {
  return !spicalState && static_cast<int>(QualityManager::CurrentQuality()) < 101;
}

void ControlStateController::StartTweenGroup(int group) {
  // Forward first, so that the beginning is the forward play's even when a snap left the
  // tweener playing in reverse.
  EachOfGroup(group, [](sv::UITweener& t) {
    t.PlayForward();
    t.ResetToBeginning();
  });
}

// Sampling at 1 puts the end values in place. Disabling the tweener afterwards stops the reverse
// play from moving them back, and lets AnyTweenRunning see it as finished.
void ControlStateController::SnapTweenGroup(int group) {
  EachOfGroup(group, [](sv::UITweener& t) {
    t.PlayReverse();
    t.Sample(1, true);
    t.SetEnabled(false);
  });
}

void ControlStateController::DisableTweenGroup(int tweenGroup) {
  EachOfGroup(tweenGroup, [](sv::UITweener& t) {
    t.Reset();
    t.SetEnabled(false);
  });
}

void ControlStateController::SetAnchorsActive(bool on) {
  if (!modifyActiveStateOfAnchors) return;
  for (const auto& a : anchors) {
    if (a) a->SetEnabled(on);
  }
}

void ControlStateController::SetCollidersActive(bool on) {
  if (!colliders) return;
  for (const auto& c : *colliders) {
    if (c) c->SetEnabled(on);
  }
}

void ControlStateController::RefreshAnchors() {
  if (!modifyActiveStateOfAnchors) return;
  for (const auto& a : anchors) {
    if (a) a->Update();
  }
}

void ControlStateController::Wake() {
  SetEnabled(true);
  if (modifyActiveStateOfTweeners) ObjectTree::SetActive(*gameObject(), true);
}

void ControlStateController::BringIn() {
  if (Judge()) {
    BringInImmediate(false);
    return;
  }
  // A screen that is coming in or already shown ignores the call. The immediate path above has no
  // such check: there a repeated call snaps again and leads to another OnBringInComplete.
  if (state != State::Inactive && state != State::Dismiss) return;
  Wake();
  GatherIfNeeded();
  StartTweenGroup(bringInTweenGroup);
  // Anchors stay off while the tweens run, so the two do not both place the screen; Update turns
  // them on again at the end.
  SetAnchorsActive(false);
  SetCollidersActive(true);
  state = State::BringIn;
}

void ControlStateController::BringInImmediate(bool refreshAnchors) {
  Wake();
  GatherIfNeeded();
  SnapTweenGroup(bringInTweenGroup);
  SetAnchorsActive(true);
  SetCollidersActive(true);
  if (refreshAnchors) RefreshAnchors();
  state = State::BringIn;
}

void ControlStateController::Dismiss() {
  if (Judge()) {
    DismissImmediate();
    return;
  }
  if (state == State::Inactive || state == State::Dismiss) return;
  SetEnabled(true);
  GatherIfNeeded();
  // A bring-in cut short is stopped first, otherwise both groups would play at once.
  if (state == State::BringIn) DisableTweenGroup(bringInTweenGroup);
  StartTweenGroup(dismissTweenGroup);
  SetAnchorsActive(false);
  SetCollidersActive(false);
  state = State::Dismiss;
}

// Has no state check, so each call raises the event, even on a hidden screen. The object tree,
// where it is switched at all, goes off in the following LateUpdate.
void ControlStateController::DismissImmediate() {
  SetEnabled(true);
  GatherIfNeeded();
  SnapTweenGroup(dismissTweenGroup);
  SetAnchorsActive(false);
  SetCollidersActive(false);
  state = State::Inactive;
  OnDismissComplete.Raise(*this);
}

bool ControlStateController::Dismissed() const {
  return state == State::Dismiss || state == State::Inactive;
}

// Leaves `state` alone, so a screen that is still Inactive goes back to sleep at the next
// LateUpdate.
void ControlStateController::Init() {
  Wake();
  GatherIfNeeded();
  SetAnchorsActive(true);
  for (const auto& component : gameObject()->components()) component->Update();
}

// Needs `tweens` to be set, which Update checks first. Looping tweeners and those on inactive
// objects do not count, as waiting for them could hold the state for good.
bool ControlStateController::AnyTweenRunning() const {
  for (const auto& t : *tweens) {
    if (t && t->style == sv::UITweener::Style::Once && t->enabled() &&
        t->gameObject()->activeInHierarchy()) {
      return true;
    }
  }
  return false;
}

void ControlStateController::Update() {
  if (!tweens || AnyTweenRunning()) return;
  if (state == State::BringIn) {
    SetAnchorsActive(true);
    state = State::Active;
    if (modifyActiveStateOfColliders) {
      // The hit areas have been on since BringIn; this takes each through off and on once the
      // screen is at its final place.
      SetCollidersActive(false);
      SetCollidersActive(true);
    }
    if (OnBringInComplete.size() == 0) return;
    // The parent's panel is marked for redraw if there is one, otherwise the screen's own widget.
    sv::Transform* parent = transform()->parent();
    sv::UIPanel* panel = parent ? parent->gameObject()->GetComponent<sv::UIPanel>() : nullptr;
    if (panel) {
      panel->MarkAsChanged();
    } else if (auto* widget = GetComponent<sv::UIWidget>()) {
      widget->MarkAsChanged();
    }
    OnBringInComplete.Raise(*this);
  } else if (state == State::Dismiss) {
    // Set before the event, so a handler that calls BringIn keeps its new state, and LateUpdate
    // then does not hide the screen.
    state = State::Inactive;
    OnDismissComplete.Raise(*this);
  }
}

void ControlStateController::LateUpdate() {
  if (state != State::Inactive) return;
  if (modifyActiveStateOfTweeners) {
    ObjectTree::SetActive(*gameObject(), false);
    if (auto* widget = GetComponent<sv::UIWidget>()) {
      widget->MarkAsChanged();
      // A dismiss that faded to 0 would leave the screen invisible at the next bring-in if that
      // group does not tween alpha, so it is put back to 1 once hidden.
      if (widget->alpha() == 0) widget->SetAlpha(1);
    }
    if (auto* panel = GetComponent<sv::UIPanel>()) {
      if (panel->alpha() == 0) panel->SetAlpha(1);
      panel->MarkAsChanged();
    }
  }
  SetEnabled(false);
}

}  // namespace baseball
