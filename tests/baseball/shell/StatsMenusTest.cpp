/*
 * Checks the club, batter and pitcher statistics menus by reading the text of their table cells.
 * Data gets in either as real games, played by the rules engine and booked into the career by
 * PlayGames, or as hand-made dictionaries passed straight to SortedPlayers. The menus build their
 * rows on load and on Refresh, so games booked later stay invisible until a menu is refreshed. The
 * last test draws the same menus offscreen and saves pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/match/rules/GameSimulator.h"
#include "baseball/match/rules/RulesRandom.h"
#include "baseball/shell/StatsBatterMenu.h"
#include "baseball/shell/StatsPitcherMenu.h"
#include "baseball/shell/StatsTeamItem.h"
#include "baseball/shell/StatsTeamMenu.h"
#include "platform/math/Random.h"
#include "tests/baseball/shell/ShellScreens.h"

namespace baseball::testing {
namespace {

// Built on the screenshot fixture because the last test needs AtBothSizes; the others use only
// what ShellTest provides.
class StatsMenusTest : public ShellScreensTest {
 protected:
  void SetUp() override {
    // Installed before the root and the scene are set up. PlayGames later creates its games
    // through the manager that AppManager holds.
    GameManager::Install();
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  StatsTeamMenu& team() { return static_cast<StatsTeamMenu&>(*shell().statsTeams); }
  StatsBatterMenu& batters() { return static_cast<StatsBatterMenu&>(*shell().statsBatters); }
  StatsPitcherMenu& pitchers() { return static_cast<StatsPitcherMenu&>(*shell().statsPitchers); }

  // The club list as "title=value" lines, a section title alone.
  std::vector<std::string> ListLines() {
    std::vector<std::string> lines;
    UIVTable& table = *team().table;
    for (int i = 0; i < table.GetItemsCount(); ++i) {
      sv::GameObject* row = table.GetItemInstance(i);
      // The component tells the two kinds of row apart: value rows carry a StatsTeamItem, while
      // section titles have just a label.
      if (auto* item = row->GetComponent<StatsTeamItem>()) {
        lines.push_back(Text(item->label1) + "=" + Text(item->label2));
      } else {
        lines.push_back(Text(row->GetComponentInChildren<sv::UILabel>(true)));
      }
    }
    return lines;
  }
  static std::string Cell(const UIXTable& table, int column, int row) {
    sv::GameObject* cell = table.GetItemInstance(column, row);
    // A missing cell gives a marker instead of an empty string, so it cannot pass for a blank cell
    // in a comparison.
    return cell ? Text(cell->GetComponentInChildren<sv::UILabel>(true)) : "<none>";
  }
  // Every row of a player table: the name, then the twelve values.
  static std::vector<std::string> Row(const StatsPlayerMenu& menu, int row) {
    // The name and the values live in two tables that share row numbers, with row 0 as the header
    // in both.
    std::vector<std::string> cells = {Cell(*menu.LeftTable, 0, row)};
    for (int k = 0; k < StatsColumns::kCount; ++k) cells.push_back(Cell(*menu.RightTable, k, row));
    return cells;
  }
  // Quick games played to their end by the rules engine and booked into the career.
  void PlayGames(int count) {
    for (int k = 0; k < count; ++k) {
      // Each game gets its own seed, 40, 41, 42 and so on, so the games of one call do not all
      // start alike.
      sv::Random::InitState(40 + static_cast<uint32_t>(k));
      auto game = AppManager::instance->GameManger->CreateMatchupGame(EMatchType::QuickGame,
                                                                       EMatchInnings::three);
      // A failed assertion leaves only PlayGames, not the test that called it, so the caller goes
      // on with fewer games booked.
      ASSERT_TRUE(game);
      ASSERT_TRUE(GameSimulator(*AppManager::instance, EngineRandom::Shared()).Play().finished);
      // The order matters: the game first completes its own player figures, then these are added
      // to the career, and the result is stored last.
      game->UpdateEndOfGamePlayerStatsForGivenGame();
      GameManager::UpdateAllUserTeamAndPlayerStatsForLocalUser(*game);
      const ScoreboardData& score = *game->Scoreboard;
      const bool visiting = game->IsCurrentUserVisitingTeam();
      // The scoreboard is kept by visiting and home side, so the user's score depends on which
      // side he played. Equal scores would be stored as not won.
      const int user = visiting ? score.VisitingTeamScore : score.HomeTeamScore;
      const int other = visiting ? score.HomeTeamScore : score.VisitingTeamScore;
      AppManager::instance->StoreMatchupGameResult(EMatchType::QuickGame, user > other, false, 0, 0, 0);
    }
  }
  void Open(void (ShellManager::*pressed)()) {
    Wait(1.1f);
    (shell().*pressed)();
    Wait(0.5f);
  }
};

TEST_F(StatsMenusTest, ANewCareerShowsZeroFormsAndHeaderRowsOnly) {
  Open(&ShellManager::StatsTeamsPressed);
  ASSERT_TRUE(Active(&team()));
  const std::vector<std::string> lines = ListLines();
  const std::vector<std::string> head = {"OVERALL",  "GP=0",  "WON=0", "LOSE=0", "PCT=1.000",
                                         "SEASON",   "WON=0", "LOSE=0", "PCT=1.000", "CHAMPIONS=0",
                                         "CUP",      "WON=0", "LOSE=0", "PCT=1.000", "CHAMPIONS=0",
                                         "QUICK",    "WON=0", "LOSE=0", "PCT=1.000", "BATTING",
                                         "GP=0",     "AB=0",  "R=0",    "H=0",       "HR=0",
                                         "RBI=0",    "SB=0",  "TB=0",   "BA=.000",   "OBP=.000",
                                         "SLG=.000", "OPS=.000", "PITCHING", "GP=0", "IP=0.0"};
  // The club part has 5 + 5 + 5 + 4 = 19 lines, because only the overall form lists GP and the
  // quick form has no championships. Batting and pitching add a title and twelve values each. The
  // size is asserted first because the next check takes the first 35 lines by iterator.
  ASSERT_EQ(lines.size(), 19u + 13u + 13u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  EXPECT_EQ(lines.back(), "WHIP=0.00");
  EXPECT_EQ(lines[lines.size() - 3], "SO/9=0.0");
  EXPECT_EQ(lines[lines.size() - 2], "ERA=0.00");
  for (StatsPlayerMenu* menu : {static_cast<StatsPlayerMenu*>(&batters()), static_cast<StatsPlayerMenu*>(&pitchers())}) {
    EXPECT_EQ(menu->LeftTable->GetRowCount(0), 1);
    EXPECT_EQ(menu->RightTable->GetColumnsCount(), 12);
    // Column 11 is the last of the twelve, and it too must hold nothing but its header.
    EXPECT_EQ(menu->RightTable->GetRowCount(11), 1);
  }
  EXPECT_EQ(Row(batters(), 0), (std::vector<std::string>{"BATTING", "GP", "AB", "R", "H", "HR",
                                                          "RBI", "SB", "TB", "BA", "OBP", "SLG", "OPS"}));
  EXPECT_EQ(Row(pitchers(), 0), (std::vector<std::string>{"PITCHING", "GP", "IP", "W", "L", "CG", "SHO",
                                                           "SV", "H", "ER", "SO/9", "ERA", "WHIP"}));
}

// Games played by the rules engine: the tables list exactly the players who batted or pitched,
// in the order of the sort column, and the club list shows the booked record.
TEST_F(StatsMenusTest, PlayedGamesFillTheTablesInSortOrder) {
  PlayGames(3);
  const MyStatsData& stats = career().statsData;
  // The menus were built on load, before these games, and would still show the empty career.
  shell().statsTeams->Refresh();
  shell().statsBatters->Refresh();
  shell().statsPitchers->Refresh();
  EXPECT_EQ(ListLines()[1], "GP=3");
  // Index 16 is the WON line of the quick form: its title follows the 15 lines of the first three
  // forms.
  EXPECT_EQ(ListLines()[16], "WON=" + std::to_string(stats.quickGame[1]));

  int batted = 0, pitched = 0;
  for (const auto& [id, s] : stats.playerStats.Items) {
    // The comparison adds 1 or 0. It repeats the listing rule of the tables, at least one at-bat
    // or one out, so the expected row counts come from the career itself.
    batted += s.Get(EStats::AtBats) >= 1;
    pitched += s.Get(EStats::OutsPitched) >= 1;
  }
  ASSERT_GT(batted, 0);
  ASSERT_GT(pitched, 0);
  ASSERT_EQ(batters().LeftTable->GetRowCount(0), batted + 1);
  ASSERT_EQ(pitchers().LeftTable->GetRowCount(0), pitched + 1);
  // Row 0 is the header and row 1 has no player above it, so the first pair to compare is rows 1
  // and 2.
  for (int row = 2; row <= batted; ++row) {
    EXPECT_GE(std::stoi(Cell(*batters().RightTable, 1, row - 1)), std::stoi(Cell(*batters().RightTable, 1, row)))
        << "at-bats descending";
  }
  // Innings text can be compared as a number although the digit after the point counts outs: it is
  // at most 2, so 10.2 still lies between 10.1 and 11.0.
  const auto ip = [&](int row) { return std::stof(Cell(*pitchers().RightTable, 1, row)); };
  for (int row = 2; row <= pitched; ++row) EXPECT_GE(ip(row - 1), ip(row)) << "innings descending";
  // A short name "X.Second" stands in the left column.
  const std::string name = Cell(*batters().LeftTable, 0, 1);
  EXPECT_EQ(name[1], '.') << name;
}

TEST_F(StatsMenusTest, InningsSortAsNumbersAndEqualValuesFollowTheExchangeSort) {
  DictionaryOfStats stats;
  const std::vector<std::pair<int, int>> outs = {{1, 31}, {2, 32}, {3, 33}, {4, 0}, {5, 32}, {6, 3}};
  for (const auto& [id, o] : outs) {
    stats.Set(id, EStats::OutsPitched, o);
    stats.Set(id, EStats::GamesPlayed, 1);
  }
  // 11.0 before 10.2 before 10.1; the pitcher with no out is not listed. The two at 10.2 keep
  // the order the exchange sort leaves them in: 2 then 5.
  EXPECT_EQ(pitchers().SortedPlayers(stats), (std::vector<int>{3, 2, 5, 1, 6}));
  pitchers()._bSortDescending = false;
  // Ascending is not the descending list reversed by rule but a fresh sort. Swapping whenever a
  // later entry is smaller moves 5 ahead of 2, although both have 32 outs; a stable sort would
  // leave 2 first.
  EXPECT_EQ(pitchers().SortedPlayers(stats), (std::vector<int>{6, 1, 5, 2, 3}));
  // -1 sorts on the fallback statistic; a batter with games but no at-bat is not listed.
  DictionaryOfStats hitting;
  hitting.Set(1, EStats::GamesPlayed, 4);
  hitting.Set(2, EStats::AtBats, 2);
  hitting.Set(3, EStats::AtBats, 5);
  // The fallback for batters is at-bats, so 5 comes before 2. Player 1 has games only and drops
  // out.
  batters()._sortColumn = -1;
  EXPECT_EQ(batters().SortedPlayers(hitting), (std::vector<int>{3, 2}));
  // Column 8 is BA. Player 2 now has 1 in 2, .500, and passes player 3 with 0 in 5, although he
  // has fewer at-bats.
  batters()._sortColumn = 8;
  hitting.Set(2, EStats::Hits, 1);
  EXPECT_EQ(batters().SortedPlayers(hitting), (std::vector<int>{2, 3})) << "on BA";
}

// Blanks in front are skipped, words after the second are dropped, and a single word or an empty
// name comes back unchanged.
TEST(StatsShortName, FirstLetterPointSecondWord) {
  EXPECT_EQ(StatsPlayerMenu::ShortName("Xyz Abc"), "X.Abc");
  EXPECT_EQ(StatsPlayerMenu::ShortName("Xyz Abc Def"), "X.Abc");
  EXPECT_EQ(StatsPlayerMenu::ShortName("Madonna"), "Madonna");
  EXPECT_EQ(StatsPlayerMenu::ShortName(" Lead Blank"), "L.Blank");
  EXPECT_EQ(StatsPlayerMenu::ShortName(""), "");
}

TEST_F(StatsMenusTest, TheClubListStartsAtTheTopOnEntryAndAfterARefresh) {
  Open(&ShellManager::StatsTeamsPressed);
  // The list is moved away from the top first, otherwise a menu that never resets its scroll would
  // pass as well.
  team().table->SetScrollY(300);
  Open(&ShellManager::StatsBattersPressed);
  Open(&ShellManager::StatsTeamsPressed);
  EXPECT_FLOAT_EQ(team().table->GetScrollY(), 0);
  team().table->SetScrollY(200);
  team().Refresh();
  EXPECT_FLOAT_EQ(team().table->GetScrollY(), 0);
  // The statistics menus go back to the main menu.
  Wait(1.1f);
  shell().BackPressed();
  EXPECT_TRUE(Active(shell().mainMenu.get()));
}

// The three menus after three games, drawn at the two screen sizes, for a person to look at:
// every text fits its cell and nothing overlaps.
TEST_F(StatsMenusTest, ScreenshotsOfTheTablesAfterThreeGames) {
  // The callback runs once per size, while the fixture's own app is gone and the shell lives in
  // the view's app.
  AtBothSizes([this](sv::test::Offscreen& view, const std::string& size) {
    PlayGames(3);
    for (ShellMenu* menu : {shell().statsTeams.get(), shell().statsBatters.get(), shell().statsPitchers.get()}) {
      // The games were booked after the scene was loaded, so each menu has to rebuild its rows
      // before it is drawn.
      menu->Refresh();
    }
    for (const auto& [pressed, name] : {std::pair{&ShellManager::StatsTeamsPressed, "team"},
                                        std::pair{&ShellManager::StatsBattersPressed, "batters"},
                                        std::pair{&ShellManager::StatsPitchersPressed, "pitchers"}}) {
      // Time is stepped on view.app because Wait and Open go through the fixture's app, which is
      // null inside this callback.
      view.app.StepSeconds(1.1f);
      (shell().*pressed)();
      view.app.StepSeconds(0.6f);
      // Gives names such as stats-team-1280x720.png. The test itself checks only that the picture
      // was saved.
      EXPECT_TRUE(view.window->Screenshot(std::string("stats-") + name + "-" + size + ".png"));
    }
  });
}

}  // namespace
}  // namespace baseball::testing
