/*
 * Links dots and pages both ways: a dot switched on turns the page, and a page change switches its
 * dot on. The exchange ends in the page view, which reports no change for the page it already has.
 */
#include "basketball/arcade/Arcade_PageViewMark.h"

#include "basketball/arcade/Arcade_PageView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace arcade {

void Arcade_PageViewMark::Start() {
  if (toggleGroup && toggle) {
    for (int i = 0; i < count; ++i) {
      sv::Toggle& dot = toggle(*toggleGroup->transform());
      dot.gameObject()->SetActive(true);
      dot.transform()->SetLocalScale({1, 1, 1});
      dot.transform()->SetLocalPosition({0, 0, 0});
      dot.SetGroup(toggleGroup.get());
      dot.onValueChanged.AddListener([this, i](bool on) {
        // Only the dot going on turns the page; one going off is ignored.
        if (on) ShowPage(i);
      });
      toggleList.emplace_back(&dot);
    }
  }
  if (pageView) pageView->OnPageChanged = [this](int index) { OnPageChanged(index); };
  // The view may have turned to its first page before the listener was set.
  OnPageChanged(0);
}

void Arcade_PageViewMark::OnPageChanged(int index) {
  if (index < 0 || index >= static_cast<int>(toggleList.size())) return;
  if (sv::Toggle* dot = toggleList[index].get()) dot->SetIsOn(true);
}

void Arcade_PageViewMark::ShowPage(int index) {
  if (pageView) pageView->SetPage(index);
}

}  // namespace arcade
