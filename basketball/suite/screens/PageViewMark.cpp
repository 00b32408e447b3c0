/*
 * Makes the toggles for a paged view and follows its page changes. Start creates them, subscribes
 * and lights the first; ShowPage goes the other way and turns the view to a page.
 */
#include "basketball/suite/screens/PageViewMark.h"

#include "basketball/suite/screens/PageView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace suite {

void PageViewMark::Start() {
  for (int i = 0; i < count; ++i) CreateToggle();
  if (pageView) pageView->OnPageChanged.Subscribe(this, [this](int index) { OnScrollPageChanged(index); });
  // The view starts at page 0 and raises its event only on a change, so the first dot is set here.
  OnScrollPageChanged(0);
}

void PageViewMark::OnDestroy() {
  if (pageView) pageView->OnPageChanged.Unsubscribe(this);
}

void PageViewMark::CreateToggle() {
  sv::Transform* parent = toggleGroup ? toggleGroup->transform() : transform();
  sv::GameObject* made = sv::Templates::Instantiate(toggleTemplate, parent);
  auto* toggle = made ? made->GetComponent<sv::Toggle>() : nullptr;
  // A template that yields no toggle adds no dot, so toggleList can be shorter than count;
  // OnScrollPageChanged ignores an index past its end.
  if (!toggle) return;
  made->SetActive(true);
  toggle->SetGroup(toggleGroup.get());
  made->transform()->SetLocalScale(sv::Vector3::one());
  made->transform()->SetLocalPosition({});
  toggleList.emplace_back(toggle);
}

void PageViewMark::OnScrollPageChanged(int index) {
  if (index < 0 || index >= static_cast<int>(toggleList.size()) || !toggleList[index]) return;
  toggleList[index]->SetIsOn(true);
}

void PageViewMark::ShowPage(int index) {
  if (pageView && !pageView->GetPageList().empty()) pageView->SetPage(index, false);
}

}  // namespace suite
