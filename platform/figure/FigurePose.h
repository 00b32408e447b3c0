#pragma once
#include <array>
#include <initializer_list>
#include <utility>

#include "platform/figure/FigureBone.h"
#include "platform/math/Vector3.h"

namespace sv {

// One still of a figure: the turn of each bone from its rest (Euler degrees in the bone's own
// axes: +x bends the spine forward and swings a limb back, +y turns to the figure's right, +z
// tips toward its left) and how far the hips are moved from their rest, in heights.
struct FigurePose {
  std::array<Vector3, kFigureBoneCount> turns{};
  Vector3 shift;

  FigurePose() = default;
  FigurePose(std::initializer_list<std::pair<FigureBone, Vector3>> bones, Vector3 shift = {});

  const Vector3& turn(FigureBone bone) const { return turns[FigureBones::Index(bone)]; }
  // The same pose with the bones given here turned instead.
  FigurePose With(std::initializer_list<std::pair<FigureBone, Vector3>> bones) const;
  FigurePose Shifted(const Vector3& hips) const;
  // Left and right exchanged: a right-handed throw becomes a left-handed one.
  FigurePose Mirrored() const;
};

}  // namespace sv
