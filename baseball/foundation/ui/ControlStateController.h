#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIAnchor.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {

// Shows and hides a baseball screen by playing two groups of its tweeners, a bring-in group and
// a dismiss group, keeps the screen's anchors and hit areas in step, and raises an event when a
// bring-in or a dismiss has finished. On the two lowest quality tiers it skips the tweens and
// jumps to the end state, unless `spicalState` asks to tween always. Once inactive it disables
// itself, so a hidden screen costs nothing per frame.
class ControlStateController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ControlStateController";
  enum class ControlState : int { Inactive = 0, BringIn = 1, Active = 2, Dismiss = 3 };

  int bringInTweenGroup = 2;
  int dismissTweenGroup = 1;
  // Also play the tweeners of the whole object tree, not only those on the screen's object.
  bool findTweenersInChildren = true;
  bool modifyActiveStateOfAnchors = true;
  bool modifyActiveStateOfColliders = false;
  // Show the whole object tree on bring-in and hide it once the screen is inactive.
  bool modifyActiveStateOfTweeners = false;
  // Tween on every quality tier.
  bool spicalState = false;
  sv::Event<ControlStateController&> OnBringInComplete;
  sv::Event<ControlStateController&> OnDismissComplete;

  void BringIn();
  void BringInImmediate() { BringInImmediate(false); }
  // Shows the screen at once; completes (and raises OnBringInComplete) in the next per-frame
  // step. With `refreshAnchors` the anchors also lay out again.
  void BringInImmediate(bool refreshAnchors);
  void Dismiss();
  // Hides the screen at once and raises OnDismissComplete inside the call.
  void DismissImmediate();
  bool Dismissed() const;
  // Stops a group where it is.
  void DisableTweenGroup(int tweenGroup);
  void Init();

  ControlState State() const { return state; }

  void Awake() override { Gather(); }
  void Update() override;
  void LateUpdate() override;

 private:
  void Gather();
  void GatherIfNeeded();
  // Immediate mode: no tweens on weak devices.
  bool Judge() const;
  void StartTweenGroup(int group);
  void SnapTweenGroup(int group);
  void SetAnchorsActive(bool on);
  void SetCollidersActive(bool on);
  void RefreshAnchors();
  // Enables the controller and, when asked, shows the object tree.
  void Wake();
  bool AnyTweenRunning() const;
  template <class F>
  void EachOfGroup(int group, F&& f) const;

  std::vector<sv::Ref<sv::UIAnchor>> anchors;
  std::optional<std::vector<sv::Ref<sv::UICollider>>> colliders;
  ControlState state = ControlState::Inactive;
  std::optional<std::vector<sv::Ref<sv::UITweener>>> tweens;
};

}  // namespace baseball
