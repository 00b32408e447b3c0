#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace sv {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace sv

namespace hub {

// The room of the pairing games: a lit table whose top is the plane y = 0, and the main
// camera looking down at it.
class PairTable {
 public:
  struct Look {
    sv::Vector3 eye;
    sv::Vector3 target;
    sv::Color background;
  };
  struct Top {
    sv::Vector3 centre;  // of the top face
    float width;
    float depth;
    sv::Color color;
  };

  static sv::Camera& Stage(const Look& look);
  // A solid table; its top face is centred on `top.centre`.
  static sv::GameObject& Table(const Top& top);
  // A coloured shape placed under `parent`.
  static sv::GameObject& Piece(sv::PrimitiveType shape, const std::string& name,
                               sv::Transform& parent, sv::Vector3 position, sv::Vector3 scale,
                               const sv::Color& color, sv::Vector3 euler = {});
  // A burst of `count` sparks at `at` that waits to be played.
  static sv::ParticleSystem& Sparkle(const std::string& name, sv::Vector3 at, sv::Color color,
                                     int count);
};

}  // namespace hub
