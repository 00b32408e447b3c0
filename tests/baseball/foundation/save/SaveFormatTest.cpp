/*
 * Fixes the exact saved text of settings, games, rosters, teams and careers. The cases build a
 * record, turn it into text with ToJsonString or RecordCodec::ToText and compare it, mostly
 * character by character, so member order, key spelling, default values and escaping all count as
 * part of the format. Names are also read back with FromText, to show that escaping loses nothing.
 * A changed expectation here means that text saved earlier may no longer load as it did.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/baseball/foundation/fixtures/SaveFixture.h"
#include "baseball/foundation/save/GameDataList.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/save/SettingData.h"

namespace baseball::testing {
namespace {

// n copies of a JSON value, comma-separated.
std::string Repeat(const std::string& value, int n) {
  // Commas stand between copies, so Repeat("0", 3) is 0,0,0 and n = 0 gives an empty text.
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + value;
  return out;
}

using SaveFormat = SaveTest;

TEST_F(SaveFormat, NewSettingsAreWrittenInMemberOrder) {
  // Loading finds a member by its key, and one that is missing keeps its default, so renaming a
  // member would drop the saved choice.
  EXPECT_EQ(SettingData().ToJsonString(),
            "{\"prefsKey\":\"SettingData\",\"musicOn\":248,\"soundOn\":248,\"notification\":true,"
            "\"gameInnings\":0,\"moreGames\":false,\"FirstSeasonGameStart\":false,"
            "\"FirstSeasonGameFinish\":false,\"FirstCupGameStart\":false,"
            "\"FirstCupGameFinish\":false,\"FirstQuickGameStart\":false,"
            "\"FirstQuickGameFinish\":false,\"FirstBatterChallengeStart\":false,"
            "\"FirstBatterChallengeFinish\":false,\"FirstDraftPick\":false}");
}

TEST_F(SaveFormat, NewGameListHoldsAnEmptyList) {
  // An empty list is written as [], not as null; dataList can also be absent, so the two differ.
  EXPECT_EQ(GameDataList().ToJsonString(), "{\"prefsKey\":\"GameDataList\",\"dataList\":[]}");
}

// Records a career may lack are written as null, such as rosterData and seasonData, while those it
// holds from the start appear with their members. Arrays have their full length from the
// beginning: 4 places in draftNum, 12 in uniformItem and batItem, 32 in lockNum, 5 in allGame.
// Keys are compared letter by letter, collcetNum and ChallengeRecrod included.
TEST_F(SaveFormat, NewCareerIsWrittenExactly) {
  const std::string f3 = "[" + Repeat("false", 3) + "]";
  const std::string z3 = "[" + Repeat("0", 3) + "]";
  const std::string z5 = "[" + Repeat("0", 5) + "]";
  const std::string expected =
      "{\"prefsKey\":\"MyTeamData\",\"money\":0,\"gem\":0,\"InningsPlayed\":0,\"uniform\":1,"
      "\"bat\":1,\"autoPlayNum\":0,\"energyNum\":0,\"iceWrapNum\":0,\"draftNum\":[0,0,0,0],"
      "\"isFirst\":false,\"firstTime\":0,\"dailyBonusId\":0,\"rosterData\":null,"
      "\"inactiveBatter\":[],\"inactivePitcher\":[],"
      "\"rotationData\":{\"quickGame\":{},\"leagueGame\":{},\"cupGame\":{},\"leagueNum\":1,"
      "\"quickNum\":1,\"cupNum\":1},"
      "\"uniformItem\":[" + Repeat("false", 12) + "],\"batItem\":[" + Repeat("false", 12) + "],"
      "\"quickData\":{\"difficulty\":1},\"seasonData\":null,\"seasonYears\":2015,"
      "\"seasonDiffNum\":1,"
      "\"levelDataAndDailyTask\":{\"levelNum\":1,\"flagLevelTask\":" + f3 +
      ",\"numLevelTask\":" + z3 + ",\"flagDailyTask\":" + f3 + ",\"flagCollect\":" + f3 +
      ",\"numDailyTask\":" + z3 + ",\"dailyTaskID\":" + z3 +
      ",\"rewardDailyTask\":[null,null,null],\"updateTime\":0},"
      "\"achievementData\":{\"lockNum\":[" + Repeat("0", 32) + "],\"collcetNum\":[" +
      Repeat("0", 32) + "]},"
      "\"statsData\":{\"allGame\":" + z5 + ",\"season\":" + z5 + ",\"cup\":" + z5 +
      ",\"quickGame\":" + z5 + ",\"playerStats\":{\"Items\":{}},\"team\":{\"Items\":{}}},"
      "\"cupData\":null,\"cupDiffNum\":1,\"cupContinuousNum\":0,\"cupReward\":null,"
      "\"cupUpdateTime\":0,\"draftTypeData\":{},\"freeAgentData\":null,\"matchResult\":null,"
      "\"stadiumData\":null,\"unlockSeason\":false,\"unlockDailyTask\":false,"
      "\"unlockCup\":false,\"unlockBatterChallenge\":false,\"unlockField\":false,"
      "\"coachLevel\":0,\"ChallengeRecrod\":0,"
      "\"tutorialsData\":{\"firstMain\":false,\"firstPlay\":false,\"firstSeasonPlay\":false,"
      "\"firstHeatWrapReady\":false,\"firstSeasonKick\":false,\"firstCupKick\":false,"
      "\"firstChallengeKick\":false,\"firstDailyTaskMain\":false,\"firstFieldMain\":false,"
      "\"firstStatsMain\":false,\"firstDraftMain\":false},"
      "\"showTrade\":false,\"adsData\":{\"updateTime\":0,\"getNum\":0}}";
  EXPECT_EQ(MyTeamData().ToJsonString(), expected);
}

// What these calls set lasts no longer than the object: the text shows just difficulty for
// quickData and nothing for draftTypeData, so a loaded career starts without it.
TEST_F(SaveFormat, PrivateStateIsNeverWritten) {
  MyTeamData career;
  career.quickData.SetReslut(true);
  career.draftTypeData.GetDraftStyle();
  career.draftTypeData.SetThreeDay(12345);
  const std::string text = career.ToJsonString();
  EXPECT_NE(text.find("\"quickData\":{\"difficulty\":1}"), std::string::npos);
  EXPECT_NE(text.find("\"draftTypeData\":{}"), std::string::npos);
}

// Names are held as UTF-8 but escaped by UTF-16 unit. C3 A9 is U+00E9 and gives one escape; F0 9F
// 98 80 is U+1F600, and the 0xF600 left after subtracting 0x10000 splits into D800 + 3D and DC00 +
// 200. A slash stays as it is, while 7F is escaped although it is ASCII.
TEST_F(SaveFormat, TextOutsidePrintableAsciiIsEscapedUpperCase) {
  struct Case {
    std::string name;
    std::string written;
  };
  const Case cases[] = {
      {"Caf\xC3\xA9", "Caf\\u00E9"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC", "\\u6771\\u4EAC"},
      {"\xF0\x9F\x98\x80", "\\uD83D\\uDE00"},  // beyond the basic plane: a surrogate pair
      {"a\"b\\c/d", "a\\\"b\\\\c/d"},
      {"\n\t\r\b\f", "\\n\\t\\r\\b\\f"},
      {std::string("\x01\x1F\x7F", 3), "\\u0001\\u001F\\u007F"},
      {"~ !", "~ !"},
  };
  for (const Case& c : cases) {
    RosterData roster;
    roster.Name = c.name;
    const std::string text = RecordCodec::ToText(roster);
    // Name is the first member, so the text before ,"ID" is the name alone. A quote inside a name
    // is written with a backslash, so the search cannot stop within it.
    EXPECT_EQ(text.substr(0, text.find(",\"ID\"")), "{\"Name\":\"" + c.written + "\"") << c.written;
    RosterData back;
    RecordCodec::FromText(text, back);
    EXPECT_EQ(back.Name, c.name) << c.written;
  }
}

// PitchingTeam and HittingTeam are worked out from the game's state and come out as null here,
// because it has neither scoreboard nor teams.
TEST_F(SaveFormat, EnumerationsAreIntegersAndAbsentRecordsNull) {
  GameData game;
  game.ID = "CupGame";
  game.Matchup = EMatchType::CupGame;
  game.MatchInnings = EMatchInnings::nine;
  game.PlayStyle = EPlayStyle::Nothing;
  EXPECT_EQ(RecordCodec::ToText(game),
            "{\"PitchingTeam\":null,\"HittingTeam\":null,\"ID\":\"CupGame\",\"Matchup\":2,"
            "\"MatchInnings\":3,\"Scoreboard\":null,\"VisitingTeam\":null,\"HomeTeam\":null,"
            "\"PlayStyle\":2,\"isChange\":false,\"beginOfGame\":false}");
}

// The players follow in slot order, then the upgrade levels; a name never set is null rather than
// an empty text.
TEST_F(SaveFormat, NewRosterHasNoNameAndAllNumbersZero) {
  EXPECT_EQ(RecordCodec::ToText(RosterData()),
            "{\"Name\":null,\"ID\":0,\"ArtId\":0,\"Catcher\":0,\"FirstBase\":0,\"SecondBase\":0,"
            "\"ThirdBase\":0,\"Shortstop\":0,\"LeftField\":0,\"CenterField\":0,\"RightField\":0,"
            "\"DesignatedHitter\":0,\"Sub1\":0,\"Sub2\":0,\"Sub3\":0,\"SP1\":0,\"SP2\":0,\"SP3\":0,"
            "\"SP4\":0,\"SP5\":0,\"LongRelief\":0,\"RP1\":0,\"RP2\":0,\"SetupMan\":0,\"Closer\":0,"
            "\"PitchingCoach\":0,\"HittingCoach\":0,\"BaseCoach\":0,\"Trainer\":0,"
            "\"PitchCalling\":0,\"CatcherArm\":0,\"InfieldHands\":0,\"OutfieldHands\":0,"
            "\"OutfieldArms\":0}");
}

// Keys keep the order in which they were added: Walks, Custom, AtBats is not alphabetical, and
// player 12 stays before 7. A statistic given as an enumeration is stored under its name and a
// player id as text, so both forms of AddTo fill the same dictionary.
TEST_F(SaveFormat, TeamPropertiesComeFirstAndDictionariesKeepTheirOrder) {
  TeamData team;
  team.UserName = "Dallas Giants";
  team.BattingOrder = std::vector<int>{3, 1};
  team.TeamStats.AddTo(EStats::Walks, 1);
  team.TeamStats.AddTo("Custom", 2);
  team.TeamStats.AddTo(EStats::AtBats, 3);
  team.PlayerStats.AddTo(12, EStats::Hits, 1);
  team.PlayerStats.AddTo("7", EStats::Runs, 2);
  EXPECT_EQ(team.ToJsonString(),
            "{\"UserName\":\"Dallas Giants\",\"Pitcher\":0,\"CurrentPitcherVitality\":0,"
            "\"pitchesNum\":0,\"NextBatterSlot\":0,\"BattingOrder\":[3,1],\"RosterData\":null,"
            "\"UsedPitchers\":null,\"UsedSubs\":null,"
            "\"TeamStats\":{\"Items\":{\"Walks\":1,\"Custom\":2,\"AtBats\":3}},"
            "\"PlayerStats\":{\"Items\":{\"12\":{\"Items\":{\"Hits\":1}},\"7\":{\"Items\":{\"Runs\":2}}}},"
            "\"PotentialWinningPitcher\":0,\"PotentialLosingPitcher\":0,"
            "\"PotentialSavePitcher\":0,\"CurrentPitcherInningsPitched\":0,\"hitNum\":0,"
            "\"errorNum\":0}");
}

// A negative PlayerOnFirst passes through unchanged, and InningHalf closes the text as a number, 1
// for Bottom.
TEST_F(SaveFormat, ScoreboardWritesItsFourteenPropertiesInOrder) {
  ScoreboardData board;
  board.Inning = 9;
  board.PlayerOnFirst = -1;
  board.InningHalf = EInningHalf::Bottom;
  EXPECT_EQ(RecordCodec::ToText(board),
            "{\"Strikes\":0,\"Balls\":0,\"Inning\":9,\"Outs\":0,\"PlayerOnFirst\":-1,"
            "\"PlayerOnSecond\":0,\"PlayerOnThird\":0,\"HomeTeamScore\":0,"
            "\"VisitingTeamScore\":0,\"EarnedRunOuts\":0,\"EarnedRunPlayerOnFirst\":0,"
            "\"EarnedRunPlayerOnSecond\":0,\"EarnedRunPlayerOnThird\":0,\"InningHalf\":1}");
}

}  // namespace
}  // namespace baseball::testing
