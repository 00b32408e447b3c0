#pragma once

namespace baseball {

// Told when a numbered button goes down and comes up again.
class OnButtonPressListener {
 public:
  virtual ~OnButtonPressListener() = default;
  virtual void OnButtonPressDown(int buttonId) = 0;
  virtual void OnButtonPressUp(int buttonId) = 0;
};

}  // namespace baseball
