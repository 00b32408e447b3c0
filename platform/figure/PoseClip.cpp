/*
 * Turns a list of timed poses into an animation clip with one curve per bone and axis, plus three
 * for the position of the hips. Easing is expressed purely through the tangents at the two ends of
 * each stretch between keys.
 */
#include "platform/figure/PoseClip.h"

#include <functional>

#include "platform/figure/FigureBody.h"

namespace sv {
namespace {

// One axis of one bone through every key: the tangents give each stretch its ease.
AnimationCurve Curve(const std::vector<PoseKey>& keys,
                     const std::function<float(const PoseKey&)>& value) {
  std::vector<Keyframe> frames;
  for (size_t i = 0; i < keys.size(); ++i) frames.emplace_back(keys[i].time, value(keys[i]));
  for (size_t i = 1; i < keys.size(); ++i) {
    const float span = frames[i].time - frames[i - 1].time;
    // Keys at the same time get a flat slope instead of a division by zero.
    const float slope = span > 0 ? (frames[i].value - frames[i - 1].value) / span : 0;
    // The ease belongs to the key being moved into, so that of the first key has no effect. Going
    // from 0 to 30 in 0.5 s has slope 60: Linear uses 60 at both ends, Out leaves at 120 and
    // arrives at 0, In does the reverse, and Smooth is flat at both.
    const Ease ease = keys[i].ease;
    const float leave = ease == Ease::Linear ? slope : ease == Ease::Out ? 2 * slope : 0;
    const float arrive = ease == Ease::Linear ? slope : ease == Ease::In ? 2 * slope : 0;
    frames[i - 1].outTangent = leave;
    frames[i].inTangent = arrive;
  }
  return AnimationCurve(std::move(frames));
}

}  // namespace

std::shared_ptr<AnimationClip> PoseClip::Make(std::string name, const std::vector<PoseKey>& keys,
                                              WrapMode wrapMode) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), wrapMode);
  for (int b = FigureBones::Index(FigureBone::Hips); b < kFigureBoneCount; ++b) {
    const std::string path = FigureBones::Path(FigureBones::At(b));
    for (int axis = 0; axis < 3; ++axis) {
      // Adding the axis number relies on the X, Y and Z properties being consecutive in the enum,
      // as does the position loop below.
      clip->SetCurve(
          path, static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::RotationX) + axis),
          Curve(keys, [&](const PoseKey& k) { return k.pose.turns[b].*Vector3::kAxes[axis]; }));
    }
  }
  const std::string hips = FigureBones::Path(FigureBone::Hips);
  for (int axis = 0; axis < 3; ++axis) {
    clip->SetCurve(
        hips, static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::PositionX) + axis),
        Curve(keys, [&](const PoseKey& k) {
          // The curve sets a position, not an offset, so the rest place is added; a pose with zero
          // shift keeps the hips at rest.
          return FigureBody::kHipsRest.*Vector3::kAxes[axis] + k.pose.shift.*Vector3::kAxes[axis];
        }));
  }
  return clip;
}

}  // namespace sv
