#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/figure/FigurePose.h"

namespace sv {

// How a clip moves into a key from the one before: evenly, easing in and out, speeding up
// (In) or slowing down (Out).
enum class Ease { Linear, Smooth, In, Out };

struct PoseKey {
  float time = 0;
  FigurePose pose;
  Ease ease = Ease::Smooth;
};

// Clips authored as timed poses: every bone of the rig and the hips' place are keyed at every
// key, so a clip always sets the whole figure (whatever a ragdoll or another clip left). A
// looping clip should end on the pose it starts with.
class PoseClip {
 public:
  static std::shared_ptr<AnimationClip> Make(std::string name, const std::vector<PoseKey>& keys,
                                             WrapMode wrapMode = WrapMode::Once);
};

}  // namespace sv
