#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimationCall.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace sv {

class AnimationPlayer;

// Advances every enabled clip player and animator once a frame (after Update and the
// routines, before LateUpdate) and makes the calls their events owe.
class AnimationSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Animation;
  void Add(AnimationPlayer& player);
  void Remove(AnimationPlayer& player);
  void Animate(float deltaTime) override;

  // Calls each method on every component of its object that has it. A name no component of
  // the object knows is logged once (per object name and method) and skipped.
  void Deliver(const std::vector<AnimationCall>& calls);
  // True the first time a key is seen, so a repeated fault is logged once.
  bool FirstReport(const std::string& key);

 private:
  std::vector<Ref<AnimationPlayer>> players_;
  std::set<std::string> reported_;
};

}  // namespace sv
