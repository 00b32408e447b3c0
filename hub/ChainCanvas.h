#pragma once
#include <string>

#include "hub/MainCanvasScript.h"

namespace sv {
class RectTransform;
}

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
  // Turns the pieces of `canvas` to a game's own level played outside the chain: the panels
  // count nothing toward the chain's progress, the badge reads "Level " + `level`, the win
  // panel's next button calls `method` of `target`, and the fail panel's skip calls
  // `skipMethod` of `target` (without one it has no skip).
  static void StandAlone(MainCanvasScript& canvas, int level, sv::Component& target,
                         const std::string& method, const std::string& skipMethod = {});
  // A strip of `height` that lengthens the win panel's window downward, for what a game shows
  // with its win (its coins): it is part of the window, above the dimmed screen.
  static sv::RectTransform& WinFooter(MainCanvasScript& canvas, float height);
  // Registers the canvas template (Add does it when needed).
  static void RegisterTemplate();

 private:
  static void Build(sv::GameObject& root);
};

}  // namespace hub
