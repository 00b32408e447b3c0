#pragma once
#include <vector>

#include "baseball/foundation/ui/TableItemId.h"
#include "baseball/foundation/ui/XTableLayout.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {
class UICollider;
class UIScrollBar;
}  // namespace sv

namespace baseball {

class ControlStateController;

// The grid of the baseball screens: columns side by side in a container ("Columns"), each a
// stack of rows, with a selected column and a selected row per column, the selection centred
// on `center`. A touch scrolls across or up and down, the direction fixed by its first
// movement past `touchThreshold`; on release the grid snaps (with a fling) to the item nearest
// the centre and selects it. Optional scroll bars, scroll arrows on either side, and items
// that shrink with their distance from the centre. Items are objects the caller made; nothing
// is pooled.
class UIXTable : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIXTable";
  using ScrollMode = XTableLayout::ScrollMode;
  enum class ColliderManagementType { Standard = 0, SendMessages = 1 };
  using OnSelectionChange = sv::Event<>;

  struct TableRow {
    bool collidersActive = true;
    std::vector<sv::Ref<sv::UICollider>> entryColliders;
    TableItemId entryId;
    sv::Ref<sv::Transform> entryTransform;
  };
  struct TableColumn {
    sv::Ref<sv::Transform> pivot;
    std::vector<TableRow> rows;
    sv::Ref<sv::Transform> scale;
    int selection = 0;
  };

  // When it holds an entry, every added item's hit areas are collected into its row.
  std::vector<int> activeColliderColumns;
  sv::Ref<sv::Transform> center;
  ColliderManagementType colliderManagementType = ColliderManagementType::Standard;
  int ColumnMax = -1;
  int ColumnMin = -1;
  sv::Ref<ControlStateController> leftScrollArrow;
  sv::Ref<ControlStateController> rightScrollArrow;
  int RowMax = -1;
  int RowMin = -1;
  // Vertical scrolling moves every column together, so rows stay aligned.
  bool RowSelection = false;
  bool scaleSelectedItem = false;
  sv::Ref<sv::UIScrollBar> scrollBarX;
  sv::Ref<sv::UIScrollBar> scrollBarY;
  bool scrollX = true;
  bool scrollY = true;
  // A grid beside this one that takes its touches too, so that a table split in two grids
  // (names, figures) scrolls as one and its rows stay side by side.
  sv::Ref<UIXTable> alongside;
  int spacingX = 0;
  // Row j sits at y = j * spacingY; a grid growing downwards uses a negative value.
  int spacingY = 0;
  float speedCoeff = 25;
  // World distance a touch moves before the grid picks its direction (all grids).
  static inline float touchThreshold = 0.2f;
  // When it holds an entry, every repositioning first shows all columns.
  std::vector<int> visibleColumns;
  // Raised when the selection is set or an item is removed.
  OnSelectionChange SelectionChangeEvent;

  int AddColumn();
  // Appends a row to a column and returns its index; -1 (and an error line) for a column
  // outside the grid. Neither repositions nor raises the event: follow with SetSelection.
  int AddItem(sv::GameObject* itemInstance, int column, TableItemId itemId);
  void Clear();
  void RemoveColumn(int col);
  // Forgets the column's rows without destroying them; objects still under the column's
  // containers go with those.
  void RemoveColumnKeepItems(int col);
  void RemoveItem(const TableItemId& itemId);
  void RemoveItem(int col, int row);
  void RemoveSelectedItem();

  // Clamps column and row to the limits and the grid, moves there (springing with `animate`)
  // and raises the event, changed or not.
  void SetSelection(int column, int selection, bool animate);
  int GetSelectedColumn() const { return selectedCol; }
  // The selected column, and its selected row when that column exists.
  void GetSelection(int& column, int& selection) const;
  TableItemId GetSelectedItemId() const;

  bool Find(const TableItemId& itemId, int& col, int& row) const;
  TableItemId GetItemId(int column, int row) const;
  sv::GameObject* GetItemInstance(const TableItemId& itemId) const;
  sv::GameObject* GetItemInstance(int col, int row) const;
  int GetColumnsCount() const { return int(columns.size()); }
  int GetRowCount(int column) const;
  void ReplaceItemId(const TableItemId& itemId, const TableItemId& replacementId);
  void SetVisibleColumns(std::vector<int> columnsShown) {
    visibleColumns = std::move(columnsShown);
  }
  // Shows every column's containers and items, when visible columns are set.
  void UpdateItemState();
  // Switches a row's collected hit areas (or tells the item to, by the message
  // "EnableColliders"); nothing when they already are so.
  void SetCollidersActive(int col, int row, bool active);

  void Start() override { GridStart(); }
  void LateUpdate() override { UpdateScrollBars(); }
  void OnPress(bool pressed) override;
  void OnDrag(sv::Vector2 delta) override;

 private:
  // Hands a touch on to the grid alongside, once (the two may name each other).
  template <class Call>
  void ShareTouch(Call&& call) {
    static bool sharing = false;
    if (!alongside || sharing) return;
    sharing = true;
    call(*alongside);
    sharing = false;
  }
  void GridStart();
  void RepositionAll(bool animate);
  void UpdateScrollBars();
  void Release();
  void ReleaseVertical();
  void ReleaseHorizontal();
  bool HasColumn(int col) const { return col >= 0 && col < GetColumnsCount(); }
  void DestroyColumn(TableColumn& column, bool destroyItems);
  void AfterColumnRemoved();
  // Raised again after a release changed the selection.
  void SelectionMoved();
  static sv::Vector2 TouchWorldPosition();

  std::vector<TableColumn> columns;
  sv::Vector2 firstTouch;
  sv::Vector2 lastTouch;
  sv::Ref<sv::Transform> pivot;
  float pivotX = 0;
  ScrollMode scrollMode = ScrollMode::None;
  int selectedCol = 0;
  float speedX = 0;
  float speedY = 0;
};

}  // namespace baseball
