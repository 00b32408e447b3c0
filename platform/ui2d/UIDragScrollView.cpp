/*
 * Passes presses and drag steps to a scroll view, doing nothing when none is found.
 */
#include "platform/ui2d/UIDragScrollView.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIScrollView.h"

namespace sv {

UIScrollView* UIDragScrollView::Target() {
  // A found view is kept, so the search runs only while the field is empty.
  if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
  return scrollView.get();
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* view = Target()) view->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 step) {
  if (UIScrollView* view = Target()) view->Drag(step);
}

}  // namespace sv
