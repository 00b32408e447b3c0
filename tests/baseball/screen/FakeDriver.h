/*
 * Stands in for the match behind the screen: tests set its public fields to choose what the screen
 * is told, and read its counters and lists to see what the screen asked for. Nothing here reacts
 * to a call beyond storing it, so a throw or a swing starts no play and changes no other answer.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/screen/BaseRunFigures.h"
#include "baseball/screen/ScreenDriver.h"
#include "platform/core/Component.h"

namespace baseball::testing {

// The at-bat driver as the screen reaches it, and the figures of a play; it notes what the
// screen asks.
class FakeDriver : public sv::Component, public ScreenDriver, public BaseRunFigures {
 public:
  static constexpr std::string_view kClassName = "FakeDriver";
  bool finish = false, bats = false, start = false;
  std::vector<EPitchType> types{EPitchType::Fastball, EPitchType::Curve, EPitchType::Slider};
  EPitchType chosen = EPitchType::Fastball;
  // Every timing is appended, so the size tells how often the screen reported and the entries tell
  // what.
  std::vector<float> offsets;
  int throws = 0, hits = 0, pauses = 0, openingsEnded = 0;
  PitchShown shown{"Slider", 88, 1.5f, 2.5f};
  PlayerData batter;
  // Clearing this makes CurrentBatter() return null, the case of nobody at bat.
  bool hasBatter = true;
  // The tutorial buttons' answers, in order.
  std::vector<std::string> tutorial;
  std::map<Marker, sv::Vector3> figures;

  bool IsFinish() const override { return finish; }
  bool UserBats() const override { return bats; }
  bool ShowStart() const override { return start; }
  void EndBeginOfGame() override { ++openingsEnded; }
  std::vector<EPitchType> PitchTypes() const override { return types; }
  void ChoosePitch(EPitchType type) override { chosen = type; }
  EPitchType ChosenPitch() const override { return chosen; }
  void SetThrowOffset(float timing) override { offsets.push_back(timing); }
  // The two arguments are dropped; only the number of throws is kept.
  void StartThrowPitchInThrow(float, float) override { ++throws; }
  void Hit() override { ++hits; }
  void StartPickOff() override {}
  void ShowPause() override { ++pauses; }
  PitchShown LastPitch() const override { return shown; }
  // The pointer leads into this component, so it is valid only while the driver lives and shows
  // later changes to `batter`.
  const PlayerData* CurrentBatter() const override { return hasBatter ? &batter : nullptr; }
  void DismissBatterPopup() override { tutorial.push_back("DismissBatterPopup"); }
  void PitcherThrowBall() override { tutorial.push_back("PitcherThrowBall"); }
  void TutorialsHit() override { tutorial.push_back("TutorialsHit"); }
  void TutorialsBall() override { tutorial.push_back("TutorialsBall"); }
  void TutorialsStrikeZone() override { tutorial.push_back("TutorialsStrikeZone"); }
  void TutorialsEnd() override { tutorial.push_back("TutorialsEnd"); }

  // A marker without an entry gives no position instead of the zero vector, because the origin is
  // a real place on the field: home plate.
  std::optional<sv::Vector3> FigurePosition(Marker marker) const override {
    const auto at = figures.find(marker);
    if (at == figures.end()) return std::nullopt;
    return at->second;
  }
};

}  // namespace baseball::testing
