#pragma once

namespace baseball {

class Ball;
class BaseballSim;
class FieldingManager;

// What the match states do while a batted ball is in play, for the scenes and tests that play
// one through the fielding director without them: tell the runners of a catch on the fly or a
// landing, send a grounder fielded in the infield to a base, go on from a base the play is not
// over at, and restart the fielders after an error. Step it once a frame.
class PlayFollower {
 public:
  // A new play: nothing told yet.
  void Begin();
  void Step(FieldingManager& director, const BaseballSim& rules, const Ball& ball);
  // The base at which a fielder with the ball ended the play, or -1.
  int overAtBase() const { return overAtBase_; }

 private:
  bool toldCaught_ = false;
  bool toldLanded_ = false;
  bool sentToBase_ = false;
  int lastBase_ = -1;
  int overAtBase_ = -1;
};

}  // namespace baseball
