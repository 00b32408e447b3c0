#pragma once
#include <string>

namespace kits {

// A value that lasts for a while, with the same hooks as a state.
template <typename T>
class Property {
 public:
  virtual ~Property() = default;
  virtual void Execute(T& owner) {}
  virtual void Enter(T& owner) {}
  virtual void Exit(T& owner) {}
  virtual std::string ToString(T& owner) { return {}; }

  void SetValue(float value) { mValue = value; }
  float GetValue() const { return mValue; }
  void SetDuration(float value) { duration = value; }
  float GetDuration() const { return duration; }
  void SetValueAndDuration(float value, float length) {
    mValue = value;
    duration = length;
  }
  void Init() {
    startTime = 0;
    duration = 0;
    mValue = 0;
    active = false;
  }

  float startTime = 0;
  float duration = 0;
  float mValue = 0;
  bool active = false;
};

}  // namespace kits
