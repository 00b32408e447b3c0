#pragma once
#include "hub/MainCanvasScript.h"

namespace hub {

// The chain's shared screen pieces that every chained scene carries: the canvas template
// "MainCanvas" (the level label, the win panel with next and restart, the fail panel with retry
// and the rewarded skip), the celebration effect `particlework`, and a copy of the ads
// controller (the first copy of the run is kept).
class ChainCanvas {
 public:
  static constexpr const char* kTemplate = "MainCanvas";

  // For a chained scene's builder: adds the pieces for game `nextNow` of a chain of `maxLevel`.
  static MainCanvasScript& Add(int nextNow, int maxLevel = MainCanvasScript::kChainLength);
  // Registers the canvas template (Add does it when needed).
  static void RegisterTemplate();

 private:
  static void Build(sv::GameObject& root);
};

}  // namespace hub
