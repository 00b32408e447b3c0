#pragma once
#include "baseball/foundation/common/EHandedness.h"
#include "baseball/match/EGameStyle.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace baseball {

// The batter's reactions to a pitch coming at him, each a clip of the figures.
enum class BatterReaction { BackAway, HitByPitch };

// Field play as the match states reach it: the fielding director with its ball, batter and
// pitcher.
class MatchField {
 public:
  virtual ~MatchField() = default;

  // Places the figures for the coming pitch.
  virtual void Init(EGameStyle style) = 0;
  // The match ball's position in field coordinates.
  virtual sv::Vector3 BallPosition() const = 0;
  virtual void SetBallTrailRender(bool on) = 0;
  virtual EHandedness BatterHandedness() const = 0;
  virtual void CrossfadeBatter(BatterReaction reaction, float seconds) = 0;
  // The pitch's target on the strike-box grid: (horizontal, vertical), the zone 1..3 on both.
  virtual sv::Vector2 PitchTarget() const = 0;
  virtual void StartBaserunnerOnSteal(bool safe) = 0;
  virtual void HaveCatcherThrowBallOnStealAttempt() = 0;
  virtual void StartBaserunnersAfterStrikeout() = 0;
  virtual void StartBaserunnersAfterWalk(bool waitForBatter, float batterDelay) = 0;

  // The batted ball has come down (on the ground or in a glove).
  virtual bool BallHasLanded() const = 0;
  virtual bool IsLandingPositionFair() const = 0;
  virtual void LetRunnersKnowThatHitBallWasCaughtOnTheFly() = 0;
  virtual void LetRunnersKnowThatHitBallLanded() = 0;
  virtual void StopAllFieldersImmediately() = 0;
  virtual void RestartFieldersAfteError(int iFielder) = 0;
  // The infielder with the ball throws to a base.
  virtual void StartFieldersAfterGrounderFielded(int iFielder) = 0;
  // The next throw after a fielder touched a base with the ball.
  virtual void RestartFieldersWhenBallAtBase(int iBase, int iFielder) = 0;
  // The defending player throws to the base (0 home); nothing when there is no such player.
  virtual void ThrowBallToBaseAfterDelay(int iFielder, int iBase, float fThrowSpeed,
                                         float fThrowDelay, bool bForceBad) = 0;
  // The batter has finished running (a home run's trot).
  virtual bool IsBatterRunningOver() const = 0;
  // The batting side in the first kit, the fielders in the second.
  virtual void TransitionClothes(int battingKit, int fieldingKit) = 0;
};

}  // namespace baseball
