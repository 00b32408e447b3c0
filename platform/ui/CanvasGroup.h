#pragma once
#include "platform/core/Component.h"

namespace sv {

// Settings for a whole branch of a canvas: its alpha multiplies into every element below, and
// it can make the selectables below not interactable or let the pointer pass through them.
class CanvasGroup : public Component {
 public:
  static constexpr std::string_view kClassName = "CanvasGroup";
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace sv
