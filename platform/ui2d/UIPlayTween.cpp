/*
 * Starts a group of tweens and polls them in Update until none of the play-once ones is running,
 * then raises onFinished once per wait. The group is collected afresh on each call, so tweens
 * added or removed meanwhile count.
 */
#include "platform/ui2d/UIPlayTween.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UITweener.h"

namespace sv {

std::vector<UITweener*> UIPlayTween::Tweens() const {
  GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
  std::vector<UITweener*> group;
  for (UITweener* t : UITweener::Collect(*target, includeChildren)) {
    if (t->tweenGroup == tweenGroup) group.push_back(t);
  }
  return group;
}

void UIPlayTween::Play(bool forward) {
  for (UITweener* t : Tweens()) {
    t->Play(forward);
    // Follows Play because the beginning depends on the direction just set.
    if (resetOnPlay) t->ResetToBeginning();
  }
  waiting_ = true;
  SetEnabled(true);
}

bool UIPlayTween::IsPlaying() const {
  for (UITweener* t : Tweens()) {
    const bool once = t->style == UITweener::Style::Once;
    if (once && t->enabled() && t->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

void UIPlayTween::Update() {
  if (!waiting_ || IsPlaying()) return;
  // Cleared before raising, so a listener that calls Play again starts a new wait that is not
  // wiped out.
  waiting_ = false;
  onFinished.Raise();
}

}  // namespace sv
