#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace sv

namespace arcade {

class Arcade_PageView;

// The dots under a page view, one toggle per page in one group: the dot of the page shown is
// on, and a tap on a dot turns to its page. A page beyond the dots switches none.
class Arcade_PageViewMark : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_PageViewMark";

  sv::Ref<sv::ToggleGroup> toggleGroup;
  // Makes an empty dot under the given parent (the toggle template).
  std::function<sv::Toggle&(sv::Transform&)> toggle;
  sv::Ref<Arcade_PageView> pageView;
  int count = 1;
  std::vector<sv::Ref<sv::Toggle>> toggleList;

  void Start() override;
  void ShowPage(int index);

 private:
  void OnPageChanged(int index);
};

}  // namespace arcade
