#pragma once
#include <functional>

#include "baseball/foundation/root/BackKeyDialog.h"
#include "baseball/foundation/ui/ControlStateController.h"
#include "platform/core/Ref.h"

namespace baseball {

// Base of every baseball dialog. Its opener creates it from its template (it goes on the
// back-key stack as it wakes), places it, calls its own Setup, may set OnClose, then calls
// Show. Close dismisses it; once the dismiss has finished the dialog leaves the back-key
// stack, runs OnClose once and is destroyed.
class UIDialog : public BackKeyDialog {
 public:
  static constexpr std::string_view kClassName = "UIDialog";
  // The dialog's state controller; when empty, the one on the dialog's object. May stay empty:
  // the dialog then shows by activating its objects and closes at once.
  sv::Ref<ControlStateController> controller;
  std::function<void()> OnClose;

  void Awake() override;
  void OnDestroy() override;
  virtual void Show();
  void Close() override;

 private:
  // The finishing steps, subscribed to the controller's OnDismissComplete.
  void OnDismissFinished();

  bool finished_ = false;
};

}  // namespace baseball
