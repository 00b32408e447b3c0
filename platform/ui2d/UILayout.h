#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace sv {

// Base of the layouts that place their children (grid, table). A layout places them when it
// starts, in the next update after `repositionNow` is set, and on `Reposition`.
class UILayout : public Component {
 public:
  static constexpr std::string_view kClassName = "UILayout";
  // Children that are switched off take no place.
  bool hideInactive = true;
  bool repositionNow = false;
  // For custom sorting: whether a goes before b.
  std::function<bool(const Transform* a, const Transform* b)> onCustomSort;
  Event<> onReposition;

  virtual void Reposition() = 0;
  void Start() override { Reposition(); }
  void Update() override;

 protected:
  // The children that take a place, in hierarchy order.
  std::vector<Transform*> Children() const;
  static void SortByName(std::vector<Transform*>& list);
  void SortCustom(std::vector<Transform*>& list) const;
};

}  // namespace sv
