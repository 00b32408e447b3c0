#pragma once

namespace baseball {

// Told which numbered button was clicked (the in-match screen routes its buttons so).
class OnButtonClickListener {
 public:
  virtual ~OnButtonClickListener() = default;
  virtual void OnButtonClick(int buttonId) = 0;
};

}  // namespace baseball
