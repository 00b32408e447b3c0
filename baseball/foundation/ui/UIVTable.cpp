/*
 * Keeps an ordered vector of entries and derives the items' places from their heights, so an
 * insert or a removal changes the vector first and then springs the items to their new slots.
 * Scrolling moves the container that holds them, and sticky headers are corrected on each
 * LateUpdate. The scroll value is the container's y less `topPosition`, which Init records. A
 * press resets the drag state, drags move the container and remember the last step, and the
 * release turns that step into a spring target.
 */
#include "baseball/foundation/ui/UIVTable.h"

#include "baseball/foundation/ui/TableSpring.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "baseball/foundation/ui/VTableLayout.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {

using namespace sv;

void UIVTable::Init() {
  if (!pivot) pivot = GameObject::Create("Items", transform())->transform();
  Transform& container = *pivot;
  if (top) container.SetPosition(top->position());
  container.SetLocalScale(Vector3::one());
  container.SetLocalRotation(Quaternion::identity());
  // The zero point for GetScrollY and SetScrollY: with 200 here, a container at y 250 is scrolled
  // by 50.
  topPosition = container.localPosition().y;
}

int UIVTable::AddItem(GameObject* itemInstance, TableItemId itemId) {
  return InsertItem(itemInstance, GetItemsCount(), std::move(itemId));
}

// Takes the height and stickiness given here; a UIVTableItem on the object is not consulted.
int UIVTable::AddItem(GameObject* itemInstance, TableItemId itemId, int itemHeight,
                      bool stickToTop) {
  return Insert(itemInstance, GetItemsCount(), std::move(itemId), float(itemHeight), stickToTop);
}

int UIVTable::InsertItem(GameObject* itemInstance, int index, TableItemId itemId) {
  const UIVTableItem* described =
      itemInstance ? itemInstance->GetComponent<UIVTableItem>() : nullptr;
  const float height = described ? described->Height : defaultItemHeight;
  return Insert(itemInstance, index, std::move(itemId), height, described && described->StickToTop);
}

int UIVTable::InsertItem(GameObject* itemInstance, int index, TableItemId itemId, int itemHeight,
                         bool stickToTop) {
  return Insert(itemInstance, index, std::move(itemId), float(itemHeight), stickToTop);
}

// Shared end of the add and insert calls; returns the index used, or -1 without an item object.
int UIVTable::Insert(GameObject* itemInstance, int index, TableItemId itemId, float height,
                     bool stickToTop) {
  if (!itemInstance) {
    Debug::LogError(gameObject()->name() + " UIVTable.InsertItem without an item object");
    return -1;
  }
  // A list whose object never woke has no container yet.
  if (!pivot) Init();
  index = VTableLayout::InsertIndex(index, GetItemsCount());
  Transform* entry = itemInstance->transform();
  // The entry goes into the vector first, because the offset below is worked out from heights that
  // must already include it.
  items.insert(items.begin() + index, TableItem{std::move(itemId), entry, height, stickToTop});
  entry->SetParent(pivot.get(), false);
  // Placed in its slot at once, so that only the items it displaced have a way to travel. Offsets
  // run downwards, hence the minus sign.
  entry->SetLocalPosition({0, -VTableLayout::CentreOffset(Heights(), index), 0});
  entry->SetLocalScale(Vector3::one());
  entry->SetLocalRotation(Quaternion::identity());
  RepositionAll();
  SelectionChangeEvent.Raise();
  return index;
}

void UIVTable::RemoveItem(int index) {
  if (index < 0 || index >= GetItemsCount()) return;
  if (Transform* entry = items[index].entryTransform.get()) Object::Destroy(entry->gameObject());
  Erase(index);
}

void UIVTable::RemoveItem(const TableItemId& itemId) {
  int index = -1;
  if (Find(itemId, index)) RemoveItem(index);
}

GameObject* UIVTable::RemoveItemKeepInstance(const TableItemId& itemId) {
  int index = -1;
  if (!Find(itemId, index)) return nullptr;
  Transform* entry = items[index].entryTransform.get();
  if (entry) entry->SetParent(nullptr);
  // `entry` had to be read before this, since the list's reference to it goes with the erased
  // element.
  Erase(index);
  return entry ? entry->gameObject() : nullptr;
}

void UIVTable::Erase(int index) {
  items.erase(items.begin() + index);
  RepositionAll();
  SelectionChangeEvent.Raise();
}

// Raises no SelectionChangeEvent, unlike the removal of a single item.
void UIVTable::Clear() {
  for (const TableItem& item : items) {
    if (Transform* entry = item.entryTransform.get()) Object::Destroy(entry->gameObject());
  }
  items.clear();
}

// The first match wins when ids repeat; on a miss `index` is left as the caller set it.
bool UIVTable::Find(const TableItemId& itemId, int& index) const {
  for (int i = 0; i < GetItemsCount(); ++i) {
    if (items[i].entryId.Matches(itemId)) {
      index = i;
      return true;
    }
  }
  return false;
}

TableItemId UIVTable::GetItemId(int index) const {
  if (index < 0 || index >= GetItemsCount()) return {};
  return items[index].entryId;
}

GameObject* UIVTable::GetItemInstance(int index) const {
  if (index < 0 || index >= GetItemsCount()) return nullptr;
  Transform* entry = items[index].entryTransform.get();
  return entry ? entry->gameObject() : nullptr;
}

GameObject* UIVTable::GetItemInstance(const TableItemId& itemId) const {
  int index = -1;
  return Find(itemId, index) ? GetItemInstance(index) : nullptr;
}

void UIVTable::ReplaceItemId(const TableItemId& oldItemId, const TableItemId& newItemId) {
  int index = -1;
  if (Find(oldItemId, index)) items[index].entryId = newItemId;
}

void UIVTable::SwapItemId(const TableItemId& oldItemId, const TableItemId& newItemId) {
  int first = -1;
  int second = -1;
  if (!Find(oldItemId, first) || !Find(newItemId, second)) return;
  std::swap(items[first].entryId, items[second].entryId);
}

float UIVTable::GetScrollY() const { return pivot ? pivot->localPosition().y - topPosition : 0; }

// Takes `y` as given, past the ends too; ScrollToBottom and EnsureItemInBounds work out a fitting
// value first.
void UIVTable::SetScrollY(float y) {
  if (!pivot) Init();
  Transform& container = *pivot;
  TableSpring::Stop(container);
  Vector3 at = container.localPosition();
  at.y = topPosition + y;
  container.SetLocalPosition(at);
  if (y == 0) RepositionAll();
}

void UIVTable::ScrollToBottom() {
  SetScrollY(VTableLayout::BottomScroll(TableY(top), TableY(bottom),
                                        VTableLayout::TotalHeight(Heights())));
}

void UIVTable::EnsureItemInBounds(const TableItemId& itemId) {
  int index = -1;
  if (!Find(itemId, index)) return;
  const std::vector<float> heights = Heights();
  // The markers are converted to container space because the item offsets are measured there.
  // Their values then shift as the container scrolls, so the current scroll is passed along with
  // them.
  const std::optional<float> scroll = VTableLayout::ScrollShowing(
      GetScrollY(), ContainerY(top), ContainerY(bottom), VTableLayout::TopOffset(heights, index),
      VTableLayout::BottomOffset(heights, index));
  if (scroll) SetScrollY(*scroll);
}

void UIVTable::PrintItems() const {
  for (const TableItem& item : items) Debug::Log(item.entryId.ToText());
}

void UIVTable::OnPress(bool pressed) {
  if (!pressed) {
    Release();
    return;
  }
  // Clears what the last drag left behind; a tap without a drag then ends in mode None, and
  // Release leaves the container alone.
  speedY = 0;
  scrollMode = ScrollMode::None;
}

void UIVTable::OnDrag(Vector2 delta) {
  // Only the latest step is kept, so a finger that slows down before letting go flings less.
  speedY = delta.y;
  if (scrollMode == ScrollMode::None) {
    // The first step only picks the direction.
    scrollMode = ScrollMode::Vertical;
    return;
  }
  if (!pivot) return;
  Transform& container = *pivot;
  TableSpring::Stop(container);
  Vector3 at = container.localPosition();
  at.y += delta.y;
  container.SetLocalPosition(at);
}

void UIVTable::Release() {
  if (scrollMode == ScrollMode::Vertical && pivot) {
    Transform& container = *pivot;
    Vector3 at = container.localPosition();
    // The fling is a fraction of the last step: 30 units at a speedCoeff of 0.1 add 3. The spring
    // starts even without a fling, since a list dragged past its ends has to come back.
    at.y = VTableLayout::ClampRelease(at.y + speedY * speedCoeff, TableY(top), TableY(bottom),
                                      VTableLayout::TotalHeight(Heights()));
    TableSpring::Begin(container, at, true);
  }
  scrollMode = ScrollMode::None;
}

std::vector<float> UIVTable::Heights() const {
  std::vector<float> heights;
  heights.reserve(items.size());
  for (const TableItem& item : items) heights.push_back(item.height);
  return heights;
}

void UIVTable::RepositionAll() {
  const std::vector<float> centres = VTableLayout::CentreOffsets(Heights());
  for (int i = 0; i < GetItemsCount(); ++i) {
    if (Transform* entry = items[i].entryTransform.get()) {
      TableSpring::Move(*entry, {0, -centres[i], 0}, true, true);
    }
  }
}

void UIVTable::RepositionStickyItems() {
  if (items.empty() || !pivot) return;
  std::vector<bool> sticky;
  sticky.reserve(items.size());
  for (const TableItem& item : items) sticky.push_back(item.stickToTop);
  const std::vector<float> heights = Heights();
  // The container's y and the top marker's are both in the list's space, while the pinned y that
  // comes back is applied in the container's, where the headers live.
  const VTableLayout::Sticky placed =
      VTableLayout::PlaceSticky(heights, sticky, pivot->localPosition().y, TableY(top));
  if (placed.pinned >= 0) {
    if (Transform* header = items[placed.pinned].entryTransform.get()) {
      Vector3 at = header->localPosition();
      at.y = placed.pinnedLocalY;
      header->SetLocalPosition(at);
    }
  }
  if (placed.next >= 0) {
    if (Transform* header = items[placed.next].entryTransform.get()) {
      // Puts this header back in its normal slot, undoing any offset left from a time when it was
      // pinned.
      header->SetLocalPosition({0, -VTableLayout::CentreOffset(heights, placed.next), 0});
    }
  }
}

float UIVTable::TableY(const Ref<Transform>& marker) const {
  return marker ? transform()->InverseTransformPoint(marker->position()).y : 0;
}

float UIVTable::ContainerY(const Ref<Transform>& marker) const {
  return marker && pivot ? pivot->InverseTransformPoint(marker->position()).y : 0;
}

}  // namespace baseball
