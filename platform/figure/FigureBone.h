#pragma once
#include <array>
#include <string>
#include <string_view>

namespace sv {

// The bones of the humanoid rig, parents before children. Every bone rests unturned: the figure
// stands facing +z with its arms hanging, and each limb bone reaches down its own -y axis to the
// next joint. Names follow the rig's M(iddle), L(eft), R(ight) suffixes.
enum class FigureBone {
  Root,
  Hips,
  SpineLow,
  SpineHigh,
  Chest,
  Neck,
  Head,
  ShoulderL,
  UpperArmL,
  ForearmL,
  HandL,
  ShoulderR,
  UpperArmR,
  ForearmR,
  HandR,
  UpperLegL,
  LowerLegL,
  FootL,
  UpperLegR,
  LowerLegR,
  FootR,
};

inline constexpr int kFigureBoneCount = 21;

class FigureBones {
 public:
  static std::string_view Name(FigureBone bone) { return kNames[Index(bone)]; }
  // The bone's parent; the root is its own.
  static FigureBone Parent(FigureBone bone) { return kParents[Index(bone)]; }
  // Child names from the figure's object down to the bone: "man/Root_M/Hip_L/Knee_L".
  static std::string Path(FigureBone bone);
  // The bone of that name, false for a name the rig does not have.
  static bool Find(std::string_view name, FigureBone& bone);
  static constexpr int Index(FigureBone bone) { return static_cast<int>(bone); }
  static constexpr FigureBone At(int index) { return static_cast<FigureBone>(index); }

 private:
  static constexpr std::array<std::string_view, kFigureBoneCount> kNames{
      "man",       "Root_M",     "BackA_M", "BackB_M", "Chest_M",   "Neck_M",     "Head_M",
      "Scapula_L", "Shoulder_L", "Elbow_L", "Wrist_L", "Scapula_R", "Shoulder_R", "Elbow_R",
      "Wrist_R",   "Hip_L",      "Knee_L",  "Ankle_L", "Hip_R",     "Knee_R",     "Ankle_R"};
  using B = FigureBone;
  static constexpr std::array<FigureBone, kFigureBoneCount> kParents{
      B::Root,      B::Root,      B::Hips,      B::SpineLow,  B::SpineHigh, B::Chest,
      B::Neck,      B::Chest,     B::ShoulderL, B::UpperArmL, B::ForearmL,  B::Chest,
      B::ShoulderR, B::UpperArmR, B::ForearmR,  B::Hips,      B::UpperLegL, B::LowerLegL,
      B::Hips,      B::UpperLegR, B::LowerLegR};
};

}  // namespace sv
