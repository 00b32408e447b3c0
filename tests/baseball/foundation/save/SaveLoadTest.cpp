/*
 * Checks that saved records read back unchanged, and that old, mistyped or broken text costs as
 * little as possible. The cases write to sv::Prefs directly or through Save, read with Load or a
 * new StoreManager, and compare records, log lines and the keys kept aside. Old text loads
 * silently, a member of the wrong kind falls back to its default with one error line, and text
 * that is no JSON object starts a new record while the original stays under a damaged key.
 * Preferences and log are shared state, so the loops over several texts clear both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/baseball/foundation/fixtures/CountingStore.h"
#include "tests/baseball/foundation/fixtures/SaveFixture.h"
#include "baseball/foundation/save/GameDataList.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/save/SaveSlot.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/foundation/save/StoreManager.h"

namespace baseball::testing {
namespace {

// Slot n gets firstId + n, so with firstId 100 the team holds 100 to 121, Closer being 121, and
// its ID is 1. Steps of 100 between teams exceed the 22 slots, so their ids do not overlap.
std::shared_ptr<RosterData> Roster(const std::string& name, int firstId) {
  auto roster = std::make_shared<RosterData>();
  roster->Name = name;
  roster->ID = firstId / 100;
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    roster->SetRosterPositionPlayer(firstId + slot, static_cast<ERosterPositionType>(slot));
  }
  roster->SetUpgradeLevel(EUpgradeCategory::OutfieldArms, 7);
  return roster;
}

// firstId + 12 is the player Roster puts in SP1, so the pitcher belongs to the team. The lists,
// statistics and negative number give the round trips something other than defaults to carry.
std::shared_ptr<TeamData> Team(const std::string& name, int firstId) {
  auto team = std::make_shared<TeamData>();
  team->UserName = name;
  team->RosterData = Roster(name, firstId);
  team->BattingOrder = std::vector<int>{firstId, firstId + 1, firstId + 2};
  team->UsedSubs = std::vector<int>{0, 0, 0};
  team->Pitcher = firstId + 12;
  team->TeamStats.AddTo(EStats::Hits, 4);
  team->PlayerStats.AddTo(firstId, EStats::AtBats, 3);
  team->PotentialWinningPitcher = -1;
  return team;
}

// A career with a roster, players off the roster, a season, a cup, statistics, non-ASCII names
// and large times: every kind of member the save knows.
std::shared_ptr<MyTeamData> FullCareer() {
  auto career = std::make_shared<MyTeamData>();
  career->money = 123456;
  career->gem = 77;
  career->draftNum = {1, 0, 2, 5};
  career->isFirst = true;
  career->firstTime = Clock::Ticks(2024, 5, 14, 10, 30);
  career->rosterData = Roster("Dallas Giants", 100);
  // The repeated 900 shows whether a list keeps its order and duplicates.
  career->inactiveBatter = {900, 901, 900};
  career->inactivePitcher = {950};
  career->rotationData.Set(112, EMatchType::LeagueGame);
  career->rotationData.Set(113, EMatchType::QuickGame);
  career->uniformItem[1] = career->uniformItem[4] = true;
  career->batItem[1] = true;
  career->seasonData = std::make_shared<MySeasonData>();
  for (int team = 1; team <= 17; ++team) {
    // The index is one below the team's number: team 17, with ids from 1700, lands at 16. Its
    // accented name also takes the escaping through a full save.
    career->seasonData->rosterData.push_back(Roster("Team \xC3\x89t\xC3\xA9 " + std::to_string(team), team * 100));
  }
  career->seasonData->schedule = {1, 19, 4, 22};
  career->seasonData->regularRank = {{0, 1, 2}, {3, 4, 5}};
  career->seasonData->type = SeasonType::SHORT;
  career->statsData.allGame = {10, 6, 0, 0, 1};
  career->statsData.playerStats.AddTo(100, EStats::GamesPlayed, 10);
  career->statsData.playerStats.AddTo(900, EStats::HomeRuns, 2);
  career->statsData.team.AddTo(EStats::GamesPlayed, 10);
  career->cupData = std::make_shared<MyCupData>();
  // The null entry has to keep its place in the list, so that the length stays 2.
  career->cupData->rosterData = std::vector<std::shared_ptr<RosterData>>{Roster("Cup 1", 200), nullptr};
  career->cupData->Init();
  career->cupReward = std::make_shared<RewardData>(RewardData{2, 0, 30});
  career->cupUpdateTime = career->firstTime + GlobeData::hourTime;
  career->freeAgentData = std::make_shared<FreeAgentData>();
  career->freeAgentData->PlayerIds = {5, 6, 7};
  career->levelDataAndDailyTask.rewardDailyTask[1] = std::make_shared<RewardData>(RewardData{0, 3, 1});
  career->levelDataAndDailyTask.flagDailyTask[2] = true;
  career->tutorialsData.firstDraftMain = true;
  career->adsData.getNum = 4;
  return career;
}

using SaveLoad = SaveTest;

// A key that was never saved is no damage: the StoreManager fills its three records while it is
// constructed, they are new, and nothing is logged.
TEST_F(SaveLoad, FirstLaunchGivesNewRecordsAndNoLogLine) {
  StoreManager store;
  EXPECT_EQ(store.settingData->musicOn, 248);
  EXPECT_EQ(store.settingData->soundOn, 248);
  EXPECT_TRUE(store.settingData->notification);
  EXPECT_EQ(store.settingData->gameInnings, 0);
  EXPECT_EQ(store.myTeamData->money, 0);
  EXPECT_EQ(store.myTeamData->gem, 0);
  EXPECT_EQ(store.myTeamData->uniform, 1);
  EXPECT_EQ(store.myTeamData->bat, 1);
  EXPECT_EQ(store.myTeamData->seasonYears, 2015);
  EXPECT_EQ(store.myTeamData->seasonDiffNum, 1);
  EXPECT_EQ(store.myTeamData->cupDiffNum, 1);
  EXPECT_EQ(store.myTeamData->rosterData, nullptr);
  EXPECT_EQ(store.myTeamData->seasonData, nullptr);
  ASSERT_TRUE(store.gameDataList->dataList.has_value());
  EXPECT_TRUE(store.gameDataList->dataList->empty());
  EXPECT_TRUE(sv::Debug::Lines().empty());
}

// Equal text shows that the written members are read, but it would not notice a member left out of
// both texts; the checks on single members after it sample for that.
TEST_F(SaveLoad, FullCareerReadsBackToAnEqualRecord) {
  const auto career = FullCareer();
  const std::string text = career->ToJsonString();
  career->Save(MyTeamData::prefsKey);
  const auto back = MyTeamData::Load(MyTeamData::prefsKey);
  EXPECT_EQ(back->ToJsonString(), text);
  EXPECT_EQ(back->rosterData->Name, "Dallas Giants");
  EXPECT_EQ(back->rosterData->GetRosterPositionType(ERosterPositionType::Closer), 121);
  EXPECT_EQ(back->rosterData->GetUpgradeLevel(EUpgradeCategory::OutfieldArms), 7);
  EXPECT_EQ(back->inactiveBatter, (std::vector<int>{900, 901, 900}));
  EXPECT_FALSE(back->rotationData.IsActive(112, EMatchType::LeagueGame));
  EXPECT_EQ(back->seasonData->rosterData.size(), 17u);
  EXPECT_EQ(back->seasonData->rosterData[16]->Name, "Team \xC3\x89t\xC3\xA9 17");
  EXPECT_EQ(back->seasonData->type, SeasonType::SHORT);
  EXPECT_EQ(back->cupData->rosterData->size(), 2u);
  EXPECT_EQ(back->cupData->rosterData->at(1), nullptr);
  EXPECT_EQ(back->cupData->resetNum, -1);
  EXPECT_EQ(back->statsData.playerStats.Get(900, EStats::HomeRuns), 2);
  EXPECT_EQ(back->levelDataAndDailyTask.rewardDailyTask[1]->id, 3);
  EXPECT_EQ(back->levelDataAndDailyTask.rewardDailyTask[0], nullptr);
  EXPECT_EQ(back->firstTime, Clock::Ticks(2024, 5, 14, 10, 30));
  EXPECT_NE(text.find("\"Name\":\"Team \\u00C9t\\u00E9 17\""), std::string::npos);
}

// An absent season or cup must come back as a null pointer and not as a new, empty record,
// although the text does name the member.
TEST_F(SaveLoad, SeasonlessCareerKeepsNullMembers) {
  auto career = FullCareer();
  career->seasonData = nullptr;
  career->cupData = nullptr;
  career->Save(MyTeamData::prefsKey);
  const auto back = MyTeamData::Load(MyTeamData::prefsKey);
  EXPECT_EQ(back->seasonData, nullptr);
  EXPECT_EQ(back->cupData, nullptr);
  EXPECT_NE(back->ToJsonString().find("\"seasonData\":null"), std::string::npos);
}

TEST_F(SaveLoad, GameListWithThreeOpenGamesReadsBack) {
  GameDataList list;
  for (const char* id : {"QuickGame", "LeagueGame", "CupGame"}) {
    auto game = std::make_shared<GameData>();
    game->ID = id;
    game->Scoreboard = std::make_shared<ScoreboardData>();
    game->Scoreboard->Inning = 4;
    game->Scoreboard->InningHalf = EInningHalf::Bottom;
    game->VisitingTeam = Team("Rivals", 300);
    game->HomeTeam = Team(GlobeData::UserName, 100);
    list.Store(game);
  }
  list.Save(GameDataList::prefsKey);
  const auto back = GameDataList::Load(GameDataList::prefsKey);
  EXPECT_EQ(back->ToJsonString(), list.ToJsonString());
  const auto league = back->GetByID("LeagueGame");
  ASSERT_NE(league, nullptr);
  // Compares pointers: in the bottom half HittingTeam() answers with the home team object itself,
  // not with a second team built from the copy in the text.
  EXPECT_EQ(league->HittingTeam(), league->HomeTeam);
  EXPECT_EQ(league->HomeTeam->PlayerStats.Get(100, EStats::AtBats), 3);
}

// With a new scoreboard the visitors bat, so the text opens with the home team as PitchingTeam.
TEST_F(SaveLoad, ReadOnlyTeamsAreWrittenButTheStoredTeamsWinOnReading) {
  GameData game;
  game.Scoreboard = std::make_shared<ScoreboardData>();
  game.VisitingTeam = Team("Visitors", 300);
  game.HomeTeam = Team(GlobeData::UserName, 100);
  const std::string text = RecordCodec::ToText(game);
  const std::string home = RecordCodec::ToText(*game.HomeTeam);
  const std::string visitors = RecordCodec::ToText(*game.VisitingTeam);
  EXPECT_EQ(text.find("{\"PitchingTeam\":" + home + ",\"HittingTeam\":" + visitors), 0u);
  EXPECT_NE(text.find("\"VisitingTeam\":" + visitors + ",\"HomeTeam\":" + home), std::string::npos);

  // Swap the two read-only copies: reading still takes the teams from VisitingTeam and HomeTeam.
  std::string edited = "{\"PitchingTeam\":" + visitors + ",\"HittingTeam\":" + home +
                       text.substr(text.find(",\"ID\":null,\"Matchup\""));
  // The tail used for the edited text is found by ID together with Matchup, because the rosters
  // inside the teams have an ID member of their own. From there on the text is unchanged, so
  // VisitingTeam and HomeTeam still hold the right teams.
  GameData back;
  RecordCodec::FromText(edited, back);
  EXPECT_EQ(back.HomeTeam->UserName, GlobeData::UserName);
  EXPECT_EQ(back.VisitingTeam->UserName, "Visitors");
}

// What the reader does not know (retired, Mascot, extra) is skipped, and what is missing keeps the
// constructor's value. The effect of null depends on the member: statsData and quickData stay as
// constructed, seasonData may be null, and a null PlayerIds becomes an empty list.
TEST_F(SaveLoad, OldTextWithMissingAndUnknownMembersLoadsWithDefaults) {
  sv::Prefs::SetString("MyTeamData",
                       "{\"prefsKey\":\"MyTeamData\",\"money\":500,\"retired\":true,"
                       "\"rosterData\":{\"Name\":\"Dallas Giants\",\"Mascot\":\"owl\",\"SP1\":9},"
                       "\"rotationData\":{\"quickNum\":4,\"extra\":[1,2]},"
                       "\"firstTime\":5,"
                       "\"inactiveBatter\":[3,4,5,6,7],"
                       "\"draftNum\":[2],"
                       "\"uniformItem\":[false,true,false,false,false,false,false,false,false,"
                       "false,false,false,true,true],"
                       "\"statsData\":null,\"quickData\":null,\"seasonData\":null,"
                       "\"freeAgentData\":{\"PlayerIds\":null}}");
  StoreManager store;
  const MyTeamData& career = *store.myTeamData;
  EXPECT_EQ(career.money, 500);
  EXPECT_EQ(career.uniform, 1);
  EXPECT_EQ(career.seasonYears, 2015);
  EXPECT_EQ(career.firstTime, 5);
  EXPECT_EQ(career.rosterData->SP1, 9);
  EXPECT_EQ(career.rosterData->Catcher, 0);
  EXPECT_EQ(career.rotationData.quickNum, 4);
  EXPECT_EQ(career.rotationData.cupNum, 1);
  EXPECT_EQ(career.inactiveBatter.size(), 5u);   // lists take the text's length
  EXPECT_EQ(career.uniformItem.size(), 14u);     // longer arrays too
  EXPECT_EQ(career.draftNum, (std::vector<int>{2, 0, 0, 0}));  // a short one keeps its places
  EXPECT_EQ(career.statsData.allGame.size(), 5u);  // null keeps a record the career always has
  EXPECT_EQ(career.quickData.difficulty, 1);
  EXPECT_TRUE(career.freeAgentData->PlayerIds.empty());
  // None of this is damage, so no copy is kept and no line is logged.
  EXPECT_FALSE(sv::Prefs::HasKey(SaveSlot::DamagedKey("MyTeamData")));
  EXPECT_TRUE(sv::Debug::Lines().empty());
}

// These members must take numbers of either width: 2147483647 is the largest signed 32-bit one,
// 638512000000000000 needs 64 bits. A narrower member such as money refuses 4294967296, as the
// mistyped cases show.
TEST_F(SaveLoad, ThirtyTwoBitNumbersFillSixtyFourBitMembers) {
  MyTeamData career;
  RecordCodec::FromText("{\"firstTime\":2147483647,\"cupUpdateTime\":-5}", career);
  EXPECT_EQ(career.firstTime, 2147483647);
  EXPECT_EQ(career.cupUpdateTime, -5);
  RecordCodec::FromText("{\"firstTime\":638512000000000000}", career);
  EXPECT_EQ(career.firstTime, 638512000000000000);
}

TEST_F(SaveLoad, TextThatIsNotAJsonObjectIsKeptAsideAndTheRecordStartsNew) {
  // The cut-off text fails to parse; an array and a string are valid JSON, but a record has to be
  // an object, so all three are treated alike.
  for (const std::string text : {"{\"money\":", "[1,2,3]", "\"lots\""}) {
    // Without clearing, the second text would be kept under the next number and not under
    // MyTeamData.damaged.
    sv::Prefs::DeleteAll();
    sv::Debug::ClearLines();
    sv::Prefs::SetString("MyTeamData", text);
    const auto career = MyTeamData::Load("MyTeamData");
    EXPECT_EQ(career->ToJsonString(), MyTeamData().ToJsonString()) << text;
    EXPECT_EQ(sv::Prefs::GetString("MyTeamData.damaged"), text);
    EXPECT_TRUE(sv::Debug::Contains("\"MyTeamData\"")) << text;
  }
}

// A member of the wrong kind keeps its constructor's value, with one error line naming it by
// its path; every other member of the career loads, and nothing is kept aside.
TEST_F(SaveLoad, AMistypedMemberKeepsItsDefaultAndTheRestLoads) {
  struct Case {
    const char* member;
    const char* where;
  };
  // Arrays fail as a whole: in [true,2] the valid first entry is dropped as well and uniformItem
  // keeps its default. A nested record fails by member, so a bad Name leaves SP1 intact.
  // 4294967296 is 2 to the power of 32, whole but too large for money.
  const Case cases[] = {
      {"\"money\":\"lots\"", "money: expected a whole number"},
      {"\"money\":1.5", "money: expected a whole number"},
      {"\"money\":4294967296", "money: number out of range"},
      {"\"isFirst\":1", "isFirst: expected true or false"},
      {"\"rosterData\":5", "rosterData: expected an object"},
      {"\"draftNum\":{\"a\":1}", "draftNum: expected an array"},
      {"\"uniformItem\":[true,2]", "uniformItem[1]: expected true or false"},
      {"\"rotationData\":{\"cupGame\":{\"12\":\"x\"}}", "rotationData.cupGame.12: expected a whole number"},
      {"\"rosterData\":{\"Name\":7,\"SP1\":9}", "rosterData.Name: expected text"},
  };
  const MyTeamData fresh;
  for (const Case& c : cases) {
    sv::Prefs::DeleteAll();
    sv::Debug::ClearLines();
    // The mistyped member sits between two good ones, so gem shows that earlier members load and
    // seasonYears that reading goes on after the error.
    sv::Prefs::SetString("MyTeamData", std::string("{\"gem\":7,") + c.member + ",\"seasonYears\":2030}");
    const auto career = MyTeamData::Load("MyTeamData");
    EXPECT_EQ(career->gem, 7) << c.member;
    EXPECT_EQ(career->seasonYears, 2030) << c.member;
    EXPECT_EQ(career->money, fresh.money) << c.member;
    EXPECT_EQ(career->isFirst, fresh.isFirst) << c.member;
    EXPECT_EQ(career->draftNum, fresh.draftNum) << c.member;
    EXPECT_EQ(career->uniformItem, fresh.uniformItem) << c.member;
    EXPECT_FALSE(sv::Prefs::HasKey(SaveSlot::DamagedKey("MyTeamData"))) << c.member;
    ASSERT_EQ(sv::Debug::Lines().size(), 1u) << c.member;
    EXPECT_EQ(sv::Debug::Lines()[0].level, sv::LogLevel::Error);
    EXPECT_TRUE(sv::Debug::Contains("\"MyTeamData\"")) << c.member;
    EXPECT_TRUE(sv::Debug::Contains(c.where)) << c.member;
  }
  // The rest of a nested record loads around its mistyped member.
  EXPECT_EQ(MyTeamData::Load("MyTeamData")->rosterData->SP1, 9);
}

// Each damaged text is kept: the first under "<key>.damaged", each later different one under
// the next number; loading the same damaged text again keeps no second copy.
TEST_F(SaveLoad, TwoDamagedLoadsKeepBothTexts) {
  const std::string first = "{\"money\":";
  const std::string second = "{\"gem\":[";
  sv::Prefs::SetString("MyTeamData", first);
  MyTeamData::Load("MyTeamData");
  // The second load of the same text must find its copy already there; a further one under number
  // 2 would push the next text to 3.
  MyTeamData::Load("MyTeamData");
  sv::Prefs::SetString("MyTeamData", second);
  MyTeamData::Load("MyTeamData");
  EXPECT_EQ(sv::Prefs::GetString(SaveSlot::DamagedKey("MyTeamData")), first);
  EXPECT_EQ(SaveSlot::DamagedKey("MyTeamData", 2), "MyTeamData.damaged.2");
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData.damaged.2"), second);
  EXPECT_FALSE(sv::Prefs::HasKey("MyTeamData.damaged.3"));
  EXPECT_TRUE(sv::Debug::Contains("kept under \"MyTeamData.damaged.2\""));
}

TEST_F(SaveLoad, DamagedCareerStartsTheGameAndKeepsTheText) {
  // Cutting at 300 characters leaves the object unclosed, so it cannot be parsed.
  const std::string damaged = FullCareer()->ToJsonString().substr(0, 300);
  sv::Prefs::SetString("MyTeamData", damaged);
  SettingData settings;
  settings.musicOn = 10;
  settings.Save("SettingData");

  StoreManager store;
  EXPECT_EQ(store.myTeamData->money, 0);
  EXPECT_EQ(store.settingData->musicOn, 10);  // the other records are not affected
  ASSERT_EQ(sv::Debug::Count("\"MyTeamData\""), 1u);
  EXPECT_EQ(sv::Debug::Lines().back().level, sv::LogLevel::Error);
  EXPECT_TRUE(sv::Debug::Contains("\"MyTeamData.damaged\""));

  // Saving replaces the text under the record's own key and leaves the copy alone, so play can go
  // on while the old career's text is still there. The temporary StoreManager reads the stored
  // text afresh, which shows that the new career loads.
  store.myTeamData->money = 5;
  store.Save();
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData.damaged"), damaged);
  EXPECT_EQ(StoreManager().myTeamData->money, 5);
}

// A record key holding a number rather than a text starts the record new, with the number kept
// under the damaged name and a line naming the key.
TEST_F(SaveLoad, CareerOfTheWrongKindIsKeptAside) {
  // The numbers are turned into text for the copies, 12345 and 2.5.
  sv::Prefs::SetInt("MyTeamData", 12345);
  sv::Prefs::SetFloat("GameDataList", 2.5f);
  StoreManager store;
  EXPECT_EQ(store.myTeamData->money, 0);
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData.damaged"), "12345");
  EXPECT_EQ(sv::Prefs::GetString("GameDataList.damaged"), "2.5");
  EXPECT_TRUE(sv::Debug::Contains("Saved record \"MyTeamData\" cannot be read (it holds a number"));
  // Save puts a proper text where the number was, so the next load succeeds and has no reason to
  // keep another copy.
  store.Save();
  EXPECT_EQ(StoreManager().myTeamData->ToJsonString(), store.myTeamData->ToJsonString());
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData.damaged"), "12345") << "kept once, not again";
  EXPECT_FALSE(sv::Prefs::HasKey("MyTeamData.damaged.2"));
}

// All three keys share one flush; flushing per key would give 3 here. SaveFlush adds one more of
// its own.
TEST_F(SaveLoad, SaveWritesAllThreeKeysAndFlushesOnce) {
  int flushes = 0;
  sv::Prefs::Use(std::make_unique<CountingStore>(&flushes));
  StoreManager store;
  store.myTeamData->gem = 3;
  store.settingData->soundOn = 100;
  store.gameDataList->Store(std::make_shared<GameData>());
  store.Save();
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData"), store.myTeamData->ToJsonString());
  EXPECT_EQ(sv::Prefs::GetString("SettingData"), store.settingData->ToJsonString());
  EXPECT_EQ(sv::Prefs::GetString("GameDataList"), store.gameDataList->ToJsonString());
  store.SaveFlush();
  EXPECT_EQ(flushes, 2);
}

// GetByID hands out the object that Store received, not a copy, so the score set through active is
// saved without storing the game again. With a copy, the second StoreManager would not read 4.
TEST_F(SaveLoad, TheStoredGameIsTheObjectThatIsPlayed) {
  StoreManager store;
  auto game = std::make_shared<GameData>();
  game->ID = "QuickGame";
  game->Scoreboard = std::make_shared<ScoreboardData>();
  store.gameDataList->Store(game);
  const std::shared_ptr<GameData> active = store.gameDataList->GetByID("QuickGame");
  active->Scoreboard->HomeTeamScore = 4;
  store.Save();
  EXPECT_EQ(StoreManager().gameDataList->GetByID("QuickGame")->Scoreboard->HomeTeamScore, 4);
}

}  // namespace
}  // namespace baseball::testing
