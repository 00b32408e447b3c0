#pragma once
#include "baseball/match/rules/RulesRandom.h"

namespace baseball::testing {

// Every draw gives the same value: 0 makes every chance come true.
class FixedRandom final : public RulesRandom {
 public:
  explicit FixedRandom(float v) : v_(v) {}
  float value() override { return v_; }
  float Range(float a, float b) override { return a + (b - a) * v_; }
  int Range(int a, int b) override { return b <= a ? a : a + static_cast<int>((b - a - 1) * v_); }

 private:
  float v_;
};

}  // namespace baseball::testing
