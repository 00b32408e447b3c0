#pragma once
#include "platform/core/Ref.h"

namespace baseball {

class Ball;
class Batter;

// The play's blackboard between the figures and the match. The fielding director puts the
// scene's ball and batter on it, and the figures write what they did with the ball for the
// match states to read: who holds it, whether a catch or pick-up finished, whether it was
// erred, and which base a fielder with the ball stands on.
class PlayBoard {
 public:
  // The scene's ball (what a figure facing the ball turns to) and the batter at the plate (who
  // drops his bat when he walks off); either may be absent.
  static inline sv::Ref<Ball> ball;
  static inline sv::Ref<Batter> batter;

  // A fielder's catch or pick-up of the batted ball has finished (cleared by a fielder who
  // catches a throw at a base).
  static inline bool bBallFieldedOrCaught = false;
  static inline bool bBallErrored = false;
  // A fielder holding the ball stands on base iBaseTouchedByFielder (1 to 4).
  static inline bool bFielderTouchingBaseWithBall = false;
  static inline int iBaseTouchedByFielder = -1;
  // The defending-list index of the fielder who last caught, picked up or erred the ball.
  static inline int iFieldingPlayerWithBall = -1;

  // A steal under way at contact made the play a hit and run (set by the at-bat driver): the
  // fielded grounder goes to first.
  static inline bool isHitAndRun = false;

  // The start of a pitch: nobody has the ball, no play flag is up. The ball and batter stay.
  static void ResetPlay();
};

}  // namespace baseball
