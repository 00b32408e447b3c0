#pragma once
#include <string>

#include "hub/ballsort/Layouts.h"

namespace sv {
class GameObject;
class Scene;
class Transform;
}  // namespace sv

namespace hub {

// The tube sort's scene, game 8 of the chain: the level the "BallSortLevel" key names, built
// as tubes of balls before the camera, with the chain's canvas over it.
class TubeSortScene {
 public:
  static constexpr int kGame = 8;
  static constexpr int kBuildIndex = 8;
  static constexpr const char* kName = "8.Ball Sort";

  static void Build(sv::Scene& scene);
  // The levels: three kinds of four balls in four tubes, each tube's balls from the bottom up.
  static const Layouts& Levels();

 private:
  // Tube `index` (from 1) at `x`, holding `balls` (bottom first) made under `rack`.
  static sv::GameObject& BuildTube(int index, const std::string& balls, float x,
                                   sv::Transform& tubes, sv::Transform& rack);
};

}  // namespace hub
