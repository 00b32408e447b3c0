#pragma once
#include <functional>

#include "baseball/foundation/ui/UIDialog.h"

namespace baseball {

// A one-second overlay that then runs its action, once, and closes.
class DialogAutoLoading : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogAutoLoading";
  std::function<void()> ShowAction;
  float ftime = 0;

  void Setup(std::function<void()> action);
  void Update() override;

 private:
  bool done_ = false;
};

}  // namespace baseball
