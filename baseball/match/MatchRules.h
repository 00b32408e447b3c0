#pragma once
#include "baseball/foundation/common/EHitResult.h"

namespace baseball {

// The rules engine as the match states reach it.
class MatchRules {
 public:
  virtual ~MatchRules() = default;

  // The result of the pitch or play in progress; None until one is decided.
  virtual EHitResult CurrentHitResult() const = 0;
  virtual void ForceHitResultToStrikeout() = 0;
  virtual void ForceHitResultToWalk() = 0;
  // Clears what the last batted ball left for the fielders: the pop-up and pulled-ball flags.
  virtual void ClearBattedBallFlags() = 0;
};

}  // namespace baseball
