#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, exactly one once any
// toggle is in it (the first one, if none is on when the group starts).
class ToggleGroup : public Component {
 public:
  static constexpr std::string_view kClassName = "ToggleGroup";
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  void Start() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify);
  std::vector<Toggle*> Members() const;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace sv
