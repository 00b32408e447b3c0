#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "baseball/foundation/common/EHandedness.h"
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/match/rules/PitchData.h"
#include "baseball/field/Player.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Animation;
}  // namespace sv

namespace baseball {

class AppManager;
class AtBatDriver;
class BaseballSim;
class Batter;
class ScoreboardData;
class TeamData;
class PitchMarker;
class RulesRandom;
class TestMesh;

// The figure on the mound. Before each pitch it decides the pitch type and where it goes, in
// zone units (0..4 both ways, the strike zone 1..3, horizontal 0 the right-handed batter's
// side): by its own choice when the computer pitches, from the user's pick, aim and tap timing
// when the user pitches. It then plays the delivery and, 1.35 s later, calls back the at-bat
// driver, which launches the ball. It also answers the rules engine's questions about the
// pitch now thrown.
class Pitcher : public Player {
 public:
  static constexpr std::string_view kClassName = "Pitcher";

  static constexpr float kReleaseDelay = 1.35f;

  // What the pitcher reads elsewhere. Unset components read as the scene's instances; without
  // a driver nobody steals or bunts; without a random source the engine's generator draws;
  // without a marker the user's pitch is aimed where the last pitch went.
  struct Links {
    sv::Ref<AppManager> app;
    sv::Ref<BaseballSim> sim;
    sv::Ref<Batter> batter;
    sv::Ref<TestMesh> testMesh;
    AtBatDriver* driver = nullptr;
    RulesRandom* random = nullptr;
    PitchMarker* marker = nullptr;
  };
  Links links;

  // The current pitch's target; only partly rewritten by some choices, so it carries over.
  float fHorizontalTarget = 2.0f;
  float fVerticalTarget = 2.0f;
  EPitchType currentPitch = EPitchType::Fastball;
  EPitchType previousPitch = EPitchType::Fastball;
  // The pitch type as an index: the screen's pitch buttons set it for the user's pitch.
  int iPitch = 0;
  float throwTimer = 0.0f;
  std::function<void()> onThrowBall;
  // The user's pitch landed on the other side of the zone's edge from where it was aimed.
  bool bStrikeError = false;
  // The user's last pitch type and zone cell, and how many pitches in a row repeated them.
  int preThrowType = -1, streakType = 0;
  int preThrowId = -1, streakId = 0;
  // A second model that plays the throw in the scene named "NFL".
  sv::Ref<sv::Animation> Player;

  // Stores the row (data; none when the tables lack his id) and its throwing hand.
  void Init(const PlayerData& row) override;
  EHandedness Handedness() const { return handedness_; }

  void StartThrowPitch(std::function<void()> throwCallback);
  void Update() override;

  static sv::Vector3 GetReleasePosition() { return {10.97f, 1.78f, 10.86f}; }
  float GetCurveMultiplier() const { return handedness_ == EHandedness::Right ? 0.6f : -0.6f; }
  bool IsStrike() const;
  bool IsHitByPitch(const PlayerData& batter) const;
  void OverridePitchTypeAndTargetForHitByPitch(const Batter& batter);
  float RepeatRate() const;
  static int GetPitchId(float x, float y);

  // The user's pitch, from the tap's timing offset.
  void determinePitchTypeAndTargetInThrow(float fThrowOffset);
  // The computer's pitch, for a user with that many career innings.
  void determinePitchTypeAndTarget(int iUserInningsPlayed);

 private:
  // Weights of the five styles, indexed by EPitchStyle.
  using Weights = std::array<float, 5>;
  enum class Intent { Walk, Strikeout, Normal };
  enum class Spot { Middle, Edge, Ball };
  struct Choice;

  AppManager* App() const;
  BaseballSim* Sim() const;
  RulesRandom& Random() const;
  const ScoreboardData* Board() const;
  const TeamData* PitchingTeam() const;
  bool BatterBatsLeft() const;
  float Draw() const;

  bool TutorialPitch() const;
  void StealPitch();
  void ChooseIntent(Choice& c) const;
  void ChooseChances(Choice& c) const;
  void ChooseSpot(Choice& c);
  void MissTheZone(const Choice& c);
  Weights StyleWeights(const Choice& c) const;
  void FitToRepertoire(Weights& w) const;
  bool AdjustForTarget(const Choice& c, Weights& w) const;
  bool ShouldSimplify(int n) const;
  EPitchStyle DrawStyle(const Weights& w) const;
  EPitchType DrawPitch(EPitchStyle& style) const;
  EPitchType ConvertForUser(const Choice& c, EPitchType pitch, EPitchStyle style,
                            bool basic) const;
  bool HasStyle(EPitchStyle style) const;

  EHandedness handedness_ = EHandedness::Right;
};

// The pitch table's style of a pitch type.
EPitchStyle StyleOf(EPitchType pitch);

}  // namespace baseball
