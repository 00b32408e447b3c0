#pragma once
#include <string>

#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace hub {

// The toy kinds of the pairing games: each has its own shape and colour, so two of a kind are
// told apart from every other kind at a glance. A toy stands on its origin, so it grows and
// shrinks from where it rests.
class PairToys {
 public:
  enum Kind { Ball, Cube, Can, Pill, Coin, Bar, Snowman, Mushroom, Dumbbell, Tower, kKinds };

  static const char* Name(Kind kind);
  // The box the toy stands in, its base centred on the origin.
  static sv::Vector3 Size(Kind kind);
  // The visible shape of the toy under `parent`, with nothing that takes part in physics.
  static void Model(Kind kind, sv::Transform& parent);
  // A toy named after its kind: the shape and a collider fitting it, under `parent`.
  static sv::GameObject& Make(Kind kind, sv::Transform* parent);
};

}  // namespace hub
