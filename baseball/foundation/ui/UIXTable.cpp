/*
 * Lays out items in columns, keeps a selected column and a selected row in each, and moves the
 * content so that the selected item comes to the centre marker. The container holds a scale object
 * per column, which holds the column's pivot, which holds the items: sideways scrolling moves the
 * container, vertical scrolling the pivots. A touch runs through OnPress, OnDrag and Release,
 * which picks the nearest row or column and hands it to SetSelection. That clamps it and calls
 * RepositionAll, which derives positions from indices and spacing. UpdateScrollBars reads the
 * current positions back.
 */
#include "baseball/foundation/ui/UIXTable.h"

#include <algorithm>
#include <string>

#include "baseball/foundation/ui/ControlStateController.h"
#include "baseball/foundation/ui/ObjectTree.h"
#include "baseball/foundation/ui/TableSpring.h"
#include "baseball/foundation/ui/UIProximityScale.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIScrollBar.h"

namespace baseball {

using namespace sv;

namespace {

// Puts an object under a parent at a local position, unscaled and unturned.
void PlaceUnder(Transform& child, Transform& parent, const Vector3& local) {
  child.SetParent(&parent, false);
  child.SetLocalPosition(local);
  child.SetLocalScale(Vector3::one());
  child.SetLocalRotation(Quaternion::identity());
}

// `minimum` is a factor for all three axes, and `distance` is in world units because the effect
// compares world positions.
void AddProximityScale(Transform& scaled, float minimum, float distance,
                       UIProximityScale::ProximityAxis axis, const Ref<Transform>& center) {
  auto* effect = scaled.gameObject()->AddComponent<UIProximityScale>();
  effect->maxScale = Vector3::one();
  effect->minScale = Vector3::one() * minimum;
  effect->minScaleDistance = distance;
  effect->proximityAxis = axis;
  effect->proximityObject = center;
}

void DestroyObject(const Ref<Transform>& t) {
  if (t) Object::Destroy(t->gameObject());
}

// Shows or hides a bar's object only when that changes.
void ShowBar(UIScrollBar& bar, const XTableLayout::Bar& state) {
  GameObject& object = *bar.gameObject();
  if (object.activeSelf() != state.shown) object.SetActive(state.shown);
  if (!state.shown) return;
  bar.SetBarSize(state.size);
  bar.SetValue(state.value);
}

// Acts only when the wanted state differs from the current one, so repeated calls do not restart a
// transition.
void ShowArrow(ControlStateController* arrow, bool shown) {
  if (!arrow) return;
  if (shown && arrow->Dismissed()) arrow->BringIn();
  if (!shown && !arrow->Dismissed()) arrow->Dismiss();
}

}  // namespace

void UIXTable::GridStart() {
  if (!center) center = transform();
  // AddColumn can call GridStart as well, so a second run must neither make another container nor
  // overwrite the rest position.
  if (!pivot) {
    Transform* container = GameObject::Create("Columns", transform())->transform();
    container->SetPosition(center->position());
    container->SetLocalScale(Vector3::one());
    container->SetLocalRotation(Quaternion::identity());
    pivot = container;
    // The rest position, with column 0 on the centre marker; horizontal offsets are measured from
    // it.
    pivotX = container->localPosition().x;
  }
  // Both arrows start dismissed; UpdateScrollBars brings in those that are needed.
  if (leftScrollArrow) leftScrollArrow->DismissImmediate();
  if (rightScrollArrow) rightScrollArrow->DismissImmediate();
}

int UIXTable::AddColumn() {
  if (!pivot) GridStart();
  const int k = GetColumnsCount();
  TableColumn column;
  // Two objects per column keep the movements apart: the outer one holds the sideways slot and the
  // proximity scale, the inner one takes the vertical scroll.
  Transform* scale = GameObject::Create("Column " + std::to_string(k) + " Scale")->transform();
  PlaceUnder(*scale, *pivot, {float(k * spacingX), 0, 0});
  if (scaleSelectedItem) {
    AddProximityScale(*scale, 0.4f, 1, UIProximityScale::ProximityAxis::X, center);
  }
  Transform* columnPivot = GameObject::Create("Column " + std::to_string(k))->transform();
  PlaceUnder(*columnPivot, *scale, Vector3::zero());
  column.scale = scale;
  column.pivot = columnPivot;
  columns.push_back(std::move(column));
  return k;
}

int UIXTable::AddItem(GameObject* itemInstance, int column, TableItemId itemId) {
  if (!HasColumn(column)) {
    Debug::LogError(gameObject()->name() + " UIXTable.AddItem wrong column");
    return -1;
  }
  if (!itemInstance) {
    Debug::LogError(gameObject()->name() + " UIXTable.AddItem without an item object");
    return -1;
  }
  TableColumn& target = columns[column];
  const int r = int(target.rows.size());
  TableRow row;
  row.entryId = std::move(itemId);
  row.entryTransform = itemInstance->transform();
  // Collected once, as the item is added. When activeColliderColumns is empty the row's collider
  // list stays empty, and SetCollidersActive finds nothing in it to switch.
  if (!activeColliderColumns.empty()) {
    for (UICollider* c : itemInstance->GetComponentsInChildren<UICollider>()) {
      row.entryColliders.emplace_back(c);
    }
  }
  target.rows.push_back(std::move(row));
  PlaceUnder(*itemInstance->transform(), *target.pivot, {0, float(r * spacingY), 0});
  if (scaleSelectedItem) {
    AddProximityScale(*itemInstance->transform(), 0.5f, 0.2f, UIProximityScale::ProximityAxis::Y,
                      center);
  }
  return r;
}

// Destroys the objects but leaves the column's element in `columns`, which the caller must erase.
void UIXTable::DestroyColumn(TableColumn& column, bool destroyItems) {
  if (destroyItems) {
    for (const TableRow& row : column.rows) DestroyObject(row.entryTransform);
  }
  column.rows.clear();
  DestroyObject(column.pivot);
  DestroyObject(column.scale);
}

void UIXTable::Clear() {
  for (TableColumn& column : columns) DestroyColumn(column, true);
  columns.clear();
  selectedCol = 0;
  if (pivot && center) pivot->SetPosition(center->position());
}

void UIXTable::RemoveColumn(int col) {
  if (!HasColumn(col)) return;
  DestroyColumn(columns[col], true);
  columns.erase(columns.begin() + col);
  AfterColumnRemoved();
  RepositionAll(true);
}

void UIXTable::RemoveColumnKeepItems(int col) {
  if (!HasColumn(col)) return;
  DestroyColumn(columns[col], false);
  columns.erase(columns.begin() + col);
  AfterColumnRemoved();
}

// Steps in only when the selected index has dropped off the end: with three columns and column 2
// selected, removing one leaves two, so column 1 and row 0 are asked for.
void UIXTable::AfterColumnRemoved() {
  if (selectedCol >= GetColumnsCount()) SetSelection(GetColumnsCount() - 1, 0, true);
}

void UIXTable::RemoveItem(const TableItemId& itemId) {
  int col = -1;
  int row = -1;
  if (Find(itemId, col, row)) RemoveItem(col, row);
}

void UIXTable::RemoveItem(int col, int row) {
  if (!HasColumn(col)) return;
  TableColumn& column = columns[col];
  if (row >= 0 && row < int(column.rows.size())) {
    DestroyObject(column.rows[row].entryTransform);
    column.rows.erase(column.rows.begin() + row);
    const int left = int(column.rows.size());
    // Removing row 3 of four leaves three, so the selection goes to row 2; removing row 1 leaves
    // the selection number alone. The lower limit keeps it at 0 in an emptied column.
    if (left <= row) column.selection = std::max(left - 1, 0);
  }
  // Reached for a row out of range too: nothing is removed then, but the event is still raised.
  RepositionAll(true);
  SelectionChangeEvent.Raise();
}

void UIXTable::RemoveSelectedItem() {
  RemoveItem(selectedCol, HasColumn(selectedCol) ? columns[selectedCol].selection : 0);
}

void UIXTable::SetSelection(int column, int selection, bool animate) {
  // The column is settled first because the row limit depends on how many rows that column has.
  selectedCol = XTableLayout::ClampColumn(column, GetColumnsCount(), ColumnMin, ColumnMax);
  if (!columns.empty()) {
    TableColumn& chosen = columns[selectedCol];
    chosen.selection = XTableLayout::ClampRow(selection, int(chosen.rows.size()), RowMin, RowMax);
  }
  RepositionAll(animate);
  // Raised even when the selection comes out unchanged.
  SelectionChangeEvent.Raise();
}

void UIXTable::RepositionAll(bool animate) {
  if (columns.empty()) return;
  UpdateItemState();
  for (int k = 0; k < GetColumnsCount(); ++k) {
    if (Transform* scale = columns[k].scale.get()) {
      TableSpring::Move(*scale, {float(k * spacingX), 0, 0}, animate, true);
    }
  }
  if (Transform* container = pivot.get()) {
    Vector3 at = container->localPosition();
    // Shifts opposite to the selected slot: with spacingX 200 and a rest position of 0, column 2
    // at x 400 needs the container at -400.
    at.x = pivotX - float(selectedCol * spacingX);
    TableSpring::Move(*container, at, animate, false);
  }
  TableColumn& chosen = columns[selectedCol];
  for (int j = 0; j < int(chosen.rows.size()); ++j) {
    if (Transform* entry = chosen.rows[j].entryTransform.get()) {
      TableSpring::Move(*entry, {0, float(j * spacingY), 0}, animate, true);
    }
  }
  Transform* columnPivot = chosen.pivot.get();
  if (animate && columnPivot) {
    Vector3 at = columnPivot->localPosition();
    // A spacingY of -80 puts row 2 at -160, so the pivot goes to 160 and the row lands at 0.
    at.y = -float(chosen.selection * spacingY);
    TableSpring::Begin(*columnPivot, at, false);
  }
}

void UIXTable::GetSelection(int& column, int& selection) const {
  column = selectedCol;
  if (HasColumn(selectedCol)) selection = columns[selectedCol].selection;
}

TableItemId UIXTable::GetSelectedItemId() const {
  return HasColumn(selectedCol) ? GetItemId(selectedCol, columns[selectedCol].selection)
                                : TableItemId();
}

// Searches column by column, so of two equal ids the one in the lower column wins; on a miss `col`
// and `row` stay as the caller set them.
bool UIXTable::Find(const TableItemId& itemId, int& col, int& row) const {
  for (int c = 0; c < GetColumnsCount(); ++c) {
    const std::vector<TableRow>& rows = columns[c].rows;
    for (int r = 0; r < int(rows.size()); ++r) {
      if (rows[r].entryId.Matches(itemId)) {
        col = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}

TableItemId UIXTable::GetItemId(int column, int row) const {
  // GetRowCount gives 0 for a column that does not exist, so this one test covers both indices.
  if (row < 0 || row >= GetRowCount(column)) return {};
  return columns[column].rows[row].entryId;
}

GameObject* UIXTable::GetItemInstance(const TableItemId& itemId) const {
  int col = -1;
  int row = -1;
  return Find(itemId, col, row) ? GetItemInstance(col, row) : nullptr;
}

GameObject* UIXTable::GetItemInstance(int col, int row) const {
  if (row < 0 || row >= GetRowCount(col)) return nullptr;
  Transform* entry = columns[col].rows[row].entryTransform.get();
  return entry ? entry->gameObject() : nullptr;
}

int UIXTable::GetRowCount(int column) const {
  return HasColumn(column) ? int(columns[column].rows.size()) : 0;
}

void UIXTable::ReplaceItemId(const TableItemId& itemId, const TableItemId& replacementId) {
  int col = -1;
  int row = -1;
  if (Find(itemId, col, row)) columns[col].rows[row].entryId = replacementId;
}

void UIXTable::UpdateItemState() {
  if (visibleColumns.empty()) return;
  for (const TableColumn& column : columns) {
    if (column.scale) ObjectTree::SetActive(*column.scale->gameObject(), true);
  }
}

void UIXTable::SetCollidersActive(int col, int row, bool active) {
  if (row < 0 || row >= GetRowCount(col)) return;
  TableRow& entry = columns[col].rows[row];
  if (entry.collidersActive == active) return;
  entry.collidersActive = active;
  if (colliderManagementType == ColliderManagementType::SendMessages) {
    if (entry.entryTransform)
      entry.entryTransform->gameObject()->BroadcastMessage("EnableColliders", active);
    return;
  }
  for (const Ref<UICollider>& c : entry.entryColliders) {
    if (c) c->SetEnabled(active);
  }
}

// Falls back on the last recorded world position when there is no current touch or camera. OnPress
// and OnDrag both use it, so LockDirection compares points in the same space.
Vector2 UIXTable::TouchWorldPosition() {
  const UITouch* touch = UICamera::currentTouch();
  UICamera* camera = UICamera::currentCamera();
  if (touch && camera) return camera->ScreenToWorldPoint(touch->position);
  return UICamera::lastWorldPosition();
}

void UIXTable::OnPress(bool pressed) {
  ShareTouch([&](UIXTable& other) { other.OnPress(pressed); });
  if (!pressed) {
    Release();
    return;
  }
  speedX = 0;
  speedY = 0;
  firstTouch = TouchWorldPosition();
  lastTouch = firstTouch;
}

void UIXTable::OnDrag(Vector2 delta) {
  ShareTouch([&](UIXTable& other) { other.OnDrag(delta); });
  if (columns.empty()) return;
  lastTouch = TouchWorldPosition();
  speedX = delta.x;
  speedY = delta.y;
  switch (scrollMode) {
    case ScrollMode::None:
      // The content stays still until a direction is locked; the touch then keeps that direction
      // until Release.
      scrollMode = XTableLayout::LockDirection(firstTouch, lastTouch, touchThreshold);
      return;
    case ScrollMode::Horizontal:
      if (scrollX && pivot) {
        TableSpring::Stop(*pivot);
        pivot->SetLocalPosition(pivot->localPosition() + Vector3(delta.x, 0, 0));
      }
      return;
    case ScrollMode::Vertical:
      if (!scrollY) return;
      for (int k = 0; k < GetColumnsCount(); ++k) {
        Transform* columnPivot = columns[k].pivot.get();
        if (!columnPivot || (!RowSelection && k != selectedCol)) continue;
        TableSpring::Stop(*columnPivot);
        columnPivot->SetLocalPosition(columnPivot->localPosition() + Vector3(0, delta.y, 0));
      }
      return;
  }
}

void UIXTable::Release() {
  if (columns.empty()) return;
  if (scrollMode == ScrollMode::Vertical && scrollY) {
    // An empty column leaves the touch as it was.
    if (columns[selectedCol].rows.empty()) return;
    ReleaseVertical();
  } else if (scrollMode == ScrollMode::Horizontal && scrollX) {
    ReleaseHorizontal();
  }
  scrollMode = ScrollMode::None;
}

void UIXTable::ReleaseVertical() {
  TableColumn& column = columns[selectedCol];
  std::vector<float> rowYs;
  for (const TableRow& row : column.rows) {
    rowYs.push_back(row.entryTransform ? row.entryTransform->localPosition().y : 0);
  }
  const float pivotY = column.pivot ? column.pivot->localPosition().y : 0;
  // The row is chosen by where the pivot would coast to: a last step of 50 with a speedCoeff of
  // 0.1 adds 5 to its present y.
  const int nearest = XTableLayout::Nearest(rowYs, pivotY + speedY * speedCoeff);
  const int old = column.selection;
  SetSelection(selectedCol, nearest, true);
  // The selection may have been clamped onto another row (or column) than the nearest.
  TableColumn& chosen = columns[selectedCol];
  Transform* chosenRow =
      chosen.rows.empty() ? nullptr : chosen.rows[chosen.selection].entryTransform.get();
  // SetSelection aimed the pivot by index and spacing. This aims it by the row's actual place,
  // ignores the time scale, and with RowSelection takes the other columns along.
  if (chosen.pivot) {
    Vector3 at = chosen.pivot->localPosition();
    at.y = chosenRow ? -chosenRow->localPosition().y : 0;
    for (int k = 0; k < GetColumnsCount(); ++k) {
      Transform* columnPivot = columns[k].pivot.get();
      if (columnPivot && (RowSelection || k == selectedCol))
        TableSpring::Begin(*columnPivot, at, true);
    }
  }
  // SetSelection has already raised the event, so listeners hear it twice for a changed row and
  // once for an unchanged one.
  if (chosen.selection != old) SelectionMoved();
}

void UIXTable::ReleaseHorizontal() {
  std::vector<float> columnXs;
  for (const TableColumn& column : columns) {
    columnXs.push_back(column.scale ? column.scale->localPosition().x : 0);
  }
  const float containerX = pivot ? pivot->localPosition().x : pivotX;
  // With a rest position of 0, a container at -230 and a last step of -50 at 0.1 give -235; at a
  // spacing of 200, column 1 is centred at -200 and column 2 at -400.
  const int nearest = XTableLayout::Nearest(columnXs, containerX - pivotX + speedX * speedCoeff);
  const int old = selectedCol;
  // The row number carries over to the new column, where SetSelection clamps it to the rows there.
  SetSelection(nearest, columns[old].selection, true);
  if (pivot && columns[selectedCol].scale) {
    Vector3 at = pivot->localPosition();
    at.x = pivotX - columns[selectedCol].scale->localPosition().x;
    TableSpring::Begin(*pivot, at, true);
  }
  if (selectedCol != old) SelectionMoved();
}

void UIXTable::SelectionMoved() {
  UpdateItemState();
  SelectionChangeEvent.Raise();
}

void UIXTable::UpdateScrollBars() {
  if (UIScrollBar* bar = scrollBarX.get()) {
    // Uses the container's current position, not its target, so the bar follows drags and springs.
    const float containerX = pivot ? pivot->localPosition().x : pivotX;
    ShowBar(*bar, XTableLayout::HorizontalBar(GetColumnsCount(), ColumnMin, ColumnMax, scrollX,
                                              containerX, pivotX, spacingX));
  }
  UIScrollBar* bar = scrollBarY.get();
  if (bar && !columns.empty()) {
    const TableColumn& column = columns[selectedCol];
    const float pivotY = column.pivot ? column.pivot->localPosition().y : 0;
    ShowBar(*bar, XTableLayout::VerticalBar(int(column.rows.size()), RowMin, RowMax, scrollY,
                                            pivotY, spacingY));
  }
  // The arrows depend on the selected column, so they change when a selection is made, not while
  // the content is dragged.
  ShowArrow(leftScrollArrow.get(), XTableLayout::LeftArrowShown(selectedCol, ColumnMin));
  ShowArrow(rightScrollArrow.get(),
            XTableLayout::RightArrowShown(selectedCol, GetColumnsCount(), ColumnMax));
}

}  // namespace baseball
