#include "basketball/arcade/Arcade_PageView.h"

#include <cmath>
#include <string>

#include "hub/CanvasKit.h"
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
  rect->SetHorizontalNormalizedPosition(
      sv::Mathf::Lerp(horizontal(), targethorizontal, sv::Time::deltaTime() * smooting));
}

float Arcade_PageView::horizontal() const {
  return rect ? rect->horizontalNormalizedPosition() : 0.0f;
}

// The content stretches from the view's left edge over every page, pages left to right.
void Arcade_PageView::MakePage() {
  const int page = PageCount();
  auto& made = hub::CanvasKit::Box("Page" + std::to_string(page), *content->transform(),
                                   {pageWidth, cellSize.y * static_cast<float>(row)});
  made.SetAnchors({0, 0.5f}, {0, 0.5f});
  made.SetAnchoredPosition({pageWidth * (static_cast<float>(page) + 0.5f), 0});
  pageList.emplace_back(made.gameObject());
  content->SetPivot({0, 0.5f});
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetSizeDelta({pageWidth * static_cast<float>(PageCount()), content->sizeDelta().y});
  posList.clear();
  // One page has nowhere to go: its position is 0.
  for (int i = 0; i < PageCount(); ++i) {
    posList.push_back(PageCount() == 1 ? 0.0f : static_cast<float>(i) / (PageCount() - 1));
  }
}

void Arcade_PageView::AddGrid(sv::GameObject& grid) {
  if (!content) return;
  const int perPage = row * column;
  const int page = grids_ / perPage;
  if (page >= PageCount()) MakePage();
  const int cell = grids_ % perPage;
  const float x = (static_cast<float>(cell % column) - (column - 1) / 2.0f) * cellSize.x;
  const float y = ((row - 1) / 2.0f - static_cast<float>(cell / column)) * cellSize.y;
  grid.transform()->SetParent(pageList[page]->transform(), false);
  sv::RectTransform::Of(grid).SetAnchoredPosition({x, y});
  ++grids_;
  if (currentPageIndex < 0) SetPage(0);
}

void Arcade_PageView::SetPage(int index) {
  if (index < 0 || index >= PageCount()) return;
  isDrag = false;
  targethorizontal = posList[index];
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

void Arcade_PageView::PrePage() { SetPage(currentPageIndex - 1); }
void Arcade_PageView::NextPage() { SetPage(currentPageIndex + 1); }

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
