#pragma once
#include <string>
#include <string_view>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/match/driver/GameplayManager.h"
#include "baseball/match/screen/UIPlaying.h"
#include "platform/core/GameObject.h"

namespace baseball::testing {

// Plays the user's side of a match through the screen's own controls: it ends the opening with
// a tap, answers every dialog with its play button, picks the first pitch, aims at the middle
// of the zone and stops the ring in its good window, and swings when the pitch is `lead`
// seconds from the plate. It stops at the game-end dialog.
class MatchPlayer {
 public:
  float lead = 0.21f;
  int swings = 0, pitches = 0;
  bool gameOver = false;

  void Act(UIPlaying& screen, GameplayManager& driver) {
    if (AnswerDialog()) return;
    if (driver.showStart) {
      screen.OnButtonClick(0);
    } else if (driver.UserBats()) {
      Bat(screen, driver);
    } else {
      Pitch(screen, driver);
    }
  }

 private:
  static UIDialog* TopDialog() {
    const auto& stack = BackKeyManager::Instance()->Stack();
    if (stack.empty() || !stack.back()._obj) return nullptr;
    return stack.back()._obj->GetComponent<UIDialog>();
  }

  bool AnswerDialog() {
    UIDialog* dialog = TopDialog();
    if (!dialog) return false;
    const std::string_view type = dialog->ClassName();
    if (type == "DialogEndOfGame") {
      gameOver = true;
      return true;
    }
    const char* button = type == "DialogBatterInfo"    ? "HitAction"
                         : type == "DialogPitcherInfo" ? "ThrowAction"
                         : type == "DialogChange"      ? "BackAction"
                         : type == "DialogGoExtraBase" ? "StayAction"
                         : type == "DialogEndOfInning" ? "PlayAction"
                                                       : "ResumeAction";
    dialog->CallMethod(button);
    return true;
  }

  void Bat(UIPlaying& screen, GameplayManager& driver) {
    const Ball* ball = driver.Field()->Ball.get();
    if (!screen.isInAir || !ball || ball->state != Ball::State::FlyingTrajectory) {
      swung_ = false;
      return;
    }
    if (swung_ || ball->CurrentTime() < driver.targetTime - lead) return;
    swung_ = true;
    ++swings;
    screen.OnButtonClick(0);
  }

  void Pitch(UIPlaying& screen, GameplayManager& driver) {
    if (!driver.isStartInThrow) {
      ringUp_ = false;
      return;
    }
    if (screen.dialogGame.pitchButtons && screen.dialogGame.pitchButtons->activeSelf()) {
      screen.OnButtonClick(1);
      screen.AimAt({0, 0});
      screen.ShowChoiceTiming();
      ringUp_ = true;
    } else if (ringUp_ && !screen.isFinish && screen.Timing() > 0.52f) {
      ringUp_ = false;
      ++pitches;
      screen.OnButtonClick(0);
    }
  }

  bool swung_ = false;
  bool ringUp_ = false;
};

}  // namespace baseball::testing
