/*
 * Makes poses from a turn per bone and a shift of the hips. The variants change a copy or fill a
 * new pose, so the source stays as it was.
 */
#include "platform/figure/FigurePose.h"

namespace sv {

FigurePose::FigurePose(std::initializer_list<std::pair<FigureBone, Vector3>> bones, Vector3 shift)
    : shift(shift) {
  // If a bone is listed twice, the later turn wins.
  for (const auto& [bone, turn] : bones) turns[FigureBones::Index(bone)] = turn;
}

FigurePose FigurePose::With(std::initializer_list<std::pair<FigureBone, Vector3>> bones) const {
  FigurePose pose = *this;
  for (const auto& [bone, turn] : bones) pose.turns[FigureBones::Index(bone)] = turn;
  return pose;
}

FigurePose FigurePose::Shifted(const Vector3& hips) const {
  FigurePose pose = *this;
  pose.shift = hips;
  return pose;
}

FigurePose FigurePose::Mirrored() const {
  FigurePose pose;
  pose.shift = {-shift.x, shift.y, shift.z};
  for (int i = 0; i < kFigureBoneCount; ++i) {
    const std::string_view name = FigureBones::Name(FigureBones::At(i));
    std::string other(name);
    if (name.ends_with("_L")) other.back() = 'R';
    else if (name.ends_with("_R")) other.back() = 'L';
    FigureBone mirror{};
    // Middle bones have no side suffix, so they find themselves and are mirrored in place.
    FigureBones::Find(other, mirror);
    const Vector3& t = turns[i];
    // Mirroring across the middle plane keeps the x turn and flips the others: {10, 20, 30}
    // becomes {10, -20, -30}.
    pose.turns[FigureBones::Index(mirror)] = {t.x, -t.y, -t.z};
  }
  return pose;
}

}  // namespace sv
