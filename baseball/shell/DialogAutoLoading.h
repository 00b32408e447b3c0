#pragma once
#include <functional>

#include "baseball/foundation/ui/UIDialog.h"

namespace baseball {

// A one-second overlay that then runs its action, once, and closes. Closed earlier (by the back
// key) it runs its cancel action instead, so that whatever was paid for the action is given back.
class DialogAutoLoading : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogAutoLoading";
  std::function<void()> ShowAction;
  std::function<void()> CancelAction;
  float ftime = 0;

  void Setup(std::function<void()> action, std::function<void()> cancel = {});
  void Update() override;
  void Close() override;

 private:
  bool done_ = false;
};

}  // namespace baseball
