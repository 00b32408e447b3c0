#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/GameObject.h"

namespace baseball::testing {

// Plays the user's side of a match through the screen's own controls: it ends the opening with
// a tap, answers every dialog with its play button, picks the first pitch, aims at the middle
// of the zone and stops the ring about where the rings meet, and bats as the warm-up hint says, as a
// person would: a quick tap just after the pitcher lets the ball go, pressed 0.08 to 0.28 s
// after the release (each tap a little different) and let go `hold` seconds later, when the
// screen's button takes the swing. It stops at the game-end dialog.
class MatchPlayer {
 public:
  float hold = 0.07f;
  // Where the ring is stopped, as its timing reads (0.48 to 0.6 is "Great!"); 0 for where a
  // person aiming at the rings' meeting stops it, 0.4 to 0.68.
  float ringAt = 0;
  int swings = 0, pitches = 0;
  bool gameOver = false;
  bool tutorialEnded = false;

  void Act(UIPlaying& screen, GameplayManager& driver) {
    if (AnswerHint(screen)) return;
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

  static bool Up(const sv::Ref<sv::GameObject>& hint) { return hint && hint->activeInHierarchy(); }

  // The tutorial's hints, each answered by its button.
  bool AnswerHint(UIPlaying& screen) {
    const DialogGame& g = screen.dialogGame;
    if (Up(g.tutorialsEnd)) {
      tutorialEnded = true;
      screen.EndOfTutorialsDone();
    } else if (Up(g.tutorialsWarmUp)) {
      screen.WarmUpDone();
    } else if (Up(g.tutorialsStrikeOpponent)) {
      screen.StrikeOpponentDone();
    } else if (Up(g.tutorialsTapHit)) {
      ++swings;
      screen.TapHitDone();
    } else if (Up(g.tutorialsBatBall)) {
      screen.BatBallDone();
    } else if (Up(g.tutorialsStrikeZone)) {
      screen.StrikeZoneDone();
    } else {
      return false;
    }
    return true;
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
    if (!swung_ && press_ < 0) press_ = NextPress();
    if (swung_ || ball->CurrentTime() < press_ + hold) return;
    swung_ = true;
    press_ = -1;
    ++swings;
    screen.OnButtonClick(0);
  }

  // The press after the release, spread evenly over its 0.2 s.
  float NextPress() { return 0.08f + 0.2f * Draw(); }
  // A fixed sequence of numbers in [0, 1].
  float Draw() {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<float>((seed_ >> 16) & 0x7fff) / 0x7fff;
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
      ringStop_ = ringAt > 0 ? ringAt : 0.4f + 0.28f * Draw();
    } else if (ringUp_ && !screen.isFinish && screen.Timing() > ringStop_) {
      ringUp_ = false;
      ++pitches;
      screen.OnButtonClick(0);
    }
  }

  bool swung_ = false;
  bool ringUp_ = false;
  float press_ = -1;
  float ringStop_ = 0.54f;
  uint32_t seed_ = 1;
};

}  // namespace baseball::testing
