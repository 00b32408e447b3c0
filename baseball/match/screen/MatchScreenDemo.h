#pragma once
#include <memory>
#include <string>

#include "baseball/match/rules/GameSimulator.h"
#include "baseball/match/screen/ScreenDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class UIPlaying;

// Drives the in-match screen from a one-inning game that the rules engine plays pitch by
// pitch, the user's team batting first: the batter's card before each of the user's batters,
// then a tap while the pitch is in the air swings; the pitcher's card before each batter the
// user faces, then a pitch button, the aim and the timing ring throw. Each pitch shows its
// speed, where it crossed the zone and its result; a ball in play shows the base-running map.
// Between half innings the inning dialog, at the end the game-end dialog, whose button goes
// back to "loading". It stands in for the match scene until that is built.
class MatchScreenDemo : public sv::Component, public ScreenDriver {
 public:
  static constexpr std::string_view kClassName = "MatchScreenDemo";
  static constexpr float kPitchFlight = 1.4f;  // the user's swing window
  static constexpr float kResultPause = 1.8f;
  sv::Ref<UIPlaying> screen;

  void Start() override;
  void Update() override;

  // ScreenDriver.
  bool IsFinish() const override { return phase_ == Phase::Result || phase_ == Phase::Dialog; }
  bool UserBats() const override;
  bool ShowStart() const override { return false; }
  void EndBeginOfGame() override {}
  std::vector<EPitchType> PitchTypes() const override;
  void ChoosePitch(EPitchType type) override { chosen_ = type; }
  EPitchType ChosenPitch() const override { return chosen_; }
  void SetThrowOffset(float timing) override;
  void StartThrowPitchInThrow(float targetX, float targetY) override;
  void Hit() override;
  void StartPickOff() override {}
  void ShowPause() override;
  PitchShown LastPitch() const override;

 private:
  enum class Phase { Card, Aiming, InAir, Result, Dialog };
  void NewBatter();
  void StartPitch();
  void Resolve();
  void AfterResult();
  std::string ResultText(bool batterDone, int strikesBefore, int ballsBefore) const;
  void ShowBaseRun();

  std::unique_ptr<GameSimulator> sim_;
  Phase phase_ = Phase::Card;
  float timer_ = 0;
  EPitchType chosen_ = EPitchType::Fastball;
  float offset_ = 0.5f;
  bool swung_ = false;
  bool bunt_ = false;
  bool batterDone_ = false;
  int halfBefore_ = 0;
  float gameTime_ = 0;
};

}  // namespace baseball
