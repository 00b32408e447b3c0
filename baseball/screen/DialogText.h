#pragma once
#include <functional>
#include <string>
#include <vector>

#include "baseball/screen/DialogParts.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// A caption of the match (a home run, a strikeout, a hit): the first line large, up to three
// more below it on a background that grows with them; it comes in and goes out by itself.
class DialogText : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogText";
  sv::Ref<sv::UILabel> label, labelSp;
  sv::Ref<sv::UISprite> sprite;
  std::vector<sv::Ref<sv::GameObject>> particle;

  // particleIndex picks the one effect shown (-1 none); dismiss runs once it has come in.
  void Setup(const std::string& str, int particleIndex,
             std::function<void(ControlStateController&)> dismiss);
};

// The short word after a ring tap: one of three pictures.
class DialogMidText : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogMidText";
  sv::Ref<sv::GameObject> late, great, early;

  void Setup(const std::string& str, std::function<void(ControlStateController&)> dismiss);
};

// Subscribes the opener's dismiss to the dialog's controller.
void DismissOnArrival(UIDialog& dialog, std::function<void(ControlStateController&)> dismiss);

}  // namespace baseball
