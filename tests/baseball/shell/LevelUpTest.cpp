/*
 * Drives the level-up screen, the team manager dialog and the main menu's level badge on a loaded
 * shell, and checks what they show and change. The tests set the level, the three task flags and
 * the gems straight in the career in memory, then open a screen or load again so that it reads
 * them. Finishing the third task is what leads to the level-up, whose continue raises the level,
 * clears the flags and returns to the main menu. Waits stand between user actions because the
 * screens animate and the shell refuses clicks that follow too closely.
 */
#include <gtest/gtest.h>

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/shell/DialogLevelUp.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/DialogTeamManager.h"
#include "baseball/shell/LevelUpMenu.h"
#include "tests/baseball/shell/ShellScreens.h"

namespace baseball::testing {
namespace {

class LevelUpTest : public ShellScreensTest {
 protected:
  LevelUpMenu& menu() { return static_cast<LevelUpMenu&>(*shell().levelUpMenu); }
  // This is the live career in memory, so a test's writes take effect without a save; a screen
  // already open may need a reload or reopening to show them.
  MyLevelDataAndDailyTask& level() { return career().levelDataAndDailyTask; }
  const LevelDataList& table() { return StorageManager::Current()->LevelDataList; }
  // A career past the tutorial whose three level tasks are finished, loaded again.
  void LoadDue() {
    LoadPastTutorial();
    level().flagLevelTask = {true, true, true};
    Load();
  }
  // The assertion ends this helper but not the calling test, so after a missing dialog the
  // caller's later expectations still run.
  void Answer(bool yes) {
    DialogRequest* ask = Dialog<DialogRequest>();
    ASSERT_TRUE(ask);
    Tap(ask->gameObject()->transform()->Find(yes ? "Frame/Yes" : "Frame/No")->gameObject());
  }
  // A null reference counts as hidden, so a negative check also passes for an object that was
  // never set.
  static bool Shown(const sv::Ref<sv::GameObject>& obj) { return obj && obj->activeSelf(); }
};

TEST_F(LevelUpTest, ContinueWaitsForTheRevealThenGrantsAndRaisesTheLevel) {
  LoadDue();
  ASSERT_TRUE(Active(&menu()));
  EXPECT_EQ(Text(menu().level), "LV.1 -> LV.2");
  // The labels count tasks from 0 but GetInfo counts them from 1, so task[2] is matched with the
  // third task of level 1.
  EXPECT_EQ(Text(menu().task[2]), table().GetInfo(1, 3));
  // This press comes before the reveal has run and must change nothing. The reveal is still going
  // after 1 second and is over after 4, which is when continue starts to count.
  menu().ContinueAction();
  EXPECT_EQ(level().levelNum, 1) << "before the reveal";
  Wait(1.0f);
  EXPECT_FALSE(menu().isOver);
  Wait(3.0f);
  ASSERT_TRUE(menu().isOver);
  menu().ContinueAction();
  EXPECT_EQ(level().levelNum, 2);
  // The new level starts with its three tasks open; flags left set would make the next level look
  // finished at once.
  EXPECT_EQ(level().flagLevelTask, std::vector<bool>(3, false));
  EXPECT_TRUE(Active(shell().mainMenu.get()));
  // After the first level the rating prompt opens, and either answer clears the flag.
  EXPECT_TRUE(shell().isRate);
  Wait(1.1f);
  Answer(false);
  EXPECT_FALSE(shell().isRate);
}

TEST_F(LevelUpTest, NoRatingPromptAfterLaterLevels) {
  LoadPastTutorial();
  // Going from level 4 to 5 takes the same path as the first level-up, so the missing prompt can
  // come just from the level number.
  level().levelNum = 4;
  level().flagLevelTask = {true, true, true};
  Load();
  ASSERT_TRUE(Active(&menu()));
  Wait(4.0f);
  menu().ContinueAction();
  EXPECT_EQ(level().levelNum, 5);
  EXPECT_FALSE(shell().isRate);
  EXPECT_FALSE(Dialog<DialogRequest>());
}

// Skipping: too few gems, a task already done, an unfinished task with another still open, and
// the last unfinished task, which leads to the level-up.
TEST_F(LevelUpTest, SkippingTasksForGems) {
  LoadPastTutorial();
  level().flagLevelTask = {true, false, false};
  // A skip costs 5 gems. The test runs through 4, which is refused, then 12 - 5 = 7 and 7 - 5 = 2.
  career().gem = 4;
  Wait(1.1f);
  shell().ShowDialogTeamMananger();
  DialogTeamManager* d = Dialog<DialogTeamManager>();
  ASSERT_TRUE(d);
  EXPECT_EQ(Text(d->labelLevel), "Lv.1");
  EXPECT_TRUE(Shown(d->comp[0][0]));
  EXPECT_FALSE(Shown(d->uncomp[0][0]));
  const std::string progress = Text(d->labelTaskNum[1]);
  // A done task reads as full, also one that keeps no count (a shutout, a season's end).
  const std::string target = std::to_string(table().GetTotalNumofLevelUp(1, 0));
  EXPECT_EQ(level().numLevelTask[0], 0);
  EXPECT_EQ(Text(d->labelTaskNum[0]), target + "/" + target);

  d->Skip2Action();
  Answer(true);
  EXPECT_FALSE(level().flagLevelTask[1]) << "4 gems do not pay 5";
  EXPECT_EQ(career().gem, 4);

  career().gem = 12;
  // Choosing task 0 and confirming directly goes round the skip buttons, so it is the confirmation
  // itself that must refuse a finished task.
  d->id = 0;
  d->YesAction();
  EXPECT_EQ(career().gem, 12) << "a finished task is not paid for again";

  Wait(1.1f);
  // Skip2 and Skip3 are numbered from 1 and act on flags 1 and 2.
  d->Skip2Action();
  Answer(true);
  EXPECT_TRUE(level().flagLevelTask[1]);
  EXPECT_EQ(career().gem, 7);
  EXPECT_TRUE(Shown(d->comp[1][0]));
  EXPECT_EQ(Text(d->labelTaskNum[1]), progress) << "the progress label keeps its count";
  EXPECT_TRUE(Dialog<DialogTeamManager>());

  Wait(1.1f);
  // With the first two tasks done, this skip finishes the set: the dialog closes and the level-up
  // menu takes its place.
  d->Skip3Action();
  Answer(true);
  EXPECT_EQ(career().gem, 2);
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogTeamManager>());
  EXPECT_TRUE(Active(&menu()));
}

TEST_F(LevelUpTest, AnUnlockRewardShowsItsTextAndPictureAndNoIcon) {
  LoadPastTutorial();
  int unlockLevel = 0;
  // The level is looked up in the table, so the test holds when rewards move to other levels. The
  // search stops at the first level whose type is 1.
  for (int lv = 1; lv < GlobeData::MaxLevel && !unlockLevel; ++lv) {
    if (table().GetType(lv) == 1) unlockLevel = lv;
  }
  ASSERT_GT(unlockLevel, 0) << "the level table unlocks something";
  level().levelNum = unlockLevel;
  Wait(1.1f);
  shell().ShowDialogTeamMananger();
  DialogTeamManager* d = Dialog<DialogTeamManager>();
  ASSERT_TRUE(d);
  const LevelReward expected = LevelReward::Of(table(), unlockLevel);
  EXPECT_EQ(Text(d->view.labelReward), expected.text);
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  EXPECT_EQ(expected.text.rfind("Unlock ", 0), 0u);
  // The reward's id picks one of the six pictures; the other five must stay hidden.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(d->view.newReward[i]), i == expected.data.id) << i;
  for (const auto& icon : d->view.reward->obj) EXPECT_FALSE(Shown(icon));
}

TEST_F(LevelUpTest, TheTeamManagerDoesNotOpenAtTheHighestLevel) {
  LoadPastTutorial();
  // The host has to be attached before the dialog is asked for, since the refusal is seen as a
  // single message sent to it.
  auto host = AttachHost();
  level().levelNum = GlobeData::MaxLevel;
  Wait(1.1f);
  shell().ShowDialogTeamMananger();
  EXPECT_FALSE(Dialog<DialogTeamManager>());
  EXPECT_EQ(host->Count("internalShowMaxLevel"), 1u);
}

TEST_F(LevelUpTest, HoldingTheLevelBadgeShowsTheLevelPanel) {
  LoadPastTutorial();
  level().levelNum = 3;
  // Tasks 1 and 3 are done, with a gap between them, so the marks can show that they count
  // finished tasks and do not stand for particular ones.
  level().flagLevelTask = {true, false, true};
  sv::GameObject* badge = At("MainMenu", "LevelBadge");
  sv::GameObject* panel = At("MainMenu", "LevelBadge/LevelPanel");
  ASSERT_TRUE(badge && panel);
  // A press needs screen coordinates, so the badge's position is projected through the camera that
  // draws it. The same point serves the later presses too.
  const sv::Vector2 at = sv::UICamera::Find(*badge)->WorldToScreenPoint(badge->transform()->position());
  EXPECT_FALSE(panel->activeSelf()) << "the menu's bring-in leaves the panel to the badge";
  // The touch stays down until Release, and the panel is open just for that time.
  app->Press(at);
  app->Step(2);
  ASSERT_TRUE(panel->activeSelf());
  auto* script = panel->GetComponent<DialogLevelUp>();
  EXPECT_EQ(Text(script->level), "Lv.3");
  EXPECT_EQ(Text(script->labelTask[1]), table().GetInfo(3, 2));
  EXPECT_TRUE(script->yellow[0]->activeSelf());
  EXPECT_TRUE(script->yellow[1]->activeSelf()) << "two tasks done: the first two marks stay";
  EXPECT_FALSE(script->yellow[2]->activeSelf());
  app->Release(at);
  app->Step(2);
  EXPECT_FALSE(panel->activeSelf());
  // Each entry of the main menu brings it in again, the panel still hidden.
  Wait(1.1f);
  shell().KickPressed();
  Wait(1.1f);
  shell().SetMain();
  Wait(0.5f);
  EXPECT_FALSE(panel->activeSelf());
  // At the highest level the panel does not open.
  level().levelNum = GlobeData::MaxLevel;
  Wait(1.1f);
  app->Press(at);
  app->Step(2);
  EXPECT_FALSE(panel->activeSelf());
  app->Release(at);
}

TEST_F(LevelUpTest, ScreenshotsOfTheLevelUpAndTheTeamManager) {
  // The body steps the view's own app, not the fixture's, because that is the one being drawn. The
  // flags are set before the scene loads so that it comes up on the level-up, and 4 seconds let
  // the reveal finish. The size in the file names keeps the two runs from overwriting each other.
  AtBothSizes([this](sv::test::Offscreen& view, const std::string& size) {
    level().flagLevelTask = {true, true, true};
    view.app.LoadScene(ShellSceneBuilder::SceneName, &ShellSceneBuilder::Build);
    view.app.StepSeconds(4.0f);
    EXPECT_TRUE(view.window->Screenshot("level-up-" + size + ".png"));
    level().flagLevelTask = {true, false, false};
    shell().SetMain();
    view.app.StepSeconds(1.1f);
    shell().ShowDialogTeamMananger();
    view.app.StepSeconds(0.5f);
    EXPECT_TRUE(view.window->Screenshot("team-manager-" + size + ".png"));
  });
}

}  // namespace
}  // namespace baseball::testing
