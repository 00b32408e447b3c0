#pragma once
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

class btSoftBody;
struct btSoftBodyWorldInfo;

namespace sv {

class Cloth;

// What the physics world keeps for a registered cloth: its Bullet soft body.
struct ClothLink {
  ClothLink(Cloth& owner, btSoftBodyWorldInfo& info);
  ~ClothLink();

  Cloth& owner;
  std::unique_ptr<btSoftBody> body;

  // Before a step: the pinned vertices go where the transform holds them.
  void PinAnchors();
  std::vector<Vector3> LocalVertices() const;
};

}  // namespace sv
