/*
 * Carries an item through one drag, from its home to a container or back. The start records the
 * home and switches the item's hit areas off, each step moves it, and the end settles it and lays
 * out the places it left and joined. Steps and end do nothing unless the start accepted the drag.
 */
#include "platform/ui2d/UIDragDropItem.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIDragDropContainer.h"
#include "platform/ui2d/UIDragDropRoot.h"
#include "platform/ui2d/UIDragScrollView.h"
#include "platform/ui2d/UIMath.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIScrollView.h"

namespace sv {

void UIDragDropItem::SetCollidersEnabled(bool on) {
  for (UICollider* c : gameObject()->GetComponentsInChildren<UICollider>(true)) c->SetEnabled(on);
}

void UIDragDropItem::HandOverFromScrollView() {
  auto* forwarder = GetComponent<UIDragScrollView>();
  if (!forwarder) return;
  // Ends the press the view was given, then stops the forwarder from passing on the rest of the
  // drag.
  if (UIScrollView* view = gameObject()->GetComponentInParent<UIScrollView>()) view->Press(false);
  forwarder->SetEnabled(false);
}

void UIDragDropItem::OnDragStart() {
  if (!interactable) return;
  const UITouch* touch = UICamera::currentTouch();
  const Vector2 moved = touch ? touch->totalDelta : Vector2();
  // An equal move counts as vertical: (5, 5) starts a vertical item but not a horizontal one.
  const bool sideways = std::fabs(moved.x) > std::fabs(moved.y);
  if (restriction == Restriction::Horizontal && !sideways) return;
  if (restriction == Restriction::Vertical && sideways) return;
  dragging_ = true;
  // Taken before the move under the drag root, which changes the parent.
  home_ = transform()->parent();
  homePosition_ = transform()->localPosition();
  HandOverFromScrollView();
  SetCollidersEnabled(false);
  UIRoot* root = UIRoot::Of(*gameObject());
  auto* dragRoot = root ? root->gameObject()->GetComponentInChildren<UIDragDropRoot>() : nullptr;
  if (dragRoot) transform()->SetParent(dragRoot->transform(), true);
  UIMath::RepositionLayout(home_.get());
}

void UIDragDropItem::OnDrag(Vector2 step) {
  if (!dragging_) return;
  Transform* parent = transform()->parent();
  const Vector3 local = parent ? UIMath::UIStepToLocal(*parent, step) : Vector3(step);
  // Only x and y change, so the item keeps its local z.
  transform()->SetLocalPosition(transform()->localPosition() + Vector3(local.x, local.y, 0));
}

void UIDragDropItem::OnDragEnd() {
  if (!dragging_) return;
  dragging_ = false;
  const UITouch* touch = UICamera::currentTouch();
  // The item's own colliders are still off here, so the lookup finds what lies beneath it.
  GameObject* surface = touch ? UICamera::Raycast(touch->position) : nullptr;
  auto* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
  Transform* home = home_.get();
  if (container) {
    transform()->SetParent(container->target(), true);
  } else {
    transform()->SetParent(home, false);
    transform()->SetLocalPosition(homePosition_);
  }
  SetCollidersEnabled(true);
  if (auto* forwarder = GetComponent<UIDragScrollView>()) forwarder->SetEnabled(true);
  UIMath::RepositionLayout(transform()->parent());
  // An item that went back home needs only the one layout above.
  if (home != transform()->parent()) UIMath::RepositionLayout(home);
  onDragDropRelease.Raise(surface);
}

}  // namespace sv
