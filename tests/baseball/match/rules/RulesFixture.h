#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/FieldPlay.h"
#include "baseball/match/rules/RulesRandom.h"

namespace baseball::testing {

// Draws given in advance, in order; counts what the rules took. A draw beyond the script fails
// the test, so a rule that draws more than the case expects is caught.
class ScriptedDraws final : public RulesRandom {
 public:
  ScriptedDraws() = default;
  ScriptedDraws(std::initializer_list<float> values) : script_(values) {}

  void Add(std::initializer_list<float> values) { script_.insert(script_.end(), values); }
  float value() override { return Next(); }
  float Range(float, float) override { return Next(); }
  int Range(int a, int) override { return a + static_cast<int>(Next()); }
  int used() const { return used_; }
  size_t left() const { return script_.size(); }

 private:
  float Next() {
    ++used_;
    if (script_.empty()) {
      ADD_FAILURE() << "draw " << used_ << " was not scripted";
      return 0.999f;
    }
    const float next = script_.front();
    script_.pop_front();
    return next;
  }

  std::deque<float> script_;
  int used_ = 0;
};

class FakeDriver final : public AtBatDriver {
 public:
  EGameStyle style = EGameStyle::HitBall;
  bool bunting = false;
  bool stealing = false;
  bool hitAndRun = false;
  bool strike = false;
  std::vector<EPitchType> marked;

  EGameStyle gameStyle() const override { return style; }
  bool isBunting() const override { return bunting; }
  bool isStealing() const override { return stealing; }
  void StartHitAndRun() override {
    stealing = false;
    hitAndRun = true;
  }
  bool WasPitchAStrike() const override { return strike; }
  void MarkStrikePitch(EPitchType pitch) override { marked.push_back(pitch); }
};

class FakeField final : public FieldPlay {
 public:
  DefenseType infield = DefenseType::Straightaway;
  DefenseType outfield = DefenseType::Straightaway;
  int batter = 0;
  bool hasPitcher = true;
  EPitchType pitch = EPitchType::Fastball;
  bool strike = true;
  bool hitByPitch = false;
  float repeat = 0.0f;
  bool strikeError = false;
  PitchData row{"Fastball", 90.0f, EPitchStyle::Fastball};
  int stopCalls = 0;

  DefenseType defenseTypeInfield() const override { return infield; }
  DefenseType defenseTypeOutfield() const override { return outfield; }
  int BatterId() const override { return batter; }
  bool HasPitcher() const override { return hasPitcher; }
  EPitchType currentPitch() const override { return pitch; }
  bool IsStrike() const override { return strike; }
  bool IsHitByPitch(const PlayerData&) const override { return hitByPitch; }
  float RepeatRate() const override { return repeat; }
  bool bStrikeError() const override { return strikeError; }
  const PitchData* PitchDataFor(EPitchType) const override { return &row; }
  void StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData() override {
    ++stopCalls;
  }
};

// The game's own tables, read once for the whole test program.
const StorageManager& AuthoredTables();

PlayerData MakeBatter(int id, int hitting, int power, int speed,
                      EHandedness hand = EHandedness::Right);
PlayerData MakePitcher(int id, int arm, int control, int stuff,
                       EHandedness hand = EHandedness::Right,
                       EPlayerPosition position = EPlayerPosition::Starter, int vitality = 50);

// A game in its first inning, top half: the visitors bat against the home team's starter, on
// the game's own tables with the fixture's players added. The rules engine is wired to a
// scripted random source, a fake at-bat driver and a fake field.
class RulesTest : public ::testing::Test {
 public:
  static constexpr int kPitcher = 9001;  // the home starter
  static constexpr int kVisitingPitcher = 9101;
  static constexpr int kBatter = 8001;  // leads off for the visitors

 protected:
  RulesTest();

  // Adds players to the tables; one with a known id replaces the earlier one.
  void AddPlayers(const std::vector<PlayerData>& players);
  ScoreboardData& board() { return *game->Scoreboard; }
  TeamData& home() { return *game->HomeTeam; }
  TeamData& visiting() { return *game->VisitingTeam; }
  // Runners by player id; -1 leaves a base empty. The earned-run record gets the same.
  void Bases(int first, int second, int third);
  const PlayerData& pitcher() const { return pitcher_; }
  const PlayerData& batter() const { return batter_; }

  AppManager app;
  std::shared_ptr<GameData> game;
  ScriptedDraws draws;
  FakeDriver driver;
  FakeField field;
  BaseballSim sim;

 private:
  std::vector<PlayerData> batters_;
  std::vector<PlayerData> pitchers_;
  PlayerData pitcher_;
  PlayerData batter_;
};

}  // namespace baseball::testing
