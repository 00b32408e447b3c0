#pragma once
#include <functional>

#include "baseball/screen/DialogParts.h"

namespace baseball {

// A three-way batting choice: steal, swing away or bunt. Its buttons make no sound; the back
// key leaves it open.
class DialogBatterChoices : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogBatterChoices";
  std::function<void()> stealAction, hitAction, buntAction;

  void Setup(std::function<void()> steal, std::function<void()> hit, std::function<void()> bunt);
  void StealAction() { Answer(stealAction, false); }
  void HitAction() { Answer(hitAction, false); }
  void BuntAction() { Answer(buntAction, false); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
