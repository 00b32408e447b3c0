#pragma once
#include <string>

namespace baseball {

// The in-match screen and its scoreboard as the match states reach them.
class MatchScreen {
 public:
  virtual ~MatchScreen() = default;

  // The tutorial's hints before the first pitch of a half inning.
  virtual void ShowWarmUp() = 0;
  virtual void ShowStrikeOpponent() = 0;
  // While the pitch is in the air, a tap on the screen swings.
  virtual void SetInAir(bool inAir) = 0;
  // The tutorial's tap hint; it pauses the match.
  virtual void ShowTapHit() = 0;
  virtual void ShowDialogMidText(const std::string& text) = 0;
  // A caption; style -1 is the plain one.
  virtual void ShowText(const std::string& text, int style) = 0;
  virtual void ShowBallSpeed() = 0;
  virtual void HideSpeedAndBox() = 0;
  virtual void UpdateScoreBoard() = 0;
  // The batting box goes once the ball is hit.
  virtual void HideBattingBox() = 0;
  // The base-running map of a batted ball goes once the play is over.
  virtual void HideBaseRun() = 0;
  // Hides the pitch markers of the last pitch before the next one is set up.
  virtual void Reset() = 0;
  // The tutorial's last panel with its one-time reward.
  virtual void ShowEndOfTutorials() = 0;
};

}  // namespace baseball
