#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace sv {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it, its graphic (a check mark) shows while it is on. In a
// group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  static constexpr std::string_view kClassName = "Toggle";
  Ref<Graphic> graphic;
  BoundEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }

  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDestroy() override { SetGroup(nullptr); }
  void OnPointerClick(PointerEventData& data) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace sv
