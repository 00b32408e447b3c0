/*
 * Drives the season hub in a running shell: starting a season, browsing its schedule, the
 * playoffs, the standings, the rules and the welcome dialog. The fixture tests begin with a career
 * loaded past the main tutorial. One of them then makes its season through the new-season menu,
 * while others write the season data into the career before they open the hub. The test and the
 * menu read the same career, so many expected labels are worked out from that data. Pauses between
 * presses matter, because the shell refuses clicks that come too fast.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/shell/DialogSeasonRank.h"
#include "baseball/shell/ReadyMenu.h"
#include "baseball/shell/SeasonMenu.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class SeasonMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameManager::Install();
    LoadPastTutorial();
  }
  // The shell holds its menus as the base ShellMenu, so reaching the season labels takes a cast.
  // The cast is unchecked and relies on seasonMenu really being a SeasonMenu.
  SeasonMenu& season() { return static_cast<SeasonMenu&>(*shell().seasonMenu); }
  // The 1.1 s before the tap lets the shell's one-second click guard run out, so presses can
  // follow one another. The half second after it gives the new screen time to come in before
  // anything is checked.
  void Press(const char* root, const char* path) {
    Wait(1.1f);
    Tap(At(root, path));
    Wait(0.5f);
  }
};

// The flag decides the length of the series: true gives a BO1 and false a BO3, whatever the round.
TEST(SeasonRoundTitle, NamesTheRoundAndItsSeriesLength) {
  EXPECT_EQ(SeasonMenu::RoundTitle(1, false), "First Round(BO3)");
  EXPECT_EQ(SeasonMenu::RoundTitle(2, true), "Second Round(BO1)");
  EXPECT_EQ(SeasonMenu::RoundTitle(3, false), "Third Round(BO3)");
}

TEST_F(SeasonMenuTest, AShortSeasonIsChosenShownBrowsedAndItsTutorialLeadsToTheReadyMenu) {
  // Taken before the new season starts, because the welcome text names the coming year, this value
  // plus one. The hub's title further down reads seasonYears afresh.
  const int year = career().seasonYears;
  Wait(1.1f);
  shell().NewSeasonPressed();
  Wait(0.5f);
  EXPECT_EQ(Text(static_cast<NewSeasonMenu&>(*shell().newSeasonMenu).labelWelcome),
            "Welcome to " + std::to_string(year + 1) + " Season!");
  Press("NewSeasonMenu", "Short");
  ASSERT_TRUE(Active(&season()));
  ASSERT_TRUE(career().seasonData);
  const MySeasonData& data = *career().seasonData;
  EXPECT_EQ(data.RegularGames(), 8);
  EXPECT_EQ(Text(season().labelType), std::to_string(career().seasonYears) + " Regular Season");
  EXPECT_EQ(Text(season().userRecord), "0-0");
  // GetTeamNum counts teams from 1 while rosterData is indexed from 0, hence the subtraction.
  EXPECT_EQ(Text(season().opponentName), *data.rosterData[static_cast<size_t>(data.GetTeamNum(1) - 1)]->Name);
  EXPECT_FALSE(season().playoffsObj->activeSelf());

  // The arrows walk the schedule between its ends.
  season().OnLeftClick();
  EXPECT_EQ(season().scheduleNum, 1);
  // Nine steps right from game 1 would reach 10; the short season has 8 games, so the number has
  // to stop at 8.
  for (int k = 0; k < 9; ++k) season().OnRightClick();
  EXPECT_EQ(season().scheduleNum, 8);
  EXPECT_EQ(Text(season().labelGameNum), Utils::GetGameNum(8));
  EXPECT_EQ(Text(season().opponentRecord), "0-0") << "the record so far, not at game 8";

  // The first season's tutorial: the hub explained, a hand on PLAY, the ready menu in two
  // panels, then a hand on PLAY BALL!.
  ASSERT_TRUE(tutorials().firstSeason[0]->activeSelf());
  Tap(tutorials().firstSeason[0]->transform()->Find("Next")->gameObject());
  EXPECT_TRUE(tutorials().firstSeason[1]->activeSelf());
  EXPECT_FALSE(tutorials().bg->activeSelf());
  Press("SeasonMenu", "Play");
  ASSERT_TRUE(Active(shell().readyMenu.get()));
  EXPECT_EQ(Text(static_cast<ReadyMenu&>(*shell().readyMenu).matchType), "Season Game");
  EXPECT_FALSE(tutorials().firstSeason[1]->activeSelf());
  ASSERT_TRUE(tutorials().firstSeason[2]->activeSelf());
  Tap(tutorials().firstSeason[2]->transform()->Find("Next")->gameObject());
  Tap(tutorials().firstSeason[3]->transform()->Find("Next")->gameObject());
  EXPECT_TRUE(tutorials().firstSeason[4]->activeSelf());
  EXPECT_FALSE(tutorials().bg->activeSelf());
  // Going through the panels sets this flag for good in the career. The other tests set it by hand
  // first, so that the tutorial stays out of their way.
  EXPECT_TRUE(career().tutorialsData.firstSeasonPlay);
}

TEST_F(SeasonMenuTest, ThePlayOffsShowTheSeriesAndTheFinalRecords) {
  career().tutorialsData.firstSeasonPlay = true;
  // The season is put together here and must be complete before SeasonPressed, so that the hub
  // opens on the playoffs.
  career().seasonData = AppManager::instance->StorageManager->GetMySeasonData(1, SeasonType::LONG);
  MySeasonData& data = *career().seasonData;
  data.finalNum = 1;
  data.gameNum = 32;
  data.victory[0] = 20;
  data.finalVictory[1] = 1;
  data.finalLose[1] = 0;
  Wait(1.1f);
  shell().SeasonPressed();
  Wait(0.5f);
  EXPECT_EQ(Text(season().playoffsRound), "First Round(BO3)");
  EXPECT_EQ(Text(season().playoffsRecord), "1-0");
  // 20 wins and 10 losses make 30 games although gameNum is 32: the user's record covers the
  // regular season and leaves the playoff games out.
  EXPECT_EQ(Text(season().userRecord), "20-10");
  EXPECT_EQ(Text(season().labelType), std::to_string(career().seasonYears) + " Playoffs");
  EXPECT_FALSE(season().regularObj->activeSelf());
  EXPECT_FALSE(season().buttonRank->activeSelf());
}

}  // namespace
}  // namespace baseball::testing

namespace baseball::testing {
namespace {

TEST_F(SeasonMenuTest, TheStandingsListEachDistrictBestFirstWithTheUsersRowMarked) {
  career().tutorialsData.firstSeasonPlay = true;
  career().seasonData = AppManager::instance->StorageManager->GetMySeasonData(1, SeasonType::SHORT);
  MySeasonData& data = *career().seasonData;
  data.gameNum = 5;
  // Game 5 is next, so four games are behind each team, and t % 5 keeps the wins between 0 and 4.
  // Team 7 gets 2 wins and must read "2 - 2"; team 0, the user's, reads "0 - 4". SetRegularRank
  // has to come after the wins are in, since the ranking is built from them.
  for (size_t t = 0; t < data.victory.size(); ++t) data.victory[t] = static_cast<int>(t % 5);
  data.SetRegularRank();
  Wait(1.1f);
  shell().SeasonPressed();
  Wait(0.5f);
  Tap(season().buttonRank.get());
  Wait(0.5f);
  auto* dialog = Dialog<DialogSeasonRank>();
  ASSERT_TRUE(dialog);
  // The order of the two passes matters: the dialog opens on STATES, so the first pass needs no
  // tap and the second one moves to US.
  for (bool states : {true, false}) {
    if (!states) Tap(dialog->usBlack.get());
    EXPECT_EQ(dialog->stateYellow->activeSelf(), states);
    EXPECT_EQ(dialog->usYellow->activeSelf(), !states);
    EXPECT_EQ(Text(dialog->titleArry[0]->name), states ? "STATES.EAST" : "US.EAST");
    for (int d = 0; d < 3; ++d) {
      // Districts 0 to 2 belong to STATES and 3 to 5 to US, but both tabs fill the same nine rows.
      // On the US tab d = 2 asks for district 5 and still reads rows 6 to 8.
      const std::vector<int> teams = data.GetRankByDistrict(d + (states ? 0 : 3));
      ASSERT_EQ(teams.size(), 3u);
      for (size_t k = 0; k < 3; ++k) {
        const RankItem& row = *dialog->itemArry[static_cast<size_t>(d) * 3 + k];
        const int team = teams[k];
        const int wins = data.victory[static_cast<size_t>(team)];
        EXPECT_EQ(Text(row.labelNum), std::to_string(wins) + " - " + std::to_string(4 - wins));
        EXPECT_EQ(Text(row.labelPct), RankItem::Pct(wins, 4));
        EXPECT_EQ(Text(row.labelGb), std::to_string(data.GetGb(team)) + ".000");
        EXPECT_EQ(row.spriteYellow->activeSelf(), team == 0);
        // Equal wins are allowed, because t % 5 repeats: teams 0 and 5 both have none.
        if (k > 0) EXPECT_GE(data.victory[static_cast<size_t>(teams[k - 1])], wins);
      }
      EXPECT_EQ(data.GetGb(teams[0]), 0);
    }
  }
  // No games played must give zero and not a division by zero. The last case shows rounding to
  // three places, 2/3 becoming 0.667.
  EXPECT_EQ(RankItem::Pct(0, 0), "0.000");
  EXPECT_EQ(RankItem::Pct(1, 2), "0.500");
  EXPECT_EQ(RankItem::Pct(8, 8), "1.000");
  EXPECT_EQ(RankItem::Pct(2, 3), "0.667");
}

}  // namespace
}  // namespace baseball::testing

#include "baseball/shell/DialogNewSeason.h"
#include "baseball/shell/DialogRules.h"

namespace baseball::testing {
namespace {

TEST_F(SeasonMenuTest, TheRulesOpenOnTheRulesTabSwitchByTapAndCloseOnTheBackKey) {
  career().tutorialsData.firstSeasonPlay = true;
  Wait(1.1f);
  shell().SeasonPressed();
  Wait(0.5f);
  Tap(At("SeasonMenu", "Rules"));
  Wait(0.5f);
  DialogRules* d = Dialog<DialogRules>();
  ASSERT_TRUE(d);
  // Checks both pages and both looks of each tab together, so a switch that leaves one of the six
  // objects behind fails.
  auto shows = [&](bool rules) {
    EXPECT_EQ(d->rules->activeSelf(), rules);
    EXPECT_EQ(d->rewards->activeSelf(), !rules);
    EXPECT_EQ(d->buttonRulesYellow->activeSelf(), rules);
    EXPECT_EQ(d->buttonRulesBlack->activeSelf(), !rules);
    EXPECT_EQ(d->buttonRewardsYellow->activeSelf(), !rules);
    EXPECT_EQ(d->buttonRewardsBlack->activeSelf(), rules);
  };
  shows(true);
  // The tabs lie on top of each other; a tap reaches the look that shows.
  Tap(d->buttonRewardsBlack.get());
  shows(false);
  // A tap on the tab that is already open must change nothing.
  Tap(d->buttonRewardsYellow.get());
  shows(false);
  Tap(d->buttonRulesBlack.get());
  shows(true);

  // One back key takes away the dialog alone; the season menu under it stays. The dialog is then
  // opened again to try its Close button.
  app->Back();
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogRules>());
  EXPECT_TRUE(Active(&season()));
  Tap(At("SeasonMenu", "Rules"));
  Wait(0.5f);
  ASSERT_TRUE(Dialog<DialogRules>());
  Tap(Dialog<DialogRules>()->transform()->Find("Frame/Close")->gameObject());
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogRules>());
}

TEST_F(SeasonMenuTest, TheWelcomeDialogNamesTheTeamAndTheSeasonUnderWay) {
  career().seasonYears = 2019;
  sv::GameObject* copy =
      sv::Templates::Instantiate(shell().dialogNewSeason.name, shell().popupsRoot->transform());
  ASSERT_TRUE(copy);
  auto* d = copy->GetComponent<DialogNewSeason>();
  ASSERT_TRUE(d);
  // The copy comes straight from the template, so the test itself has to call Setup and then Show.
  // The year appears as it stands, 2019, unlike the new-season menu, which adds one.
  d->Setup();
  d->Show();
  EXPECT_EQ(Text(d->labelName), GlobeData::UserName);
  EXPECT_EQ(Text(d->labelWelcome), "Welcome to 2019 Season!");
  EXPECT_FALSE(Text(d->labelInfo).empty());
  // The back key has no answer for this dialog: only its own button closes it.
  app->Back();
  Wait(0.5f);
  ASSERT_TRUE(Dialog<DialogNewSeason>());
  Tap(copy->transform()->Find("Frame/Close")->gameObject());
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogNewSeason>());
}

}  // namespace
}  // namespace baseball::testing
