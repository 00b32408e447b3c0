#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Toggle;
class ToggleGroup;
}  // namespace sv

namespace suite {

class PageView;

// The dots under a paged view, one toggle a page; the dot of the page shown is on.
class PageViewMark : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PageViewMark";

  sv::Ref<sv::ToggleGroup> toggleGroup;
  std::string toggleTemplate;
  sv::Ref<PageView> pageView;
  int count = 0;
  std::vector<sv::Ref<sv::Toggle>> toggleList;

  void Start() override;
  void OnDestroy() override;
  void OnScrollPageChanged(int index);
  void ShowPage(int index);
  void CreateToggle();
};

}  // namespace suite
