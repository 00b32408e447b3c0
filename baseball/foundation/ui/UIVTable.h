#pragma once
#include <vector>

#include "baseball/foundation/ui/TableItemId.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace baseball {

// The vertical list of the baseball screens. Items are objects the caller made, stacked
// downwards in a container ("Items") from the `top` marker, each as high as its entry; a drag
// moves the container with the finger, past the ends too, and on release it springs (with a
// fling) back within the visible area between `top` and `bottom`. Sticky items (section
// headers) stay pinned under the top marker while their section scrolls past. Every item is
// laid out, shown or not; nothing is pooled. The list takes the toolkit's press and drag
// events on its own hit area and from items that forward theirs to it.
class UIVTable : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIVTable";
  enum class ScrollMode { None = 0, Vertical = 1 };
  using OnSelectionChange = sv::Event<>;

  struct TableItem {
    TableItemId entryId;
    sv::Ref<sv::Transform> entryTransform;
    float height = 0;
    bool stickToTop = false;
  };

  sv::Ref<sv::Transform> bottom;
  float defaultItemHeight = 100;
  float speedCoeff = 0.1f;
  sv::Ref<sv::Transform> top;
  // Raised after an item is inserted or removed.
  OnSelectionChange SelectionChangeEvent;

  // Makes the container, at the top marker.
  void Init();

  int AddItem(sv::GameObject* itemInstance, TableItemId itemId);
  int AddItem(sv::GameObject* itemInstance, TableItemId itemId, int itemHeight, bool stickToTop);
  // Height and stickiness from the item's UIVTableItem, else the default height, not sticky.
  int InsertItem(sv::GameObject* itemInstance, int index, TableItemId itemId);
  int InsertItem(sv::GameObject* itemInstance, int index, TableItemId itemId, int itemHeight,
                 bool stickToTop);
  void RemoveItem(int index);
  void RemoveItem(const TableItemId& itemId);
  // Takes the item out of the list and hands its object back, without a parent; null when no
  // item has that id.
  sv::GameObject* RemoveItemKeepInstance(const TableItemId& itemId);
  // Destroys every item; the scroll position stays.
  void Clear();

  bool Find(const TableItemId& itemId, int& index) const;
  TableItemId GetItemId(int index) const;
  sv::GameObject* GetItemInstance(int index) const;
  sv::GameObject* GetItemInstance(const TableItemId& itemId) const;
  int GetItemsCount() const { return int(items.size()); }
  void ReplaceItemId(const TableItemId& oldItemId, const TableItemId& newItemId);
  // The items keyed by the two ids exchange keys; nothing unless both are found.
  void SwapItemId(const TableItemId& oldItemId, const TableItemId& newItemId);

  // How far the content has moved up from the top.
  float GetScrollY() const;
  void SetScrollY(float y);
  void ScrollToTop() { SetScrollY(0); }
  void ScrollToBottom();
  // Scrolls just enough to show the whole item.
  void EnsureItemInBounds(const TableItemId& itemId);
  void PrintItems() const;

  void Awake() override { Init(); }
  void LateUpdate() override { RepositionStickyItems(); }
  void OnPress(bool pressed) override;
  void OnDrag(sv::Vector2 delta) override;

 private:
  std::vector<float> Heights() const;
  void RepositionAll();
  void RepositionStickyItems();
  void Release();
  // A marker's y in the list's own space, or in the container's; 0 for a missing marker.
  float TableY(const sv::Ref<sv::Transform>& marker) const;
  float ContainerY(const sv::Ref<sv::Transform>& marker) const;
  int Insert(sv::GameObject* itemInstance, int index, TableItemId itemId, float height,
             bool stickToTop);
  void Erase(int index);

  std::vector<TableItem> items;
  sv::Ref<sv::Transform> pivot;
  ScrollMode scrollMode = ScrollMode::None;
  float speedY = 0;
  float topPosition = 0;
};

}  // namespace baseball
