#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UICollider.h"

namespace baseball::testing {

// An object whose hit area is a box of the given size around its origin, for a widget that
// takes the touches on it.
inline sv::GameObject* TouchArea(sv::Transform* parent, const std::string& name, sv::Vector2 size) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  auto* hit = go->AddComponent<sv::UICollider>();
  hit->autoResize = false;
  hit->size = size;
  return go;
}

}  // namespace baseball::testing
