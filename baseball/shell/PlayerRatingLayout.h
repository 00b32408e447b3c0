#pragma once
#include "platform/math/Vector2.h"

namespace sv {
class Transform;
}

namespace baseball {

struct PlayerRatingBlock;

// The look of the player rating block, in pieces a row or a card places where it wants.
class PlayerRatingLayout {
 public:
  // The frame of the star rating with the photo inside, `height` high, centred on `at`.
  static void Portrait(PlayerRatingBlock& block, sv::Transform* t, sv::Vector2 at, float height,
                       int depth);
  // Name, position and the five stars below each other, left-aligned at `at`, `width` wide.
  static void Identity(PlayerRatingBlock& block, sv::Transform* t, sv::Vector2 at, int width,
                       float scale, int depth);
  // The four captions with their numbers below them, in columns `spacing` apart from `at`.
  static void Ratings(PlayerRatingBlock& block, sv::Transform* t, sv::Vector2 at, float spacing,
                      float scale, int depth);
};

}  // namespace baseball
