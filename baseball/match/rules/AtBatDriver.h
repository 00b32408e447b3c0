#pragma once
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/match/EGameStyle.h"

namespace baseball {

// What the rules engine reads and sets of the at-bat driver's pitch flags. The match's driver
// implements it; the whole-game simulation has its own.
class AtBatDriver {
 public:
  virtual EGameStyle gameStyle() const = 0;
  virtual bool isBunting() const = 0;
  // The runner was going when the pitch was thrown.
  virtual bool isStealing() const = 0;
  // A contact turned the steal into a hit and run: the steal is off, the hit and run on.
  virtual void StartHitAndRun() = 0;
  // The pitch just thrown was a strike.
  virtual bool WasPitchAStrike() const = 0;
  // Notes that this pitch type was thrown for a strike to the current batter.
  virtual void MarkStrikePitch(EPitchType pitch) = 0;

 protected:
  ~AtBatDriver() = default;
};

}  // namespace baseball
