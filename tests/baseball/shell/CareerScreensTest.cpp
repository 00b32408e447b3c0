/*
 * Covers the career screens of the shell: the cup bracket, the way from the cup menu into its
 * game, and a picture run through the screens. The tests put cup, season, result and achievement
 * data into the career and then open a screen, which draws itself from that data. The first two
 * check labels, colours and visibility. The last repeats one long sequence at two window sizes on
 * the same career, so every pass must leave the record fit for the next.
 */
#include <filesystem>
#include <string>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/shell/CupMenu.h"
#include "baseball/shell/DialogSeasonRank.h"
#include "baseball/shell/ReadyMenu.h"
#include "platform/render/Window.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class CareerScreensTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameManager::Install();
    LoadPastTutorial();
  }
  CupMenu& cup() { return static_cast<CupMenu&>(*shell().cupMenu); }
  // Needs a loaded root, since the cup comes from its storage. The round is counted from 0, so
  // NewCup(1) means that one round has been won.
  void NewCup(int round) {
    career().cupData = AppManager::instance->StorageManager->GetMyCupData(1);
    career().cupData->roundNum = round;
    career().cupDiffNum = 3;
  }
  // Looks at the object's own flag, not at its parents. A null reference counts as not shown, so a
  // check for "not shown" also passes when the object does not exist.
  bool Shown(const sv::Ref<sv::GameObject>& obj) { return obj && obj->activeSelf(); }
  bool Shown(const sv::Ref<sv::UILabel>& label) { return label && label->gameObject()->activeSelf(); }
};

TEST_F(CareerScreensTest, TheCupBracketMarksRoundsWonTheCurrentOneAndTheRoundsToCome) {
  NewCup(1);
  Wait(1.1f);
  shell().SetCup();
  const MyCupData& data = *career().cupData;
  // Round 0 won, round 1 current, rounds 2 and 3 to come.
  EXPECT_EQ(Text(cup().name[0][2]), GlobeData::UserName);
  // A finished round has its win label and an orange line, but neither the yellow highlight nor an
  // orange round title.
  EXPECT_TRUE(Shown(cup().labelWin[0]));
  EXPECT_FALSE(Shown(cup().bgYellow[0]));
  EXPECT_EQ(cup().line[0][4]->color(), CupMenu::kOrange);
  EXPECT_EQ(cup().labelRound[0]->color(), CupMenu::kGrey);

  EXPECT_TRUE(Shown(cup().bgYellow[1]));
  EXPECT_FALSE(Shown(cup().bgGray[1]));
  // The opponent of round 1 is entry 1 of the cup's rosters; the slot for the winner, index 2,
  // stays hidden until the round is decided.
  EXPECT_EQ(Text(cup().name[1][1]), *(*data.rosterData)[1]->Name);
  EXPECT_FALSE(Shown(cup().name[1][2]));
  EXPECT_FALSE(Shown(cup().labelWin[1]));
  EXPECT_EQ(cup().labelRound[1]->color(), CupMenu::kOrange);

  // In rounds to come all three name slots are hidden and the grey background shows.
  for (int r : {2, 3}) {
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(Shown(cup().name[static_cast<size_t>(r)][static_cast<size_t>(n)]));
    EXPECT_TRUE(Shown(cup().bgGray[static_cast<size_t>(r)]));
  }
  EXPECT_EQ(Text(cup().difficultNum), "DIFFICULTY:3");
  // The marks are counted from 0, so difficulty 3 lights indices 0 to 2: index 2 is the last one
  // on and index 3 is off.
  EXPECT_TRUE(Shown(cup().difficultY[2]));
  EXPECT_FALSE(Shown(cup().difficultY[3]));

  // A new cup starts at round 1 highlighted again.
  shell().SetMain();
  // The same widgets are used again, so what the earlier bracket turned on or off has to be undone
  // when the menu opens for the new cup.
  NewCup(0);
  shell().SetCup();
  EXPECT_TRUE(Shown(cup().bgYellow[0]));
  EXPECT_FALSE(Shown(cup().labelWin[0]));
  EXPECT_TRUE(Shown(cup().name[0][1]));
}

TEST_F(CareerScreensTest, TheCupMenuMakesTheCupWhenThereIsNoneAndLeadsToItsGame) {
  // Opening the menu must create the cup itself; this makes sure that none was there beforehand.
  ASSERT_FALSE(career().cupData);
  Wait(1.1f);
  shell().SetCup();
  ASSERT_TRUE(career().cupData);
  EXPECT_EQ(career().cupData->roundNum, 0);
  Wait(1.1f);
  Tap(At("CupMenu", "Play"));
  Wait(0.5f);
  EXPECT_TRUE(Active(shell().readyMenu.get()));
  EXPECT_EQ(Text(static_cast<ReadyMenu&>(*shell().readyMenu).matchType), "Cup Game");
}

// The ready menu with the heat-wrap offer, a lost play-off result, a long season's play-off
// rewards, the cup bracket, the season screens and the achievements, drawn offscreen at both window sizes; the PNGs land in the
// build folder.
TEST_F(CareerScreensTest, TheCareerScreensDrawAtBothSizes) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    std::string error;
    auto window = sv::Window::Open({"shell", w, h, true, false}, error);
    ASSERT_TRUE(window) << error;
    window->Poll();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // Two steps bring the latest changes to the screen before it is captured. The size is part of
    // the file name, as in "shell-cup-1280x720.png", so the second pass does not overwrite the
    // first.
    auto shot = [&](const std::string& name) {
      app->Step(2);
      EXPECT_TRUE(window->Screenshot((std::filesystem::current_path() / (name + "-" + size + ".png")).string()));
    };
    // Entering the starter SP1 in the rotation for a cup game sets up the heat-wrap offer for the
    // ready menu below.
    career().rotationData.Set(career().rosterData->SP1, EMatchType::CupGame);
    NewCup(1);
    Wait(1.1f);
    shell().CupGameReadyPressed();
    Wait(0.5f);
    shot("shell-ready-heatwrap");
    shell().SetCup();
    Wait(0.5f);
    shot("shell-cup");
    career().tutorialsData.firstSeasonPlay = true;
    Wait(1.1f);
    shell().NewSeasonPressed();
    Wait(0.5f);
    shot("shell-new-season");
    // The type has to be chosen before the season opens, so that the play-off rewards drawn later
    // are those of a long season.
    shell().seasonType = SeasonType::LONG;
    Wait(1.1f);
    shell().SeasonPressed();
    Wait(0.5f);
    shot("shell-season");
    Wait(1.1f);
    shell().ShowDialogSeasonRank();
    Wait(0.5f);
    shot("shell-standings");
    // The dialog may not have opened; the pictures then go on without it.
    if (auto* standings = Dialog<DialogSeasonRank>()) standings->Close();
    Wait(0.5f);
    // The following lines write into the season, so the test stops here if opening the season
    // screen did not create one.
    ASSERT_TRUE(career().seasonData);
    career().seasonData->finalNum = 1;
    AppManager::instance->SetResult(MatchResultData::Playoffs, 1, 0, true, false);
    Wait(1.1f);
    shell().ResultPressed();
    Wait(0.5f);
    shot("shell-result");
    AppManager::instance->SetResult(MatchResultData::Playoffs, 4, 0, true, false);
    shell().SetReward();
    Wait(0.5f);
    shot("shell-reward");
    // Clears the result and the season so that the next window size starts without them and opens
    // a new season again.
    career().matchResult = nullptr;
    career().seasonData = nullptr;
    // Achievement 0 has reached grade 2 and achievement 1 has all 3 grades collected, so the
    // picture shows rows in different states.
    career().achievementData.lockNum[0] = 2;
    career().achievementData.lockNum[1] = 3;
    career().achievementData.collcetNum[1] = 3;
    shell().statsAchievement->Refresh();
    Wait(1.1f);
    shell().StatsAchievementPressed();
    Wait(0.5f);
    shot("shell-achievements");
    shell().SetMain();
  }
}

}  // namespace
}  // namespace baseball::testing
