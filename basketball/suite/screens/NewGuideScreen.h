#pragma once

namespace suite {

// The tutorial's controller template: the controller and its guide layer, tap layer, ball
// marks, reward and skip dialogs, built onto the court's screen when the court makes it.
class NewGuideScreen {
 public:
  static constexpr const char* kTemplate = "NewGuideController";

  static void Register();
};

}  // namespace suite
