/*
 * Gives a figure's Animation its baseball clips, each under the name the game plays it by. Some
 * names are bound to clips of the shared library; the catcher's, the pitcher's set and the error
 * clip are posed here from bone angles. The posed clips are built on first use and then shared by
 * the figures that AddTo serves. Names walks the same two sources in the same order.
 */
#include "baseball/field/FieldClips.h"

#include <memory>
#include <string>

#include "baseball/field/AnimationName.h"
#include "platform/anim/Animation.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/PoseClip.h"

namespace baseball {

namespace {

using B = sv::FigureBone;
using L = sv::ClipLibrary;
using Clip = std::shared_ptr<const sv::AnimationClip>;
using sv::FigurePose;
using sv::PoseKey;

// A baseball clip name and the shared clip that plays it.
struct SharedBinding {
  std::string_view name;
  std::string_view shared;
};

// medCatch and stretchCatch name one clip ("jieqiu_2"): the two-handed chest catch.
constexpr SharedBinding kShared[] = {
    {AnimationName::swingUp, L::kSwingUp},       {AnimationName::swingDown, L::kSwingDown},
    {AnimationName::bunt, L::kBunt},             {AnimationName::idleBatter, L::kStance},
    {AnimationName::throwBall, L::kThrow},       {AnimationName::throwBallLeft, L::kThrowLeft},
    {AnimationName::run, L::kRun},               {AnimationName::idlePlayer, L::kIdle},
    {AnimationName::highCatch, L::kCatchHigh},   {AnimationName::medCatch, L::kCatchMiddle},
    {AnimationName::lowCatch, L::kCatchLow},     {AnimationName::tossThrow, L::kThrow},
    {AnimationName::fieldingThrow, L::kThrow},   {AnimationName::backAway, L::kBackAway},
    {AnimationName::slide, L::kSlide},           {AnimationName::dive, L::kDive},
    {AnimationName::hitByPitch, L::kHitByPitch}, {AnimationName::celebrate, L::kCelebrate},
};

// The catcher's crouch behind the plate, glove hand (left) held out toward the pitcher.
FigurePose Crouch() {
  // The x turns along a leg cancel out, -95 + 125 - 30 = 0, so the feet stay level while the knees
  // fold. Changing one of the three means adjusting another.
  return FigurePose{{B::SpineLow, {25, 0, 0}},     {B::SpineHigh, {10, 0, 0}},
                    {B::Head, {-30, 0, 0}},        {B::UpperArmL, {-70, 0, 15}},
                    {B::ForearmL, {-30, 0, 0}},    {B::UpperArmR, {-20, 0, -15}},
                    {B::ForearmR, {-60, 0, 0}},    {B::UpperLegL, {-95, 0, -25}},
                    {B::LowerLegL, {125, 0, 0}},   {B::FootL, {-30, 0, 0}},
                    {B::UpperLegR, {-95, 0, 25}},  {B::LowerLegR, {125, 0, 0}},
                    {B::FootR, {-30, 0, 0}}}
      .Shifted({0, -0.3f, -0.06f});
}

// The crouch with the glove reaching: raise > 0 up, side > 0 toward the catcher's left.
FigurePose CrouchReach(float raise, float side) {
  // A raise of 35 and a side of 25 put the upper arm at (-120, 0, 40) and the chest at (0, -10,
  // 5), so the trunk follows the glove. Bones not named here keep the crouch.
  return Crouch().With({{B::UpperArmL, {-85 - raise, 0, 15 + side}}, {B::ForearmL, {-10, 0, 0}},
                        {B::Chest, {0, -side * 0.4f, side * 0.2f}}});
}

Clip CatcherCatch(std::string_view name, float raise, float side) {
  // Reaches by 0.15 s, holds the glove there until 0.6 and is back at 1.0. It starts and ends in
  // the plain crouch, the pose that also opens the idle clip, so the two join without a jump.
  return sv::PoseClip::Make(std::string(name), {{0, Crouch()},
                                                {0.15f, CrouchReach(raise, side), sv::Ease::Out},
                                                {0.6f, CrouchReach(raise, side)},
                                                {1.0f, Crouch()}});
}

Clip Hold(std::string_view name, const FigurePose& pose, const FigurePose& breathe) {
  // The first and last keys are the same pose, so the two-second loop closes smoothly, with the
  // breath at its middle.
  return sv::PoseClip::Make(std::string(name), {{0, pose}, {1.0f, breathe}, {2.0f, pose}},
                            sv::WrapMode::Loop);
}

// The pitcher's set: upright, ball and glove together in front of the chest.
FigurePose Set() {
  // The arms are symmetric, 25 against -25. The left-handed idle is made by mirroring this pose.
  return {{B::Head, {-5, 0, 0}},        {B::UpperArmL, {-30, 0, 25}}, {B::ForearmL, {-100, 0, 0}},
          {B::UpperArmR, {-30, 0, -25}}, {B::ForearmR, {-100, 0, 0}}};
}

// The ball bounces out of the glove: the reach, then a recoil with the head dropped.
Clip Error() {
  const FigurePose reach{{B::SpineHigh, {10, 0, 0}}, {B::UpperArmL, {-80, 0, 12}},
                         {B::ForearmL, {-30, 0, 0}}, {B::UpperArmR, {-80, 0, -12}},
                         {B::ForearmR, {-30, 0, 0}}};
  // Built on the reach, replacing the bones that move and adding the head.
  const FigurePose recoil = reach.With({{B::SpineHigh, {-10, 0, 0}},   {B::Head, {30, 0, 0}},
                                        {B::UpperArmL, {-20, 0, 35}},  {B::ForearmL, {-20, 0, 0}},
                                        {B::UpperArmR, {-20, 0, -35}}, {B::ForearmR, {-20, 0, 0}}});
  // The recoil follows the reach by just 0.2 s, while the return takes 0.65 s. Beginning and
  // ending in the library's standing pose lets the clip join other standing ones.
  return sv::PoseClip::Make(std::string(AnimationName::errorBall),
                            {{0, L::Stand()}, {0.25f, reach, sv::Ease::Out},
                             {0.45f, recoil}, {1.1f, L::Stand()}});
}

std::vector<Clip> OwnClips() {
  const FigurePose crouch = Crouch();
  const FigurePose set = Set();
  // Raise is 35 for the high catches and -35 for the low ones. The side values differ in size
  // because the arm already rests 15 outward: 25 brings it to 40, and -45 takes it across to -30.
  return {Hold(AnimationName::idleCatcher, crouch, crouch.Shifted({0, -0.31f, -0.06f})),
          CatcherCatch(AnimationName::catchCatcher, 0, 0),
          CatcherCatch(AnimationName::catchCatcherLeftUp, 35, 25),
          CatcherCatch(AnimationName::catchCatcherRightUp, 35, -45),
          CatcherCatch(AnimationName::catchCatcherLeftDown, -35, 25),
          CatcherCatch(AnimationName::catchCatcherRightDown, -35, -45),
          Hold(AnimationName::idleThrow, set, set.With({{B::Head, {0, 0, 0}}})),
          Hold(AnimationName::idleThrowLeft, set.Mirrored(), set.With({{B::Head, {0, 0, 0}}}).Mirrored()),
          Error()};
}

const std::vector<Clip>& Own() {
  // Built once, on the first call. The clips are const, so figures can share them without one
  // changing another's.
  static const std::vector<Clip> clips = OwnClips();
  return clips;
}

}  // namespace

void FieldClips::AddTo(sv::Animation& animation) {
  for (const SharedBinding& binding : kShared) {
    // The baseball name is passed along because one library clip can serve several: throwBall,
    // tossThrow and fieldingThrow all play kThrow.
    animation.AddClip(L::Get(binding.shared), std::string(binding.name));
  }
  // These were made under their baseball names, so no second name is needed.
  for (const Clip& clip : Own()) animation.AddClip(clip);
}

std::vector<std::string_view> FieldClips::Names() {
  std::vector<std::string_view> names;
  // Must stay in step with the loops in AddTo, or the list would name clips that a figure doesn't
  // have.
  for (const SharedBinding& binding : kShared) names.push_back(binding.name);
  for (const Clip& clip : Own()) names.push_back(clip->name());
  return names;
}

}  // namespace baseball
