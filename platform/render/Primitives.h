#pragma once
#include <string>

#include "platform/render/Mesh.h"

namespace sv {

class GameObject;
class Transform;

// Ready-made shapes: an object named after the shape (or `name`) with a MeshFilter holding the
// shared primitive mesh and a MeshRenderer with a fresh white material of its own. Colliders
// are the physics room's to add.
class Primitives {
 public:
  static GameObject* Create(PrimitiveType type, std::string name = {}, Transform* parent = nullptr);
};

}  // namespace sv
