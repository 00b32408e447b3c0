#pragma once
#include <vector>

#include "platform/anim/AnimationCall.h"
#include "platform/anim/PoseMixer.h"
#include "platform/core/Component.h"

namespace sv {

// What the clip player and the state-machine animator share: while enabled and active they
// are advanced by the animation system once a frame, after Update; each blends its clips
// through a pose mixer and owes its object the calls that its events and float curves make.
class AnimationPlayer : public Component {
 public:
  static constexpr std::string_view kClassName = "AnimationPlayer";
  void OnEnable() override;
  void OnDisable() override;

  // One frame of `deltaTime` seconds (scaled time): times, fades and transitions move on,
  // the pose is written, then the events are called.
  void Advance(float deltaTime);

 protected:
  // Moves this player's time on and gathers the events it passes.
  virtual void MoveOn(float deltaTime, std::vector<AnimationCall>& calls) = 0;
  // Weighs the clips playing now into the mixer.
  virtual void Weigh(PoseMixer& mixer) const = 0;
  // After the pose is written, before the calls are made.
  virtual void Posed() {}
  virtual bool rootMotion() const { return true; }

  // Writes the pose of the current times and makes the calls.
  void Pose(std::vector<AnimationCall>& calls);
  // Gathers the events of `clip` that a pass from `from` to `to` (running time) reaches.
  void GatherEvents(const AnimationClip& clip, WrapMode mode, float from, float to,
                    bool includeStart, std::vector<AnimationCall>& calls) const;
  // Logs a fault of this player once per object and key.
  void ReportOnce(const std::string& key, const std::string& text) const;

 private:
  PoseMixer mixer_;
};

}  // namespace sv
