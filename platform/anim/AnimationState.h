#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace sv {

class Animation;

// One clip of an Animation and how it plays there. Game code sets the fields directly:
// `animation["run"]->speed = 2`. A state plays while `enabled`; `weight` is its share of the
// pose within its `layer` (higher layers win).
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
  float length() const { return clip_->length(); }
  // The mode in force: the state's own, or the clip's when the state says Default.
  WrapMode effectiveWrapMode() const;

  // Running time over the clip's length; past 1 once a clip has looped or held its end.
  float normalizedTime() const;
  void SetNormalizedTime(float t) { time = t * length(); }

  float time = 0;
  float speed = 1;
  float weight = 0;
  int layer = 0;
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Default;

 private:
  friend class Animation;

  void Start();
  void Stop();
  void FadeTo(float target, float seconds, bool stopAtZero);
  // Seconds until the clip reaches its end at its speed; never for clips that loop.
  float Remaining() const;

  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;
  bool fading_ = false;
  bool stopWhenFaded_ = false;
  // Just started: events at the very start of the clip are still due.
  bool fresh_ = false;
  bool finished_ = false;
};

}  // namespace sv
