#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The figure room's contact sheet: one figure for each clip of the shared clip library, laid
// out in a grid with the clip's name under it and the props the action needs (bat, glove,
// ball, cap or helmet), each clip replaying on its own.
class FigureClipsScene {
 public:
  static constexpr const char* kName = "FigureClips";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
