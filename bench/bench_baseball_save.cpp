/*
 * Times writing and reading a large baseball career through the preferences store. SaveLargeCareer
 * fills a store of its own and saves it; each benchmark then constructs a new StoreManager, which
 * picks up the saved career. SaveLargeCareer must therefore run first, or the timings would be for
 * a career without this bulk.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "baseball/foundation/save/StoreManager.h"
#include "platform/prefs/Prefs.h"

namespace {

using namespace baseball;

// Fills every slot with consecutive player ids, so firstId 100 puts player 100 in slot 0 and 103
// in slot 3. FillStats and Team count from the same firstId, which keeps statistics and batting
// order on players of this roster.
std::shared_ptr<RosterData> FullRoster(const std::string& name, int firstId) {
  auto roster = std::make_shared<RosterData>();
  roster->Name = name;
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    // The cast relies on the position enum's values running from 0 to SlotCount - 1.
    roster->SetRosterPositionPlayer(firstId + slot, static_cast<ERosterPositionType>(slot));
  }
  for (int coach = 0; coach < 9; ++coach) roster->SetUpgradeLevel(static_cast<EUpgradeCategory>(coach), coach);
  return roster;
}

// Every player of the roster with a line of statistics, as after a few innings.
void FillStats(DictionaryOfStats& players, Stats& team, int firstId) {
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    for (EStats stat : {EStats::GamesPlayed, EStats::AtBats, EStats::Hits, EStats::Runs,
                        EStats::RBIs, EStats::Walks, EStats::OutsPitched, EStats::PitchingStrikeouts}) {
      // Each player gets slot + 1 in all eight statistics and the team gets the same amount, so
      // the team's totals equal the sum over its players.
      players.AddTo(firstId + slot, stat, slot + 1);
      team.AddTo(stat, slot + 1);
    }
  }
}

std::shared_ptr<TeamData> Team(const std::string& name, int firstId) {
  auto team = std::make_shared<TeamData>();
  team->UserName = name;
  team->RosterData = FullRoster(name, firstId);
  // The nine batters are the players in the first nine slots.
  team->BattingOrder = std::vector<int>{firstId, firstId + 1, firstId + 2, firstId + 3, firstId + 4,
                                        firstId + 5, firstId + 6, firstId + 7, firstId + 8};
  team->UsedPitchers = std::vector<int>(5);
  team->UsedSubs = std::vector<int>(3);
  FillStats(team->PlayerStats, team->TeamStats, firstId);
  return team;
}

// A career with a full roster, a season of seventeen teams and three open games, in the store.
void SaveLargeCareer() {
  sv::Prefs::Use(nullptr);
  StoreManager store;
  MyTeamData& career = *store.myTeamData;
  career.rosterData = FullRoster("Dallas Giants", 100);
  for (int id = 900; id < 930; ++id) career.inactiveBatter.push_back(id);
  FillStats(career.statsData.playerStats, career.statsData.team, 100);
  career.seasonData = std::make_shared<MySeasonData>();
  MySeasonData& season = *career.seasonData;
  // Ids start at 100 for team 1 and at 1700 for team 17, a hundred apart for each team.
  for (int team = 1; team <= 17; ++team) season.rosterData.push_back(FullRoster("Team " + std::to_string(team), team * 100));
  season.schedule = std::vector<int>(30, 4);
  // The chained assignment copies the vector, so the three lists start equal but are independent.
  season.districtNum = season.hashNum = season.victory = std::vector<int>(18, 1);
  season.regularRank = std::vector<std::vector<int>>(6, std::vector<int>(3));
  season.finalFirstOrder = std::vector<int>(8);
  season.finalVictory = season.finalLose = season.finalOrder = std::vector<int>(4);
  for (const char* id : {"QuickGame", "LeagueGame", "CupGame"}) {
    auto game = std::make_shared<GameData>();
    game->ID = id;
    game->Scoreboard = std::make_shared<ScoreboardData>();
    game->VisitingTeam = Team("Rivals", 300);
    game->HomeTeam = Team("Dallas Giants", 100);
    store.gameDataList->Store(game);
  }
  // The local store ends with this function; what the benchmarks use is the saved copy.
  store.Save();
}

void BM_StoreManagerSave(benchmark::State& state) {
  SaveLargeCareer();
  StoreManager store;
  for (auto _ : state) store.Save();
  // Read after the loop, so this is the combined text length of the two entries as last saved.
  state.counters["bytes"] = static_cast<double>(sv::Prefs::GetString("MyTeamData").size() +
                                                sv::Prefs::GetString("GameDataList").size());
}
BENCHMARK(BM_StoreManagerSave)->Unit(benchmark::kMicrosecond);

void BM_StoreManagerLoad(benchmark::State& state) {
  SaveLargeCareer();
  for (auto _ : state) {
    // Constructing the store is the load being timed; its destruction at the end of the pass
    // counts too.
    StoreManager store;
    benchmark::DoNotOptimize(store.myTeamData.get());
  }
}
BENCHMARK(BM_StoreManagerLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
