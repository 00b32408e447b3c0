#pragma once
#include <functional>
#include <string>

#include "baseball/foundation/ui/UIDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// A label or object of a dialog's template may be missing; it is then skipped.
void SetLabel(const sv::Ref<sv::UILabel>& label, const std::string& text);
void SetShown(const sv::Ref<sv::GameObject>& object, bool shown);
void PlayClick();

// A dialog whose buttons each report one choice: the click sound (unless asked not to), the
// choice's callback when it has one, then Close. It answers once: a tap on a button while the
// dialog is closing (its dismiss still playing) does nothing.
class ChoiceDialog : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "ChoiceDialog";

 protected:
  void Answer(const std::function<void()>& action, bool sound = true);
  // True the first time only: the answer this dialog gives, taken.
  bool TakeAnswer();

 private:
  bool answered_ = false;
};

}  // namespace baseball
