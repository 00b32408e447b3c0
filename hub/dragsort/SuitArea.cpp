/*
 * Catches a tagged piece that enters the place's trigger: the piece becomes a child, snaps to a
 * fixed height over the place, and its object name sets the colour the row check reads. While
 * `full` is set further pieces are ignored; OnEnable clears it if the place has no children.
 */
#include "hub/dragsort/SuitArea.h"

#include "hub/dragsort/DragDrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"

namespace hub {

void SuitArea::OnEnable() {
  if (transform()->childCount() == 0) full = false;
}

// The catch also stops the drag: the piece stays here until the pointer is released.
void SuitArea::OnTriggerEnter(sv::Collider& other) {
  if (!other.CompareTag(kPieceTag) || full) return;
  DragDrop::StopMovement = true;
  full = true;
  sv::Transform& piece = *other.transform();
  // The parent comes first, so that the local position is measured from this place.
  piece.SetParent(transform());
  piece.SetLocalPosition({0, kPieceHeight, 0});
  AssignName(piece.gameObject()->name());
}

void SuitArea::AssignName(const std::string& name) {
  sv::Debug::Log(name);
  if (name == "red") ContainedObject = CatagoryObject::red;
  if (name == "green") ContainedObject = CatagoryObject::green;
  if (name == "blue") ContainedObject = CatagoryObject::blue;
}

}  // namespace hub
