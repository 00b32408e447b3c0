#pragma once
#include "baseball/foundation/common/MatchPlayView.h"
#include "baseball/match/rules/AtBatDriver.h"

namespace baseball {

class GameplayManager;

// The at-bat driver's pitch flags as the rules engine, the pitcher and the camera read them, and
// the running match as the level and daily tasks read it. Kept apart from the driver, whose own
// fields carry the same names.
class GameplayAtBat final : public AtBatDriver, public MatchPlayView {
 public:
  explicit GameplayAtBat(GameplayManager& owner) : owner_(owner) {}

  EGameStyle gameStyle() const override;
  bool isBunting() const override;
  bool isStealing() const override;
  void StartHitAndRun() override;
  bool WasPitchAStrike() const override;
  void MarkStrikePitch(EPitchType pitch) override;
  bool IsUserBatting() const override;
  int StrikePitchTypeCount() const override;

 private:
  GameplayManager& owner_;
};

}  // namespace baseball
