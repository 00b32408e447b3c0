/*
 * Passes input on an open list back to its owner: the backdrop reacts to a press, a row to a full
 * click.
 */
#include "platform/ui2d/UIPopupListItem.h"

#include "platform/ui2d/UIPopupList.h"

namespace sv {

void UIPopupListItem::OnPress(bool pressed) {
  if (pressed && backdrop && owner) owner->Close();
}

void UIPopupListItem::OnClick() {
  UIPopupList* list = owner.get();
  if (backdrop || !list) return;
  // Comes before Close, which destroys the list this row belongs to.
  list->SetValue(item);
  list->Close();
}

}  // namespace sv
