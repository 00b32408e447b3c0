#pragma once
#include <string>

#include "platform/render/Material.h"

namespace hub {

enum class BallKind { Football, Basketball, RugbyBall, Volleyball, BeachBall, TennisBall };

// The balls the casual games show: a name and a painted cover for each kind, made for the
// primitive sphere's texture layout (u around the vertical axis, v up it).
class BallLooks {
 public:
  static std::string Name(BallKind kind);
  // A material of the ball's own, sharing the kind's painted cover.
  static sv::MaterialPtr Material(BallKind kind);
};

}  // namespace hub
