#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "baseball/match/rules/GameSimulator.h"
#include "baseball/screen/BaseRunFigures.h"
#include "baseball/screen/ScreenDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class UIPlaying;

// Drives the in-match screen from a one-inning game that the rules engine plays pitch by
// pitch, the user's team batting first: the batter's card before each of the user's batters,
// then a tap while the pitch is in the air swings; the pitcher's card before each batter the
// user faces, then a pitch button, the aim and the timing ring throw. Each pitch shows its
// speed, where it crossed the zone and its result; a ball in play shows the base-running map,
// its markers running from the bases the runners stood on to those the rules engine booked.
// With a runner on first and second base free, the three-way choice (steal, hit, bunt) stands
// for the batter's card. Between half innings the inning dialog, at the end the game-end
// dialog, whose button goes back to "loading". It stands in for the match scene until that is
// built. Two calls show what the rules-only game never reaches: `ShowHomeRunPanel` (the
// panel of the batter at the plate) and `ShowTutorialEnd` (the tutorial's last panel, whose
// button goes to "loading").
class MatchScreenDemo : public sv::Component, public ScreenDriver, public BaseRunFigures {
 public:
  static constexpr std::string_view kClassName = "MatchScreenDemo";
  static constexpr float kPitchFlight = 1.4f;  // the user's swing window
  static constexpr float kResultPause = 1.8f;
  // The markers' run from the bases before the play to those after it.
  static constexpr float kRunSeconds = 1.5f;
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
  const PlayerData* CurrentBatter() const override;
  void TutorialsEnd() override;

  // BaseRunFigures.
  std::optional<sv::Vector3> FigurePosition(Marker marker) const override;

  void ShowHomeRunPanel();
  void ShowTutorialEnd();
  const sv::MethodTable& Methods() const override;

 private:
  enum class Phase { Card, Aiming, InAir, Result, Dialog };
  void NewBatter();
  void StartPitch();
  void Resolve();
  void AfterResult();
  std::string ResultText(bool batterDone, int strikesBefore, int ballsBefore) const;
  // Who stood where before the pitch: the batter at home, the runners on their bases.
  void NoteRunners();
  // Where each of them ends the play by the bases and the runs the rules engine booked.
  void BookRuns();
  void ShowBaseRun();

  // A figure's run along the base path, in bases from home (4 is home again).
  struct Run {
    int id = 0;
    float from = 0;
    float to = 0;
  };
  std::array<Run, 4> runs_;
  int runsBefore_ = 0;
  float runTime_ = 0;
  bool steal_ = false;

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
