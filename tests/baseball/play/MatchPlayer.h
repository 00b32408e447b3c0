#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/GameObject.h"

namespace baseball::testing {

// Plays the user's side of a match through the screen's own controls, as a person who has
// learned the game would: it ends the opening with a tap, answers every dialog with its play
// button, and stops at the game-end dialog. It pitches as a person mixes his pitches: any of
// the pitcher's pitch buttons, aimed anywhere over the zone and now and then just off its
// edge, the ring stopped where the rings meet give or take up to a quarter of a second (mostly
// "Great!", now and then early or late). It bats as the warm-up hint says: a quick tap just
// after the pitcher lets the ball go, pressed 0.08 to 0.28 s after the release (each tap a
// little different) and let go `hold` seconds later, when the screen's button takes the swing;
// he lets most pitches go that are plainly out of the zone.
class MatchPlayer {
 public:
  float hold = 0.07f;
  // Where the ring is stopped, as its timing reads (0.48 to 0.6 is "Great!"); 0 for where a
  // person aiming at the rings' meeting stops it.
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
      press_ = -1;
      return;
    }
    if (!swung_ && press_ < 0) {
      press_ = NextPress();
      // He lets most pitches go that are plainly wide, high or low of the zone.
      const Pitcher* pitcher = driver.Field()->Pitcher.get();
      swung_ = pitcher && PlainlyOutside(*pitcher) && Draw() < 0.75f;
    }
    if (swung_ || ball->CurrentTime() < press_ + hold) return;
    swung_ = true;
    ++swings;
    screen.OnButtonClick(0);
  }

  static bool PlainlyOutside(const Pitcher& pitcher) {
    const auto off = [](float v) { return v < 0.7f || v > 3.3f; };
    return off(pitcher.fHorizontalTarget) || off(pitcher.fVerticalTarget);
  }
  // The press after the release, spread evenly over its 0.2 s.
  float NextPress() { return 0.08f + 0.2f * Draw(); }
  // One of the pitch buttons the pitcher shows.
  int PitchButton(const UIPlaying& screen) {
    int shown = 0;
    for (const auto& button : screen.dialogGame.buttonPitch) shown += button && button->activeSelf();
    return std::min(shown - 1, static_cast<int>(Draw() * shown));
  }
  // Whether a person aiming at the rings' meeting (the timing value 0.54) lets go now: `off_`
  // seconds after it, up to a quarter of a second either way, most taps within a tenth.
  bool RingStopped(const UIPlaying& screen) const {
    if (ringAt > 0) return screen.Timing() > ringAt;
    if (screen.pitchTime <= 0) return false;
    const float meet = 0.54f * screen.pitchTime / screen.Timing();
    return screen.pitchTime > meet + off_;
  }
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
      screen.OnButtonClick(1 + PitchButton(screen));
      // The pad's knob two grid units either way is (90, 128): this spreads the aim 1.1 units
      // about the middle, over the zone and a little past its edges.
      screen.AimAt({(2 * Draw() - 1) * 50, (2 * Draw() - 1) * 70});
      screen.ShowChoiceTiming();
      ringUp_ = true;
      off_ = (Draw() + Draw() - 1) * 0.25f;
    } else if (ringUp_ && !screen.isFinish && RingStopped(screen)) {
      ringUp_ = false;
      ++pitches;
      screen.OnButtonClick(0);
    }
  }

  bool swung_ = false;
  bool ringUp_ = false;
  float press_ = -1;
  float off_ = 0;
  uint32_t seed_ = 1;
};

}  // namespace baseball::testing
