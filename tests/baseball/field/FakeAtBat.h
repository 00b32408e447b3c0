#pragma once
#include "baseball/match/rules/AtBatDriver.h"

namespace baseball::testing {

// The at-bat driver's flags as field play reads them, set by the test.
class FakeAtBat final : public AtBatDriver {
 public:
  EGameStyle style = EGameStyle::HitBall;
  bool bunting = false, stealing = false;

  EGameStyle gameStyle() const override { return style; }
  bool isBunting() const override { return bunting; }
  bool isStealing() const override { return stealing; }
  void StartHitAndRun() override {}
  bool WasPitchAStrike() const override { return false; }
  void MarkStrikePitch(EPitchType) override {}
};

}  // namespace baseball::testing
