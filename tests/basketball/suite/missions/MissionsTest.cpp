/*
 * Exercises missions from the text of a single record up to a mission played through on a court.
 * Plain tests use hand-built TaskProfile values, while the Missions fixture loads the menu scene
 * and works the list through taps on screen. A mission has two stored flags: finished, set once
 * its goal is met, and bonus taken, which closes it and drops it from the list. The flags live in
 * Prefs and the records in the static Task::all, so the fixture resets both before each test. A
 * test that changes flags directly must call RefreshList before reading Shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/missions/Task.h"
#include "basketball/suite/missions/TaskManager.h"
#include "basketball/suite/modes/NewGuideController.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteScenes.h"
#include "basketball/suite/screens/BasketBall_TaskItem.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/MissionScreen.h"
#include "basketball/suite/screens/SinglePlayerPage.h"
#include "basketball/suite/screens/TaskPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace suite {
namespace {

TEST(TaskProfileTest, DescribesTheTargetThenTheMode) {
  struct Case {
    TaskTargetType type;
    int target;
    SingleType mode;
    const char* text;
  };
  // The last two rows fix the edges: type None leaves just the mode suffix with its leading space,
  // and a type value of 15 without a mode gives an empty string. Mode NONE adds no suffix.
  const std::vector<Case> cases{
      {TaskTargetType::ScoreAtLeast, 30, SingleType::ARCADE,
       "SCORE AT LEAST <color=#c3ff55>30</color> POINTS IN ARCADE MODE"},
      {TaskTargetType::FailedShots, 3, SingleType::THREE_POINT,
       "FAILED SHOOT NOT MORE THAN <color=#c3ff55>3</color> TIMES IN THREE POINT MODE"},
      // The +6P mission reads as +2P, as it always has.
      {TaskTargetType::Bonus_6P, 1, SingleType::CHALLENGE,
       "COLLECT +2P BONUS <color=#c3ff55>1</color> TIMES IN CHALLENGE MODE"},
      {TaskTargetType::MaxCombos, 5, SingleType::NONE, "GOALS MORE THAN <color=#c3ff55>5</color> COMBOS"},
      {TaskTargetType::None, 5, SingleType::NOT_MISS, " IN NOT MISS MODE"},
      {static_cast<TaskTargetType>(15), 5, SingleType::NONE, ""},
  };
  for (const Case& c : cases) {
    const TaskProfile task{.singleType = c.mode, .targetType = c.type, .target = c.target};
    EXPECT_EQ(task.Describe(), c.text);
  }
  // The clone keeps the bonus but loses its taskID: 4 in the source, -1 in the copy.
  const TaskProfile task{.taskID = 4, .id = 2, .bonusCount = 9};
  EXPECT_EQ(task.GetClone().taskID, -1);
  EXPECT_EQ(task.GetClone().bonusCount, 9);
}

// Each flag is stored as text under a key ending in the mission's id, so id 7 uses Mission_7 for
// finished and Mission_GetBonus_7 for bonus taken.
TEST(TaskProfileTest, FlagsReadTrueInAnyCaseAndAnythingElseAsFalse) {
  sv::test::TestApp t;
  const TaskProfile task{.id = 7};
  for (auto [stored, read] : std::vector<std::pair<std::string, bool>>{
           {"True", true}, {"TRUE", true}, {"true", true}, {"False", false}, {"yes", false}, {"1", false}}) {
    sv::Prefs::SetString("Mission_7", stored);
    EXPECT_EQ(task.Finished(), read) << stored;
  }
  // With the key gone the flag must read as false; writing it back stores the capitalised "True".
  sv::Prefs::DeleteKey("Mission_GetBonus_7");
  EXPECT_FALSE(task.GetBonus());
  task.SetGetBonus(true);
  EXPECT_EQ(sv::Prefs::GetString("Mission_GetBonus_7"), "True");
}

// The menu scene with the suite's fourteen missions, the missions list open.
class Missions : public ::testing::Test {
 protected:
  // The guide key is set after DeleteAll, which would otherwise erase it. Task::all is emptied so
  // that loading the menu fills it again.
  Missions() {
    Task::all.clear();
    sv::Prefs::DeleteAll();
    sv::Prefs::SetInt(NewGuideController::kGuideKey, 0);
    SuiteScenes::Register();
    CourtScenes::Register();
  }
  // Task::all is static and outlives the fixture, so it is emptied here to keep these missions out
  // of later tests.
  ~Missions() override { Task::all.clear(); }
  // Sets panel, which the helpers below depend on. The pointer belongs to the loaded menu scene,
  // so a test that leaves the menu and returns must fetch it again.
  void OpenList() {
    ASSERT_TRUE(t.LoadScene(SceneNames::kMenuScene));
    t.Step(2);
    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "MissionsButton"));
    t.Step(2);
    panel = sv::GameObject::Find("Missions")->GetComponent<TaskPanel>();
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
  }
  // Closes missions first to last, both included, by setting the flag without going through
  // Collect. The shown list is left as it was until RefreshList.
  void Close(int first, int last) {
    for (int id = first; id <= last; ++id) Task::all.at(id).SetGetBonus(true);
  }
  std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
  }
  // Searches by mission id, not by position, because closed missions leave gaps: with 2 and 3
  // closed, mission 4 is the second row. A missing id records a failure and returns the first row
  // so there is something to refer to, which needs a list with at least one row.
  BasketBall_TaskItem& Row(int id) {
    for (const sv::Ref<sv::GameObject>& row : panel->_itemList) {
      auto* item = row->GetComponent<BasketBall_TaskItem>();
      if (item->_task.id == id) return *item;
    }
    ADD_FAILURE() << "no row for mission " << id;
    return *panel->_itemList.front()->GetComponent<BasketBall_TaskItem>();
  }
  // A tap on the button of that name in mission `id`'s row.
  void Tap(int id, const char* button) {
    t.Step();
    // The button may be a direct child of the row or sit under its Open or Done part, so the three
    // paths are tried in turn.
    sv::Transform* found = Row(id).transform()->Find(button);
    if (!found) found = Row(id).transform()->Find(std::string("Open/") + button);
    if (!found) found = Row(id).transform()->Find(std::string("Done/") + button);
    ASSERT_NE(found, nullptr) << button;
    // Tapping the button's centre on screen, instead of calling its handler, sends the press
    // through the normal input path.
    const auto at = sv::test::UiHelpers::ScreenCenter(*found->gameObject());
    ASSERT_TRUE(at.has_value());
    t.Tap(*at);
    t.Step();
  }
  GlobalData& data() { return *GlobalData::share; }

  sv::test::TestApp t;
  TaskPanel* panel = nullptr;
};

// Only the open missions of the lowest page of six with any open show; then the next six.
TEST_F(Missions, TheListShowsTheLowestPageWithOpenMissions) {
  OpenList();
  ASSERT_EQ(Task::all.size(), 14u);
  EXPECT_EQ(panel->Shown(), Range(1, 6));
  // Pages are fixed by id: 1 to 6, 7 to 12, 13 to 14. Closing 2 and 3 leaves four rows; 7 and 8
  // are not pulled forward to fill the page.
  Close(2, 3);
  panel->RefreshList();
  EXPECT_EQ(panel->Shown(), (std::vector<int>{1, 4, 5, 6}));
  Close(1, 6);
  panel->RefreshList();
  EXPECT_EQ(panel->Shown(), Range(7, 12));
  Close(7, 12);
  panel->RefreshList();
  EXPECT_EQ(panel->Shown(), Range(13, 14));
  Close(13, 14);
  panel->RefreshList();
  EXPECT_TRUE(panel->Shown().empty());
}

// A met goal swaps play and skip for collect; collecting pays once and closes the mission.
TEST_F(Missions, CollectingPaysTheRewardOnceAndClosesTheMission) {
  Task::all.clear();
  OpenList();
  const TaskProfile& cash = Task::all.at(4);
  ASSERT_EQ(cash.bonusType, TaskBonusType::Cash);
  // Finished is set directly, so no game has to be played. Mission 3 stays unfinished as the
  // contrast: it keeps _panel1 while mission 4 changes to _panel2.
  cash.SetFinished(true);
  panel->RefreshList();
  t.Step();
  EXPECT_FALSE(Row(4)._panel1->activeSelf());
  EXPECT_TRUE(Row(4)._panel2->activeSelf());
  EXPECT_TRUE(Row(3)._panel1->activeSelf());
  const int before = data().GetUserMoney(MoneyType::Cash);
  Tap(4, "CollectButton");
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), before + cash.bonusCount);
  EXPECT_TRUE(cash.GetBonus());
  // No RefreshList call here: collecting has to update the list by itself.
  EXPECT_EQ(panel->Shown(), (std::vector<int>{1, 2, 3, 5, 6}));
}

TEST(TaskRewardTest, CollectPaysCoinsOrCashAndNothingElse) {
  sv::test::TestApp t;
  GlobalData& data = SuiteGlobal::Ensure();
  struct Case {
    TaskBonusType type;
    int coins, cash;
  };
  // The wallet carries over between rows, so the expected amounts are running totals: Coin gives
  // 50 and 0, Cash raises that to 50 and 50, and Xp and None leave it there.
  for (const Case& c : {Case{TaskBonusType::Coin, 50, 0}, Case{TaskBonusType::Cash, 50, 50},
                        Case{TaskBonusType::Xp, 50, 50}, Case{TaskBonusType::None, 50, 50}}) {
    // Adding the type to 20 gives each row its own id, and so its own stored flag.
    const TaskProfile task{.id = 20 + static_cast<int>(c.type), .bonusType = c.type, .bonusCount = 50};
    task.Collect();
    EXPECT_TRUE(task.GetBonus());
    EXPECT_EQ(data.GetUserMoney(MoneyType::Coin), c.coins);
    EXPECT_EQ(data.GetUserMoney(MoneyType::Cash), c.cash);
  }
}

// Skipping asks first; YES without the coins does nothing and keeps the question up; with
// exactly the cost it closes the mission and pays no reward.
TEST_F(Missions, SkippingCostsTheSkipCoinsAndPaysNoReward) {
  OpenList();
  const TaskProfile& first = Task::all.at(1);
  Tap(1, "SkipButton");
  auto* dialog = sv::GameObject::Find("Suite.ConfirmDialog(Clone)");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetComponentInChildren<sv::Text>()->text(),
            "Are you sure to pay  <color=#c3ff55>50</color>  coins to skip this mission?");
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "YesButton"));
  t.Step();
  EXPECT_FALSE(first.GetBonus());
  EXPECT_TRUE(dialog->activeSelf());
  // Exactly the cost is added, so the balance of 0 checked below shows that the coins were taken
  // and none came back as a reward.
  data().AddUserMoney(MoneyType::Coin, first.skipCost);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "YesButton"));
  t.Step(2);
  EXPECT_TRUE(first.GetBonus());
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), 0);
  EXPECT_EQ(sv::GameObject::Find("Suite.ConfirmDialog(Clone)"), nullptr);
  EXPECT_EQ(panel->Shown(), Range(2, 6));
  // NO only closes the question.
  Tap(2, "SkipButton");
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NoButton"));
  t.Step(2);
  EXPECT_EQ(sv::GameObject::Find("Suite.ConfirmDialog(Clone)"), nullptr);
  EXPECT_FALSE(Task::all.at(2).GetBonus());
}

TEST(MissionCourtsTest, ChallengeAndArcadeMissionsBothPlayOnTheFirstCourt) {
  const std::vector<std::pair<SingleType, int>> courts{{SingleType::CHALLENGE, 1}, {SingleType::ARCADE, 1},
                                                       {SingleType::TIME_ATTACK, 2}, {SingleType::NOT_MISS, 3},
                                                       {SingleType::FREE_THROW, 4}, {SingleType::THREE_POINT, 5}};
  for (auto [type, court] : courts) EXPECT_EQ(TaskPanel::CourtOf(type), court);
}

// A mission played from its row: briefing, play, the goal met and stored, back to the list,
// where it waits to be collected. The single-player page then plays without a mission.
TEST_F(Missions, AMissionPlayedToItsGoalWaitsInTheListToBeCollected) {
  OpenList();
  Tap(1, "PlayButton");
  // The court loads over several frames, so the test steps until S1 is active, for at most 5
  // seconds.
  ASSERT_TRUE(t.StepUntil([] { return sv::SceneManager::GetActiveScene().name() == "S1"; }, 5));
  EXPECT_EQ(data()._singleType, SingleType::ARCADE);
  ASSERT_NE(TaskManager::Current(), nullptr);
  t.Step(2);
  auto* brief = CourtHud::share->missionDisplay->GetComponent<MissionDisplay>();
  ASSERT_TRUE(brief->gameObject()->activeSelf());
  EXPECT_EQ(brief->_descText->text(), Task::all.at(1).Describe());
  EXPECT_EQ(brief->_rewardText->text(), "100");
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "PlayButton"));
  auto& c = *dynamic_cast<SingleModelController*>(GameController::share.get());
  // Goals are raised only once the game's time is running, since the controller reports time out
  // until play begins.
  ASSERT_TRUE(t.StepUntil([&c] { return !c.IsTimeOut(); }, 5));
  sv::GameObject* done = CourtHud::share->missionSucceed.get();
  // Raises each shot and its goal directly, without flying a ball, until the success panel shows.
  // The cap of 10 makes a mission that never completes fail at the assertion below instead of
  // looping forever.
  for (int i = 0; i < 10 && !done->activeSelf(); ++i) {
    ShootBase::EventShoot.Raise(c._player.shootor.get());
    ShootBase::EventOnGoal.Raise(GoalType::CLEAR, c._player.shootor.get());
    t.Step();
  }
  ASSERT_TRUE(done->activeSelf());
  EXPECT_TRUE(Task::all.at(1).Finished());
  EXPECT_EQ(done->GetComponent<MissionSucceed>()->_rewardText->text(), "+100");
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), 0) << "a mission pays only when collected";
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "MissionsButton"));
  t.Step(3);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), SceneNames::kMenuScene);
  // The menu was loaded anew, so the earlier panel pointer is stale and is looked up again.
  panel = sv::GameObject::Find("Missions")->GetComponent<TaskPanel>();
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Row(1)._panel2->activeSelf());
  ASSERT_TRUE(t.Call("MenuSceneCore.OpenSinglePlayer"));
  t.Step();
  ASSERT_TRUE(t.Call("SinglePlayerPage.PlayArcade"));
  // Starting from the single-player page must drop the current mission, or this arcade game would
  // still be played for it.
  EXPECT_EQ(TaskManager::Current(), nullptr);
}

// The failed-mission screen: skipping costs the skip coins and, unlike the list, pays the
// reward; without the coins nothing changes.
TEST_F(SuiteCourtFixture, MissionFailedSkipPaysTheRewardToo) {
  // The mission is set before Load so that the court opens with it. Its reward is cash, which
  // keeps it apart from the coins paid for the skip: 60 coins go to 0 while cash rises from 0 to
  // 4.
  mission = TaskProfile{.id = 30, .singleType = SingleType::ARCADE, .targetType = TaskTargetType::ScoreAtLeast,
                        .target = 90, .bonusType = TaskBonusType::Cash, .bonusCount = 4, .skipCost = 60};
  Load(SingleType::ARCADE);
  auto& failed = *sv::GameObject::Create("Failed")->AddComponent<MissionFailed>();
  failed.Skip();
  EXPECT_FALSE(mission->GetBonus());
  data().AddUserMoney(MoneyType::Coin, 60);
  failed.Skip();
  EXPECT_TRUE(mission->GetBonus());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), 4);
}

}  // namespace
}  // namespace suite
