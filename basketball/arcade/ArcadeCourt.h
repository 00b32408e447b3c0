#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace sv {
class Cloth;
class GameObject;
class Transform;
}  // namespace sv

namespace arcade {

// The arcade lane of the level scenes: a floor that slopes back towards the player, side
// walls of glass, the front rail the balls come to rest against, the basket (board, ring,
// net and the triggers that tell a basket) and the ball template with its skins.
class ArcadeCourt {
 public:
  static constexpr const char* kBallTemplate = "ArcadeBall";
  static constexpr float kBallRadius = 0.25f;
  static constexpr int kBallSkins = 20;
  static constexpr float kRingRadius = 0.45f;
  static constexpr int kNetRings = 5;
  static constexpr int kNetSegments = 12;
  // Where the ring's centre sits while the basket is at its middle.
  static const sv::Vector3 kRing;
  // The camera's eye and the way it looks: down the lane, a little up, so the top of a throw
  // stays in view under the labels.
  static const sv::Vector3 kEye;
  static const sv::Vector3 kLook;
  static constexpr float kEyeToThrowPlane = 5;

  struct Basket {
    sv::Transform* root = nullptr;  // slides along its local x
    sv::Cloth* net = nullptr;
    sv::GameObject* leftMarker = nullptr;
    sv::GameObject* rightMarker = nullptr;
  };

  // Lane, walls and zones.
  static void BuildLane();
  // The sliding basket carries two markers that pulse while it moves.
  static Basket BuildBasket(bool slides);
  // Registers the ball template (once) and returns the skins of the twenty balls.
  static std::vector<sv::MaterialPtr> BallSkins();
  static void RegisterBallTemplate();
};

}  // namespace arcade
