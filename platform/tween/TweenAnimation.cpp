/*
 * Builds a tween from the component's fields and keeps a handle to it. Ensure is the centre: it
 * returns the living tween, or has Make choose the factory for the type, applies the settings and
 * leaves the result paused. Awake, Play and Restart go through it, so they can bring back a tween
 * that has gone, while Pause, Rewind and Kill act on the handle as it is.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace sv {

// The static table is built on the first call and shared by all instances.
const MethodTable& TweenAnimation::Methods() const {
  static const MethodTable table = MethodTable::Of<TweenAnimation>()
                                       .Add("Play", &TweenAnimation::Play)
                                       .Add("Pause", &TweenAnimation::Pause)
                                       .Add("Restart", &TweenAnimation::Restart)
                                       .Add("Rewind", &TweenAnimation::Rewind)
                                       .Add("Kill", &TweenAnimation::Kill);
  return table;
}

Tween TweenAnimation::MakeOnGraphic() {
  // A Text type without a Text component skips the branches below and ends at the error.
  if (type == Type::Text) {
    if (auto* text = GetComponent<sv::Text>()) return Tweens::Text(*text, endText, duration);
  } else if (auto* graphic = GetComponent<Graphic>()) {
    return type == Type::Color ? Tweens::Color(*graphic, endColor, duration)
                               : Tweens::Fade(*graphic, endAlpha, duration);
  } else if (auto* group = GetComponent<CanvasGroup>(); group && type == Type::Fade) {
    return Tweens::Fade(*group, endAlpha, duration);
  }
  Debug::LogError("TweenAnimation on " + gameObject()->name() + ": nothing there to tween");
  return {};
}

Tween TweenAnimation::Make() {
  Transform& t = *transform();
  switch (type) {
    case Type::Move: return Tweens::Move(t, endValue, duration);
    case Type::LocalMove: return Tweens::LocalMove(t, endValue, duration);
    case Type::Rotate: return Tweens::Rotate(t, endValue, duration, rotateMode);
    case Type::LocalRotate: return Tweens::LocalRotate(t, endValue, duration, rotateMode);
    case Type::Scale: return Tweens::Scale(t, endValue, duration);
    case Type::PunchPosition: return Tweens::PunchPosition(t, endValue, duration, vibrato, elasticity);
    case Type::PunchRotation: return Tweens::PunchRotation(t, endValue, duration, vibrato, elasticity);
    case Type::PunchScale: return Tweens::PunchScale(t, endValue, duration, vibrato, elasticity);
    // The shakes take the duration before the strength, the reverse of the punches above.
    case Type::ShakePosition: return Tweens::ShakePosition(t, duration, endValue, vibrato);
    case Type::ShakeRotation: return Tweens::ShakeRotation(t, duration, endValue, vibrato);
    case Type::ShakeScale: return Tweens::ShakeScale(t, duration, endValue, vibrato);
    case Type::Color:
    case Type::Fade:
    case Type::Text: return MakeOnGraphic();
  }
  return {};
}

// The fields are read only when a tween is made. Changing duration or loops while it lives has no
// effect until it is killed and made again. If Make finds nothing to tween, the handle stays
// empty, the settings below do nothing, and the next call tries again and logs again.
Tween& TweenAnimation::Ensure() {
  if (tween_.IsActive()) return tween_;
  tween_ = Make();
  // The callbacks reach this component only while it lives.
  Ref<TweenAnimation> self(this);
  tween_.SetId(id)
      .SetDelay(delay)
      .SetEase(ease)
      .SetLoops(loops, loopType)
      .SetRelative(relative)
      .SetUnscaledTime(unscaledTime)
      .SetAutoKill(autoKill)
      .OnStart([self] { if (self) self->onStart.Invoke(); })
      .OnStepComplete([self] { if (self) self->onStepComplete.Invoke(); })
      .OnComplete([self] { if (self) self->onComplete.Invoke(); });
  if (isFrom) tween_.From(relative);
  // Making the tween must not start it; Play or Restart does that.
  tween_.Pause();
  return tween_;
}

void TweenAnimation::Awake() { Ensure(); }

void TweenAnimation::OnEnable() {
  // Restart rather than Play, because OnDisable may have paused the tween halfway.
  if (autoPlay) Restart();
}

void TweenAnimation::Play() { Ensure().Play(); }

void TweenAnimation::Restart() { Ensure().Restart(); }

template <class F>
int TweenAnimation::ForEachWithId(GameObject& object, std::string_view id, F&& act) {
  int reached = 0;
  for (TweenAnimation* animation : object.GetComponents<TweenAnimation>()) {
    if (animation->id != id) continue;
    act(*animation);
    // Counts matches, even where the action had nothing to act on.
    ++reached;
  }
  return reached;
}

// Play goes through Ensure, so a killed tween is made again here.
int TweenAnimation::PlayById(GameObject& object, std::string_view id) {
  return ForEachWithId(object, id, [](TweenAnimation& a) { a.Play(); });
}

// Unlike PlayById, this never makes a tween; a match whose tween is gone is counted but unchanged.
int TweenAnimation::PauseById(GameObject& object, std::string_view id) {
  return ForEachWithId(object, id, [](TweenAnimation& a) { a.Pause(); });
}

int TweenAnimation::RestartById(GameObject& object, std::string_view id) {
  return ForEachWithId(object, id, [](TweenAnimation& a) { a.Restart(); });
}

}  // namespace sv
