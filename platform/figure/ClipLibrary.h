#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/figure/FigurePose.h"

namespace sv {

class Animation;

// The clips every game's figures share, authored once from poses. A game adds them to its
// figure's Animation (under its own clip names where its rules name them) and authors its own
// on top with PoseClip.
class ClipLibrary {
 public:
  static constexpr std::string_view kIdle = "idle", kWalk = "walk", kRun = "run", kThrow = "throw",
                                    kThrowLeft = "throwLeft", kCatchHigh = "catchHigh",
                                    kCatchMiddle = "catchMiddle", kCatchLow = "catchLow",
                                    kCatchStretch = "catchStretch", kDive = "dive",
                                    kSlide = "slide", kStance = "stance", kSwingUp = "swingUp",
                                    kSwingDown = "swingDown", kBunt = "bunt",
                                    kCelebrate = "celebrate", kBackAway = "backAway",
                                    kHitByPitch = "hitByPitch", kFall = "fall";

  // Every clip of the library, in the order above; made once and shared.
  static const std::vector<std::shared_ptr<const AnimationClip>>& All();
  // The clip of that name, or none.
  static std::shared_ptr<const AnimationClip> Get(std::string_view name);
  // Adds every clip under its own name.
  static void AddTo(Animation& animation);
  // The standing pose the library's clips start from and return to.
  static const FigurePose& Stand();
};

}  // namespace sv
