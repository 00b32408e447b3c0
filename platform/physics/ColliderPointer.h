#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sv {

class Collider;

// Pointer events on colliders, read once a frame from the primary pointer: OnMouseDown on the
// collider first hit under a press, OnMouseDrag to it every frame the press is held,
// OnMouseUpAsButton (when released over it again) and OnMouseUp at the release. Nothing is hit
// while the UI has the pointer or while no camera draws the scene.
class ColliderPointer {
 public:
  void Update();

 private:
  Ref<Collider> pressed_;
};

}  // namespace sv
