#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace sv {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace sv

namespace arcade {

// Pages side by side in the content of a horizontal scroll rectangle on the same object: a
// finger drags them, and once released they glide to the page nearest where the drag left
// them; the page buttons glide there too. Positions are the scroll rectangle's normalized
// ones: 0 shows the first page, 1 the last.
//
// Pages come from the page template. In grid mode a page holds `row` × `column` cells, laid
// out left to right and top down: items added with AddGrid fill them (a page made whenever
// one is full), and a grid page made on demand fills its cells from the grid template. Turning
// to the last page made so far makes one more, up to `maxPageNum` pages; `CreateItemCall`
// hears of each cell or plain page so made.
class Arcade_PageView : public sv::Component, public sv::BeginDragHandler, public sv::EndDragHandler {
 public:
  static constexpr std::string_view kClassName = "Arcade_PageView";
  // Makes an empty page or grid item under the parent.
  using Maker = std::function<sv::GameObject&(sv::Transform&)>;

  sv::Ref<sv::ScrollRect> rect;
  sv::Ref<sv::RectTransform> content;
  float pageWidth = 540;
  sv::Vector2 cellSize{160, 190};
  int currentPageIndex = -1;
  float targethorizontal = 0;
  bool isDrag = false;
  float delay = 0.5f;
  float smooting = 4;
  int maxPageNum = 0;
  Maker defPage;
  int createPage = 0;
  int maxPageGridNum = 6;
  Maker defGrid;
  int row = 2;
  int column = 3;
  bool layoutGridItem = false;
  std::vector<sv::Ref<sv::GameObject>> gridList;
  std::vector<sv::Ref<sv::GameObject>> pageList;
  std::vector<float> posList;
  std::function<void(int)> OnPageChanged;
  std::function<void(sv::GameObject&, int)> CreateItemCall;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetPage(int index);
  void PrePage();
  void NextPage();
  // Puts the item in the next free cell, making a page when the last one is full.
  void AddGrid(sv::GameObject& cGrid);
  // The page of cell `pos`; the last page made when that one is not made yet.
  sv::Transform* GetGridParentByPos(int pos) const;
  void LayoutGrid(Maker gridItem, int myRow, int myColumn);
  void LayoutNorPage();
  void InitPage(Maker defItem, int maxNum);
  void InitGridPage(Maker defItem, int pageGridNum);
  void OnBeginDrag(sv::PointerEventData& data) override;
  // Settles on the page nearest the strip's position (the lower one on a tie).
  void OnEndDrag(sv::PointerEventData& data) override;
  int PageCount() const { return static_cast<int>(pageList.size()); }
  // Where the strip is now.
  float horizontal() const;

  const sv::MethodTable& Methods() const override;

 private:
  void SetPageIndex(int index);
  // A page from the template (none without one).
  sv::GameObject* MakePage();
  void MakeGridPage();
  void MakePlainPage();
  // Parents the item to `page` in the cell of `pos`.
  void PlaceCell(sv::GameObject& item, sv::Transform& page, int pos) const;
  double startTime_ = 0;
};

}  // namespace arcade
