/*
 * Builds seven looping dance clips from a few key poses and wires them into one animator
 * controller. The pose helpers bend a standing figure, Loop strings poses into a clip, and
 * Controller turns each clip from Dances into a state entered from Idle. A clip's place in that
 * list is the Type value that starts it, so reordering the list changes which dance a number
 * selects.
 */
#include "sports/tennis/TennisDances.h"

#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/PoseClip.h"

namespace tennis {
namespace {

using B = sv::FigureBone;
using sv::FigurePose;

// A loop through the poses, `beat` seconds apart, back to the first.
std::shared_ptr<sv::AnimationClip> Loop(int number, float beat, std::vector<FigurePose> poses) {
  std::vector<sv::PoseKey> keys;
  for (size_t k = 0; k < poses.size(); ++k) keys.push_back({beat * k, poses[k]});
  // The first pose is repeated as the closing key, so the loop wraps without a jump. Two poses at
  // beat 0.3 give keys at 0, 0.3 and 0.6 seconds. At least one pose is required, since front() is
  // read unchecked.
  keys.push_back({beat * poses.size(), poses.front()});
  return sv::PoseClip::Make("Dance" + std::to_string(number), keys, sv::WrapMode::Loop);
}

FigurePose Stand() { return sv::ClipLibrary::Stand(); }

FigurePose ArmsUp(float spread) {
  return Stand().With({{B::UpperArmL, {-165, 0, spread}}, {B::UpperArmR, {-165, 0, -spread}}});
}

FigurePose Bent(FigurePose pose, float knees) {
  // The shin turns twice as far as the thigh and the other way, folding the leg evenly. For knees
  // 20 the thighs turn -20, the shins 40, and the figure drops 20 / 900, about 0.022.
  return pose
      .With({{B::UpperLegL, {-knees, 0, 0}}, {B::LowerLegL, {2 * knees, 0, 0}},
             {B::UpperLegR, {-knees, 0, 0}}, {B::LowerLegR, {2 * knees, 0, 0}}})
      .Shifted({0, -knees / 900, 0});
}

std::vector<std::shared_ptr<sv::AnimationClip>> Dances() {
  const FigurePose wide = Stand().With({{B::UpperArmL, {0, 0, 80}}, {B::UpperArmR, {0, 0, -80}}});
  const FigurePose clapOpen = Stand().With({{B::UpperArmL, {-70, 0, 35}}, {B::UpperArmR, {-70, 0, -35}},
                                            {B::ForearmL, {-30, 0, 0}}, {B::ForearmR, {-30, 0, 0}}});
  const FigurePose clapShut = Stand().With({{B::UpperArmL, {-80, 0, -5}}, {B::UpperArmR, {-80, 0, 5}},
                                            {B::ForearmL, {-20, 0, 0}}, {B::ForearmR, {-20, 0, 0}}});
  const FigurePose waveL = Stand().With({{B::UpperArmR, {-150, 0, -40}}, {B::ForearmR, {0, 0, 30}}});
  const FigurePose waveR = Stand().With({{B::UpperArmR, {-150, 0, -40}}, {B::ForearmR, {0, 0, -30}}});
  const FigurePose pumpDown = Stand().With({{B::UpperArmR, {-60, 0, -30}}, {B::ForearmR, {-110, 0, 0}}});
  const FigurePose pumpUp = Stand().With({{B::UpperArmR, {-175, 0, -10}}, {B::ForearmR, {-10, 0, 0}}});
  return {
      Loop(1, 0.3f, {ArmsUp(20), Bent(ArmsUp(35), 20)}),
      Loop(2, 0.4f, {wide.Shifted({0.03f, 0, 0}).With({{B::SpineLow, {0, 0, -10}}}),
                     wide.Shifted({-0.03f, 0, 0}).With({{B::SpineLow, {0, 0, 10}}})}),
      Loop(3, 0.3f, {Bent(Stand(), 25), ArmsUp(30).Shifted({0, 0.06f, 0})}),
      Loop(4, 0.2f, {clapOpen, clapShut}),
      Loop(5, 0.3f, {waveL, waveR}),
      Loop(6, 0.35f, {wide.With({{B::Chest, {0, 40, 0}}}), wide.With({{B::Chest, {0, -40, 0}}})}),
      Loop(7, 0.25f, {Bent(pumpDown, 15), pumpUp}),
  };
}

}  // namespace

std::shared_ptr<const sv::AnimatorController> TennisDances::Controller() {
  static const std::shared_ptr<const sv::AnimatorController> controller = [] {
    auto made = std::make_shared<sv::AnimatorController>("Dance");
    made->AddParameter(kType, sv::AnimatorParameterType::Int);
    made->AddState(kIdle, sv::ClipLibrary::Get(sv::ClipLibrary::kIdle));
    int number = 1;
    for (auto& clip : Dances()) {
      // Copied before the clip is moved into its state, because the transition still needs the
      // name.
      const std::string state = clip->name();
      made->AddState(state, std::move(clip));
      made->AddTransition(kIdle, state).Equals(kType, static_cast<float>(number++)).Duration(0.2f);
    }
    return made;
  }();
  return controller;
}

}  // namespace tennis
