#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace sv {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace sv

namespace hub {

// What every sorting scene stands on: the main camera and the light, the haptics manager, and
// the game's own canvas with its coin counter and its hint line.
class SortStage {
 public:
  // The main camera at `eye` looking at `target` over a plain `sky`, the light from behind it,
  // and the haptics manager.
  static void Make(sv::Vector3 eye, sv::Vector3 target, const sv::Color& sky,
                   sv::Vector3 up = sv::Vector3::up());
  // A primitive shape of one colour under `parent`, placed and sized in the parent's space.
  static sv::GameObject& Shape(sv::PrimitiveType type, const char* name, sv::Transform& parent,
                               sv::Vector3 at, sv::Vector3 scale, const sv::Color& color);
  // The game's canvas, drawn below the chain's.
  static sv::Transform& Canvas();
  // Pins `box` to a corner or edge of its parent: `anchor` is both its anchor and its pivot,
  // `offset` its distance from there.
  static void Pin(sv::RectTransform& box, sv::Vector2 anchor, sv::Vector2 offset);
  // A line of help along the bottom of the screen.
  static sv::GameObject& Hint(sv::Transform& canvas, const std::string& text);
};

}  // namespace hub
