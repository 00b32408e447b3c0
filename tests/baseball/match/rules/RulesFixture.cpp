/*
 * Builds the game that the rules tests start from: loaded tables, two teams, an empty diamond and
 * a rules engine linked to fakes. The tables are loaded once and copied into each fixture, so a
 * test can change its players without touching the next test. Players must be in the tables before
 * their vitality is looked up, which fixes the order of steps in the constructor.
 */
#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {

const StorageManager& AuthoredTables() {
  static const StorageManager tables = [] {
    StorageManager loaded;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // lambda that returns one.
    EXPECT_TRUE(loaded.LoadPlayerData());
    return loaded;
  }();
  return tables;
}

namespace {

// The order holds nine consecutive ids, so the visitors get 8001 to 8009. These are ids only: the
// constructor adds table rows for the two pitchers and kBatter, and a test adds others it needs.
std::shared_ptr<TeamData> Team(int pitcher, int firstBatter) {
  auto team = std::make_shared<TeamData>();
  team->RosterData = std::make_shared<RosterData>();
  team->Pitcher = pitcher;
  team->BattingOrder = std::vector<int>();
  for (int i = 0; i < 9; ++i) team->BattingOrder->push_back(firstBatter + i);
  team->PotentialWinningPitcher = team->PotentialLosingPitcher = -1;
  team->PotentialSavePitcher = -1;
  return team;
}

}  // namespace

PlayerData MakeBatter(int id, int hitting, int power, int speed, EHandedness hand) {
  PlayerData player;
  player.ID = id;
  player.PlayerPosition = EPlayerPosition::FirstBase;
  player.HittingRating = hitting;
  player.PowerRating = power;
  player.SpeedRating = speed;
  player.ArmRating = 50;
  player.Handedness = hand;
  return player;
}

PlayerData MakePitcher(int id, int arm, int control, int stuff, EHandedness hand,
                       EPlayerPosition position, int vitality) {
  PlayerData player;
  player.ID = id;
  player.PlayerPosition = position;
  player.ArmRating = arm;
  player.ControlRating = control;
  player.StuffRating = stuff;
  player.Handedness = hand;
  player.Vitality = vitality;
  player.PitchTypesStr = "1";
  return player;
}

RulesTest::RulesTest()
    : pitcher_(MakePitcher(kPitcher, 50, 50, 50)), batter_(MakeBatter(kBatter, 50, 50, 50)) {
  app.StorageManager = std::make_unique<StorageManager>(AuthoredTables());
  // The fastball every test throws carries none of the authored table's modifiers, so the
  // chances the tests check are the rules' own.
  auto& fastball =
      app.StorageManager->PitchTypeDataList.PitchTypeData[static_cast<int>(EPitchType::Fastball)];
  fastball.ballNotBatAdd = fastball.strikeBatAdd = fastball.strikeContactAdd = fastball.goodBatAdd =
      "0";
  // Comes before the GetVitality calls below, which look these pitchers up by id.
  AddPlayers({pitcher_, MakePitcher(kVisitingPitcher, 50, 50, 50), batter_});
  game = std::make_shared<GameData>();
  game->Scoreboard = std::make_shared<ScoreboardData>();
  board().Inning = 1;
  Bases(-1, -1, -1);
  game->HomeTeam = Team(kPitcher, 8101);
  game->VisitingTeam = Team(kVisitingPitcher, kBatter);
  home().CurrentPitcherVitality = app.GetVitality(kPitcher);
  visiting().CurrentPitcherVitality = app.GetVitality(kVisitingPitcher);
  app.ActiveGame = game;
  field.batter = kBatter;
  // These are pointers into the fixture itself, so a test can change a fake or add draws after
  // construction and the engine sees it.
  sim.links = {&app, nullptr, &driver, &field, &draws};
}

void RulesTest::AddPlayers(const std::vector<PlayerData>& players) {
  for (const PlayerData& player : players) {
    std::vector<PlayerData>& list = player.IsBatter() ? batters_ : pitchers_;
    // Dropping the old row first keeps one row per id within a list, so a test can add the same id
    // again with new ratings.
    std::erase_if(list, [&player](const PlayerData& known) { return known.ID == player.ID; });
    list.push_back(player);
  }
  app.StorageManager->BatterDataList.SetRows(batters_);
  app.StorageManager->PitcherDataList.SetRows(pitchers_);
}

void RulesTest::Bases(int first, int second, int third) {
  // Both runner records are set together, so a run is not judged against runners left from an
  // earlier setup.
  board().PlayerOnFirst = board().EarnedRunPlayerOnFirst = first;
  board().PlayerOnSecond = board().EarnedRunPlayerOnSecond = second;
  board().PlayerOnThird = board().EarnedRunPlayerOnThird = third;
}

}  // namespace baseball::testing
