/*
 * Builds a temporary list under the UI root when opened and destroys it when closed, with list_ as
 * the sole record of whether it is open. The list has its own panel, holding a backdrop, a
 * background sprite and one row per item. The rows and backdrop carry UIPopupListItem components
 * that point back here and call SetValue or Close.
 */
#include "platform/ui2d/UIPopupList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIPopupListItem.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"

namespace sv {
namespace {

// Open lists show above every panel of an ordinary screen.
constexpr int kListDepth = 1000;

// Starts at 0, so negative panel depths do not lower the result.
int HighestPanelDepth(const UIRoot& root) {
  int top = 0;
  for (UIPanel* p : root.gameObject()->GetComponentsInChildren<UIPanel>()) {
    top = std::max(top, p->depth());
  }
  return top;
}

}  // namespace

// The label is written before the comparison, so setting the same value again still refreshes the
// text but raises no event.
void UIPopupList::SetValue(std::string value) {
  if (UILabel* label = textLabel.get()) label->SetText(value);
  if (value == value_) return;
  value_ = std::move(value);
  onChange.Raise();
}

void UIPopupList::OnClick() {
  if (isOpen())
    Close();
  else
    Show();
}

// Does nothing when no list is open, which OnDisable relies on. Resetting the reference makes
// isOpen report closed straight away.
void UIPopupList::Close() {
  if (GameObject* list = list_.get()) Object::Destroy(list);
  list_.reset();
}

void UIPopupList::Show() {
  UIRoot* root = UIRoot::Of(*gameObject());
  auto* widget = GetComponent<UIWidget>();
  // Needs a root to hang the list from and a widget to place and size it by; an empty or already
  // open list is left alone.
  if (!root || !widget || items.empty() || isOpen()) return;
  GameObject* list = GameObject::Create("Drop-down List", root->transform());
  list_ = list;
  auto* panel = list->AddComponent<UIPanel>();
  // With the highest panel at 40 the list gets 1000; with one at 1200 it gets 1201.
  panel->SetDepth(std::max(kListDepth, HighestPanelDepth(*root) + 1));

  // A backdrop over the whole screen closes the list when pressed outside the items.
  GameObject* backdrop = GameObject::Create("Backdrop", list->transform());
  const Vector2 screen = root->virtualScreenSize();
  auto* cover = backdrop->AddComponent<UIWidget>();
  cover->SetDimensions(int(screen.x) * 2, int(screen.y) * 2);
  backdrop->AddComponent<UICollider>();
  auto* closer = backdrop->AddComponent<UIPopupListItem>();
  closer->owner = this;
  closer->backdrop = true;

  // The list hangs from the bottom-left corner of the popup's widget, as wide as it.
  const Vector3 corner = list->transform()->InverseTransformPoint(widget->worldCorners()[0]);
  // The frame is pinned at its top-left, so it grows downwards from that corner and the rows can
  // use negative y offsets inside it.
  GameObject* frame = GameObject::Create("Background", list->transform());
  frame->transform()->SetLocalPosition({corner.x, corner.y, 0});
  auto* bg = frame->AddComponent<UISprite>();
  bg->SetAtlas(atlas);
  bg->SetSpriteName(backgroundSprite.empty() ? "popup_background" : backgroundSprite);
  bg->SetPivot(UIPivot::TopLeft);
  bg->SetColor(backgroundColor);
  // Four items at the default height 24 and padding 6 need 4 * 24 + 12 = 108.
  bg->SetDimensions(widget->width(), int(items.size() * itemHeight + 2 * padding));
  bg->SetDepth(1);
  for (size_t i = 0; i < items.size(); ++i) {
    // With the defaults the rows start at -6, -30, -54 and so on. Depth 2 draws them over the
    // background at 1.
    AddItem(*frame->transform(), items[i], -padding - i * itemHeight, float(widget->width()), 2);
  }
}

void UIPopupList::AddItem(Transform& list, const std::string& item, float y, float width,
                          int depth) {
  GameObject* row = GameObject::Create(item, &list);
  row->transform()->SetLocalPosition({padding, y, 0});
  auto* label = row->AddComponent<UILabel>();
  label->SetPivot(UIPivot::TopLeft);
  label->SetOverflow(UILabel::Overflow::ShrinkContent);
  // Padding is taken off both sides, as the row already starts one padding in. Longer texts shrink
  // to fit.
  label->SetDimensions(int(width - 2 * padding), int(itemHeight));
  label->SetFontSize(fontSize);
  label->SetText(item);
  // Marks the current value; the colour is chosen once, when the list is built.
  label->SetColor(item == value_ ? highlightColor : textColor);
  label->SetDepth(depth);
  row->AddComponent<UICollider>();
  auto* entry = row->AddComponent<UIPopupListItem>();
  entry->owner = this;
  entry->item = item;
}

}  // namespace sv
