#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace sv {

class UITweener;

// Plays one group of tweens of an object (and its children) together, and raises `onFinished`
// once every play-once tween of the group has ended; looping and ping-pong tweens never hold
// it back.
class UIPlayTween : public Component {
 public:
  static constexpr std::string_view kClassName = "UIPlayTween";
  // The object whose tweens play; its own object when none is set.
  Ref<GameObject> tweenTarget;
  int tweenGroup = 0;
  bool includeChildren = true;
  // Start each tween from the beginning of the direction it plays in.
  bool resetOnPlay = true;
  Event<> onFinished;

  void Play(bool forward);
  // The tweens of the group.
  std::vector<UITweener*> Tweens() const;
  // Whether a play-once tween of the group is still running on an active object.
  bool IsPlaying() const;

  void Update() override;

 private:
  bool waiting_ = false;
};

}  // namespace sv
