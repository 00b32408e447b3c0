/*
 * Keeps three things in step: the list of pages, their normalized positions and the target the
 * strip glides to. SetPage chooses the target, Update moves the strip towards it, and a drag
 * suspends Update until its end picks a page through SetPage again. The page template must be
 * given with InitPage or InitGridPage before a layout call or AddGrid, since no page can be made
 * without it.
 */
#include "basketball/arcade/Arcade_PageView.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace arcade {

void Arcade_PageView::Awake() {
  if (!rect) rect = GetComponent<sv::ScrollRect>();
}

void Arcade_PageView::Start() { startTime_ = sv::Time::timeAsDouble(); }

void Arcade_PageView::Update() {
  if (sv::Time::timeAsDouble() - startTime_ < delay || isDrag || pageList.empty() || !rect) return;
  // Each frame covers a share of the distance left, so the glide slows as it nears the page: at 60
  // frames a second and a smooting of 4 the share is about 0.067.
  rect->SetHorizontalNormalizedPosition(
      sv::Mathf::Lerp(horizontal(), targethorizontal, sv::Time::deltaTime() * smooting));
}

float Arcade_PageView::horizontal() const {
  return rect ? rect->horizontalNormalizedPosition() : 0.0f;
}

void Arcade_PageView::SetPage(int index) {
  if (index < 0 || index >= PageCount()) return;
  // Goes before the position is read, because turning to the last page may add one and shift the
  // positions: with two pages, page 1 lies at 1, but once a third is made it lies at 0.5.
  SetPageIndex(index);
  isDrag = false;
  targethorizontal = posList[index];
}

void Arcade_PageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  // Stored before the callback, so a listener that calls SetPage with the same index, as the dots
  // do, is stopped by the test above instead of looping.
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
  if (index != createPage - 1) return;
  if (layoutGridItem) {
    MakeGridPage();
  } else {
    MakePlainPage();
  }
}

void Arcade_PageView::PrePage() { SetPage(currentPageIndex - 1); }
void Arcade_PageView::NextPage() { SetPage(currentPageIndex + 1); }

// The content stretches from the view's left edge over every page, pages left to right.
sv::GameObject* Arcade_PageView::MakePage() {
  if (!defPage || !content) return nullptr;
  sv::GameObject& page = defPage(*content->transform());
  page.SetName("Page" + std::to_string(createPage));
  page.SetActive(true);
  page.transform()->SetLocalScale({1, 1, 1});
  auto& box = sv::RectTransform::Of(page);
  box.SetAnchors({0, 0.5f}, {0, 0.5f});
  // The anchor is the content's left edge, so the offset is to the page's centre: 270 for page 0
  // and 810 for page 1 at a width of 540.
  box.SetAnchoredPosition({pageWidth * (static_cast<float>(createPage) + 0.5f), 0});
  pageList.insert(pageList.begin() + createPage, sv::Ref<sv::GameObject>(&page));
  ++createPage;
  content->SetPivot({0, 0.5f});
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetSizeDelta({pageWidth * static_cast<float>(createPage), content->sizeDelta().y});
  // Each position depends on the number of pages, so the whole list is worked out again: two pages
  // give 0 and 1, three give 0, 0.5 and 1.
  posList.clear();
  // One page has nowhere to go: its position is 0.
  for (int i = 0; i < createPage; ++i) {
    posList.push_back(createPage == 1 ? 0.0f : static_cast<float>(i) / (createPage - 1));
  }
  return &page;
}

void Arcade_PageView::MakeGridPage() {
  // InitGridPage leaves maxPageNum alone; at its default of 0 this returns at once, so a view
  // filled by AddGrid gains no pages by turning.
  if (createPage >= maxPageNum || !MakePage()) return;
  const int cells = row * column;
  // MakePage has already raised createPage, so the second page of six cells takes positions 6 to
  // 11.
  for (int pos = cells * (createPage - 1); pos < cells * createPage && defGrid; ++pos) {
    sv::Transform* page = GetGridParentByPos(pos);
    sv::GameObject& item = defGrid(*page);
    PlaceCell(item, *page, pos);
    gridList.insert(gridList.begin() + std::min<size_t>(pos, gridList.size()),
                    sv::Ref<sv::GameObject>(&item));
    if (CreateItemCall) CreateItemCall(item, pos);
  }
}

void Arcade_PageView::MakePlainPage() {
  if (createPage >= maxPageNum) return;
  sv::GameObject* page = MakePage();
  if (page && CreateItemCall) CreateItemCall(*page, createPage - 1);
}

sv::Transform* Arcade_PageView::GetGridParentByPos(int pos) const {
  const int cells = std::max(row * column, 1);
  const int page = pos / cells;
  if (page < PageCount() && pageList[page]) return pageList[page]->transform();
  return pageList.empty() ? nullptr : pageList.back()->transform();
}

void Arcade_PageView::PlaceCell(sv::GameObject& item, sv::Transform& page, int pos) const {
  const int cells = std::max(row * column, 1);
  const int cell = pos % cells;
  item.SetActive(true);
  item.transform()->SetParent(&page, false);
  item.transform()->SetLocalScale({1, 1, 1});
  // Cells are centred on the page: with 2 rows, 3 columns and the default cell size, position 10
  // is cell 4, in the middle column and lower row, at (0, -95).
  const float x = (static_cast<float>(cell % column) - (column - 1) / 2.0f) * cellSize.x;
  const float y = ((row - 1) / 2.0f - static_cast<float>(cell / column)) * cellSize.y;
  sv::RectTransform::Of(item).SetAnchoredPosition({x, y});
}

void Arcade_PageView::AddGrid(sv::GameObject& cGrid) {
  if (maxPageGridNum <= 0) return;
  const int index = static_cast<int>(gridList.size());
  // Pages fill by maxPageGridNum while cells are placed by row × column, so the two must agree;
  // with more items per page than cells, the extra ones would land on the first cells again.
  if (index % maxPageGridNum == 0) MakePage();
  if (pageList.empty()) return;
  PlaceCell(cGrid, *pageList.back()->transform(), index);
  gridList.emplace_back(&cGrid);
  if (currentPageIndex < 0) SetPage(0);
}

void Arcade_PageView::LayoutGrid(Maker gridItem, int myRow, int myColumn) {
  layoutGridItem = true;
  defGrid = std::move(gridItem);
  row = myRow;
  column = myColumn;
  MakeGridPage();
  MakeGridPage();
}

void Arcade_PageView::LayoutNorPage() {
  MakePlainPage();
  MakePlainPage();
}

void Arcade_PageView::InitPage(Maker defItem, int maxNum) {
  maxPageNum = maxNum;
  defPage = std::move(defItem);
}

void Arcade_PageView::InitGridPage(Maker defItem, int pageGridNum) {
  layoutGridItem = true;
  defPage = std::move(defItem);
  maxPageGridNum = pageGridNum;
}

void Arcade_PageView::OnBeginDrag(sv::PointerEventData&) { isDrag = true; }

void Arcade_PageView::OnEndDrag(sv::PointerEventData&) {
  const float at = horizontal();
  int nearest = 0;
  for (int i = 1; i < PageCount(); ++i) {
    if (std::abs(posList[i] - at) < std::abs(posList[nearest] - at)) nearest = i;
  }
  SetPage(nearest);
}

const sv::MethodTable& Arcade_PageView::Methods() const {
  using M = Arcade_PageView;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>().Add("PrePage", &M::PrePage).Add("NextPage", &M::NextPage);
  return table;
}

}  // namespace arcade
