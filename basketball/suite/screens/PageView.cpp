/*
 * Keeps a row of cards on a scroll view and decides which one is current. Drags, PrePage, NextPage
 * and outside callers turn pages through SetPage, which records the page, sets the scroll target
 * and rescales the cards, while Update does the gliding. Pages must be added before SetPage can do
 * anything, because it checks the index against the positions computed in CreatePageWithList.
 */
#include "basketball/suite/screens/PageView.h"

#include "basketball/suite/data/GameSoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"

namespace suite {

void PageView::Start() {
  rect = GetComponent<sv::ScrollRect>();
  startime = sv::Time::time();
}

// Looked up on demand as well, so a drag or SetPage arriving before Start still finds the scroll
// view.
sv::ScrollRect* PageView::View() {
  if (!rect) rect = GetComponent<sv::ScrollRect>();
  return rect.get();
}

void PageView::Update() {
  if (sv::Time::time() - startime < delay || isDrag || posList.empty()) return;
  sv::ScrollRect* view = View();
  if (!view) return;
  const float now = view->horizontalNormalizedPosition();
  // Each frame closes a share of the gap that is left: with smooting 4 and a 0.025 s frame, a
  // tenth, so the glide slows as it nears the target.
  view->SetHorizontalNormalizedPosition(sv::Mathf::Lerp(now, targethorizontal, sv::Time::deltaTime() * smooting));
}

void PageView::OnBeginDrag(sv::PointerEventData&) {
  isDrag = true;
  if (sv::ScrollRect* view = View()) _beginPos = view->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(sv::PointerEventData&) {
  sv::ScrollRect* view = View();
  const float delta = (view ? view->horizontalNormalizedPosition() : _beginPos) - _beginPos;
  if (delta > kDragThreshold) {
    if (currentPageIndex + 1 <= createPage - 1) SetPage(currentPageIndex + 1, false);
  } else if (delta < -kDragThreshold) {
    if (currentPageIndex - 1 >= 0) SetPage(currentPageIndex - 1, false);
  } else {
    SetPage(currentPageIndex, false);
  }
}

void PageView::InitPageWithList(const std::vector<sv::GameObject*>& pages) {
  maxPageNum = static_cast<int>(pages.size());
  CreatePageWithList(pages);
}

void PageView::CreatePageWithList(const std::vector<sv::GameObject*>& pages) {
  for (sv::GameObject* page : pages) {
    if (!page) continue;
    page->SetActive(true);
    sv::Transform& t = *page->transform();
    if (content) t.SetParent(content.get(), false);
    t.SetLocalScale({scale, scale, scale});
    t.SetLocalPosition({0, 0, 0});
    pageList.insert(pageList.begin() + createPage, page);
    ++createPage;
    // Normalized positions run from 0 to 1 and are rebuilt with each added card: five cards give
    // 0, 0.25, 0.5, 0.75 and 1.
    posList.clear();
    // A single page sits at 0 (not 0/0).
    for (int i = 0; i < createPage; ++i) {
      posList.push_back(createPage > 1 ? static_cast<float>(i) / static_cast<float>(createPage - 1) : 0.0f);
    }
  }
}

void PageView::SetPage(int index, bool jump) {
  if (pageList.empty() || index < 0 || index >= static_cast<int>(posList.size())) return;
  // Raises OnPageChanged before the new target is set, so a listener sees the new currentPage()
  // but the old target().
  SetPageIndex(index);
  targethorizontal = posList[index];
  // After a jump the flag stays set and holds back Update's glide until a SetPage without jump
  // clears it.
  isDrag = jump;
  for (int i = 0; i < static_cast<int>(pageList.size()); ++i) {
    if (pageList[i]) sv::Tweens::Scale(*pageList[i]->transform(), i == index ? 1.0f : scale, kScaleSeconds);
  }
  if (jump) {
    if (sv::ScrollRect* view = View()) view->SetHorizontalNormalizedPosition(targethorizontal);
  }
}

void PageView::SetPageIndex(int index) {
  // Choosing the current page again makes no sound and raises no event, though SetPage still
  // retargets and rescales.
  if (index == currentPageIndex) return;
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlaySlide();
  currentPageIndex = index;
  OnPageChanged.Raise(index);
}

void PageView::PrePage() {
  if (currentPageIndex - 1 >= 0) SetPage(currentPageIndex - 1, false);
}

void PageView::NextPage() {
  if (currentPageIndex + 1 <= createPage - 1) SetPage(currentPageIndex + 1, false);
}

const sv::MethodTable& PageView::Methods() const {
  using M = PageView;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("PrePage", &M::PrePage).Add("NextPage", &M::NextPage);
  return table;
}

}  // namespace suite
