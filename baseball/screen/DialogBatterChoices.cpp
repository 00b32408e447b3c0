/*
 * Keeps the three callbacks and lists the button methods by name; ChoiceDialog's Answer does the
 * rest.
 */
#include "baseball/screen/DialogBatterChoices.h"

namespace baseball {

// A callback may be empty: Answer then skips the call but still closes the dialog.
void DialogBatterChoices::Setup(std::function<void()> steal, std::function<void()> hit,
                                std::function<void()> bunt) {
  stealAction = std::move(steal);
  hitAction = std::move(hit);
  buntAction = std::move(bunt);
}

const sv::MethodTable& DialogBatterChoices::Methods() const {
  // Built once, on the first call, and shared by all dialogs of this class.
  static const sv::MethodTable table = sv::MethodTable::Of<DialogBatterChoices>()
                                           .Add("StealAction", &DialogBatterChoices::StealAction)
                                           .Add("HitAction", &DialogBatterChoices::HitAction)
                                           .Add("BuntAction", &DialogBatterChoices::BuntAction);
  return table;
}

}  // namespace baseball
