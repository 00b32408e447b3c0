#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace sv {
class SphereCollider;
}

namespace hub {

// A ball of the row sort the player drags: it follows the pointer in the plane it was picked
// up in, until a free slot catches it.
class GizmosController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GizmosController";
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  // The sphere collider of the ball's first child, which slots catch.
  sv::SphereCollider* catcher() const;
  sv::Vector3 PointerAtDepth() const;

  float screenDepth = 0;
  sv::Vector3 offset;
};

}  // namespace hub
