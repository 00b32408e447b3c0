#pragma once
#include "baseball/match/EGameStyle.h"

namespace baseball {

// The at-bat driver as the match states reach it: the pitch's shared flags (field play reads
// and sets them too) and the driver's steps that the states call. The match's driver component
// derives from it.
class MatchDriver {
 public:
  EGameStyle gameStyle = EGameStyle::ThrowBall;
  bool showStart = false;       // the start-of-game overlay is up
  bool isStartInThrow = false;  // the user's pitch waits for its release
  bool didHit = false;          // the swing meets the ball
  float fDidHitTime = -1;       // time until the ball reaches the bat; 0 or below: contact
  bool didSwing = false;
  bool isEarly = false;  // a missed swing came before the ball
  bool didBackAway = false;
  bool didHitByPitch = false;
  bool isStealing = false;
  bool isPickOff = false;
  bool isBunting = false;
  bool isHitByPitch = false;
  bool flagWildPitch = false;
  bool flagPassedBall = false;
  // The fielders' report of the ball: -1 when no fielder has it or touches a base with it.
  int iFieldingPlayerWithBall = -1;
  int iBaseTouchedByFielder = -1;
  bool bFielderTouchingBaseWithBall = false;
  // A fielder has caught or fielded the batted ball; the state that reacts clears it.
  bool bBallFieldedOrCaught = false;
  // The fielder muffed the ball.
  bool bBallErrored = false;
  // A play is finishing or an end dialog is pending: the pause dialog stays shut.
  bool isFinish = false;

  virtual ~MatchDriver() = default;

  // A new batter: clears the per-pitch-type flags.
  virtual void InitPitch() = 0;
  // The batter's dialog has a bunt or steal choice to offer.
  virtual bool ShouldShowBatterInfo() = 0;
  // The pitcher's dialog has a pick-off choice to offer.
  virtual bool ShouldShowPitcherInfo() = 0;
  // The start-of-game overlay and the opening camera; showStart holds while it is up.
  virtual void ShowBeginOfGame() = 0;
  virtual void ShowBatterInfo() = 0;
  virtual void ShowPitcherInfo() = 0;
  virtual void ShowChange() = 0;
  // The decisions made before the pitch flies: steal, wild pitch, passed ball, hit batter.
  virtual void BeforeThrowBall() = 0;
  // The computer pitcher chooses and throws.
  virtual void StartPrePitchInHit() = 0;
  // The pitch controls appear for the user.
  virtual void StartPrePitchInThrow() = 0;
  // The computer batter decides on the pitch now close to the plate.
  virtual void HitInThrow() = 0;
  virtual void CatcherCatchBall() = 0;
  virtual bool IsBackAway() = 0;
  virtual bool IsHitByPitch() = 0;
  virtual bool DidHitByPitch() = 0;
  // The test hook's swing.
  virtual void TestHit() = 0;
  virtual bool WasPitchAStrike() const = 0;
  // Runners advance and fielders cover after a wild pitch or passed ball.
  virtual void UpdateStatesAfterWildPitchOrPassedBall() = 0;
  virtual void StartHitByPitch() = 0;

  // The base-running map of a batted ball.
  virtual void ShowBaseRun() = 0;
  // Launches the batted ball and starts the fielders and runners.
  virtual void StartHitBall() = 0;
  // After a play: the same batter, the next one, or the end of the half inning, the game or
  // the tutorial. Requests the next transition at once.
  virtual void HandleHitBallPlayEnd() = 0;
  // The user's choice of sending a runner for an extra base.
  virtual void ShowGoExtraBase() = 0;
  virtual void ShowEndOfInning() = 0;
  // Books the game and opens the box score.
  virtual void ShowEndOfGame() = 0;
};

}  // namespace baseball
