#pragma once
#include "platform/ui/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace sv {

// A selectable that runs its click event when pressed and released on it while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  static constexpr std::string_view kClassName = "Button";
  BoundEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace sv
