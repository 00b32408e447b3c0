#pragma once
#include <string>
#include <vector>

#include "baseball/foundation/common/EPitchType.h"

namespace baseball {

struct PlayerData;

// The pitch as the screen shows it once it has crossed the plate.
struct PitchShown {
  std::string name;
  int speed = 0;
  float targetX = 2;  // where it crossed the zone, in box units (2 the middle)
  float targetY = 2;
};

// What the in-match screen asks of the match's at-bat driver: the user's pitch, swing, pick-off
// and pause, and what it shows of the pitch.
class ScreenDriver {
 public:
  virtual ~ScreenDriver() = default;
  // A play, a half inning or the game is finishing: no pause then.
  virtual bool IsFinish() const = 0;
  virtual bool UserBats() const = 0;
  // The game's opening overlay is up; a tap on the screen ends it.
  virtual bool ShowStart() const = 0;
  virtual void EndBeginOfGame() = 0;
  // The current pitcher's pitch types, in order.
  virtual std::vector<EPitchType> PitchTypes() const = 0;
  virtual void ChoosePitch(EPitchType type) = 0;
  virtual EPitchType ChosenPitch() const = 0;
  // The ring's timing value of the user's pitch (0.48..0.6 is a good release).
  virtual void SetThrowOffset(float timing) = 0;
  // The user's pitch is released at the aim (box units).
  virtual void StartThrowPitchInThrow(float targetX, float targetY) = 0;
  virtual void Hit() = 0;
  virtual void StartPickOff() = 0;
  virtual void ShowPause() = 0;
  virtual PitchShown LastPitch() const = 0;
  // The batter at the plate (the home-run panel shows him); none when unknown.
  virtual const PlayerData* CurrentBatter() const { return nullptr; }

  // The tutorial hints' buttons. The warm-up stands for the first batter's card and the
  // strike-opponent hint for the first pitcher's card: each lets the pitch come. The tap hint
  // swings, the bat-and-ball hint leads to the strike-zone hint, and the last panel's button
  // leaves the tutorial.
  virtual void DismissBatterPopup() {}
  virtual void PitcherThrowBall() {}
  virtual void TutorialsHit() {}
  virtual void TutorialsBall() {}
  virtual void TutorialsStrikeZone() {}
  virtual void TutorialsEnd() {}
};

}  // namespace baseball
