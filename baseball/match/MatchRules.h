#pragma once
#include <string>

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
  // The same batter stays at the plate: no outcome yet, or a foul.
  virtual bool IsHitResult() const = 0;

  // A grounder's first landing next to home plate: called foul though fair, or fair though foul.
  virtual bool ShouldWeOverrideAFairLandingSpotOnAGrounder() const = 0;
  virtual bool ShouldWeOverrideAFoulLandingSpotOnAGrounder() const = 0;
  virtual void ForceHitResultToFoul() = 0;
  // The play is over once an infielder has the ball, or once a fielder holds it on a base.
  virtual bool IsPlayOverHitFieldedInInfield() const = 0;
  virtual bool IsPlayOverWhenBallAtBase(int iBase) const = 0;
  // Books bases, outs, runs, the count and the statistics of the play.
  virtual void UpdateGameStatusAtEndOfPlay() = 0;
  virtual std::string DetermineHitResultStringToShow() const = 0;
  virtual bool ShouldUserGetChoiceForExtraBase(bool bDidRunsScore) const = 0;
  // The fielding team's pitcher is credited with the half inning.
  virtual void CreditTeamPitcherWithInningPitchedForFatigueComputation() = 0;
};

}  // namespace baseball
