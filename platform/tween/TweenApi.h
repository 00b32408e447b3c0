#pragma once
#include <functional>
#include <string>

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenId.h"

namespace sv {

class Object;

// What a tween handle can do, shared by Tween and Sequence (each setter returns the handle for
// chaining). A handle is a small value; once its tween has ended, been killed or lost its
// target, every call does nothing and every query reads as "not active".
template <class Self>
class TweenApi {
 public:
  using Callback = std::function<void()>;

  TweenId handle() const { return id_; }
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  std::string id() const;

  Self& SetId(std::string id);
  // The object the tween works on: when it is destroyed the tween stops without a callback.
  Self& SetTarget(Object& target);
  Self& SetDelay(float seconds);
  Self& SetEase(Ease ease);
  Self& SetEase(const AnimationCurve& curve);
  // -1 loops without end; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Ends at start + the end value given.
  Self& SetRelative(bool relative = true);
  // Runs from the end value given to the value the target has now, which it takes at once.
  Self& From(bool isRelative = false);
  // Advances by real time, through pauses (time scale 0) and slow motion.
  Self& SetUnscaledTime(bool unscaled = true);
  // Whether the tween is freed when it completes (else it waits to be restarted).
  Self& SetAutoKill(bool autoKill);
  Self& OnStart(Callback callback);
  Self& OnUpdate(Callback callback);
  Self& OnStepComplete(Callback callback);
  Self& OnComplete(Callback callback);
  Self& OnKill(Callback callback);

  void Play();
  void Pause();
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind();
  // Jumps to the end, with the completion callbacks.
  void Complete();
  // Stops for good; with `complete`, jumps to the end first (and its callbacks run).
  void Kill(bool complete = false);
  void PlayBackwards();
  void PlayForward();
  void Goto(float seconds, bool andPlay = false);

 protected:
  TweenApi() = default;
  explicit TweenApi(TweenId id) : id_(id) {}
  TweenCore* core() const;
  Self& self() { return static_cast<Self&>(*this); }

  TweenId id_;
};

}  // namespace sv
