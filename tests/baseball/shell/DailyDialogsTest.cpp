/*
 * Tests the dialogs that depend on the calendar day: the daily bonus, the daily tasks and the
 * stadium field with its level list. A fake host answers the bonus questions and records the calls
 * made to it, while the clock reads the fixture's own time, so a test changes the day by changing
 * one variable. Most tests set the career and the host, open a dialog, act on it and compare the
 * cells, the balances and the recorded calls. The claimed day is static and outlives a dialog, so
 * it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/save/StadiumData.h"
#include "baseball/shell/DialogDailyBonus.h"
#include "baseball/shell/DialogDailyTask.h"
#include "baseball/shell/DialogField.h"
#include "baseball/shell/DialogFieldLevel.h"
#include "baseball/shell/FieldItem.h"
#include "baseball/shell/TaskItem.h"
#include "tests/baseball/shell/ShellScreens.h"

namespace baseball::testing {
namespace {

constexpr int64_t kDay = GlobeData::dayTime;

class DailyDialogsTest : public ShellScreensTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    DialogDailyBonus::claimedDay = -1;
    host = AttachHost();
    // The function reads the member on each call, so adding to now later in a test moves the
    // game's clock at once.
    Clock::SetServerSource([this] { return now; });
    LoadPastTutorial();
    // Drops the calls made while loading, so that counts cover only what the test itself causes.
    host->sent.clear();
  }
  void TearDown() override {
    DialogDailyBonus::claimedDay = -1;
    ShellTest::TearDown();
  }
  // The first number is today's place in the week, counted from 0, or -1 when today's bonus is
  // already taken. The second is the running number of days across weeks: place 3 of the second
  // week goes with 7 + 3 = 10.
  void Bonus(int today, int collected) {
    host->ints["internalGetBonusDayCount"] = today;
    host->ints["internalGetBonusAlreadyGet"] = collected;
  }
  static bool Shown(const sv::Ref<sv::GameObject>& obj) { return obj && obj->activeSelf(); }
  // Each cell as "T" taken, "C" still to come, "D" today (neither).
  static std::string Cells(const DialogDailyBonus& d) {
    std::string out;
    // The taken mark is tested first, so a cell with both sprites active counts as taken. There is
    // one letter per cell, so a letter's position is the day's place in the week.
    for (const auto& cell : d.itemArry) out += Shown(cell->spriteGet) ? 'T' : Shown(cell->bg) ? 'C' : 'D';
    return out;
  }

  std::shared_ptr<FakeHost> host;
  // A third of the way into day 800, so that a day boundary and "24 hours later" are different
  // times.
  int64_t now = 800 * kDay + kDay / 3;
};

TEST(DailyBonusTable, TheFourTablesTakeTurnsWeekByWeekFromTheFirstPlay) {
  struct Case {
    int64_t first, now;
    int table;
  };
  // Whole calendar days are counted, then divided by 7, and the week number wraps at 4. From day
  // 100 to the last moment of day 113 is 13 days, week 1; day 128 is week 4, so table 0 again. A
  // start at midday on day 100 still gives 7 days at the start of day 107, though only six and a
  // half have passed.
  const std::vector<Case> cases = {
      {100 * kDay, 100 * kDay, 0},           {100 * kDay, 114 * kDay, 2},
      {100 * kDay, 113 * kDay + kDay - 1, 1}, {100 * kDay, 128 * kDay, 0},
      {106 * kDay, 114 * kDay, 1},           {100 * kDay + kDay / 2, 107 * kDay, 1},
      {114 * kDay, 100 * kDay, 2},  // a clock before the first play: -2 weeks, 4 added
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialogDailyBonus::WeekTable(c.now, c.first), c.table) << c.first << " " << c.now;
  }
}

TEST(DailyBonusIcon, WholeIdsAndBoundedIcons) {
  EXPECT_EQ(DailyRewardItem::IconIndex(2, 0), 8);
  EXPECT_EQ(DailyRewardItem::IconIndex(3, 0), 7);
  EXPECT_EQ(DailyRewardItem::IconIndex(1, 4), 6);
  // The values for type 1 fit id + 2: 4 gives 6, and 6 would give the last icon, 8. An id of 17
  // would give 19 and is held at 8 with a warning.
  EXPECT_EQ(DailyRewardItem::IconIndex(0, 3), 2);
  sv::Debug::ClearLines();
  EXPECT_EQ(DailyRewardItem::IconIndex(1, 17), 8) << "a pick id above 6 stays on the last icon";
  EXPECT_TRUE(sv::Debug::Contains("DailyRewardItem: no icon for bonus type 1 id 17"));
}

TEST_F(DailyDialogsTest, TodaysCellAndTheDaysBeforeAndAfterIt) {
  Bonus(3, 10);
  shell().ShowDialogDailyBonus();
  DialogDailyBonus* d = Dialog<DialogDailyBonus>();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->itemArry.size(), 7u);
  // Place 3 is today, so the three cells before it are taken and the three after it are still to
  // come.
  EXPECT_EQ(Cells(*d), "TTTDCCC");
  EXPECT_EQ(d->itemArry[3]->spriteBg->spriteName(), "meiridenglu_beijing");
  EXPECT_EQ(d->itemArry[4]->spriteBg->spriteName(), "heisebutoummiaobaibian");
  EXPECT_EQ(Text(d->itemArry[6]->labelDay), "DAY7");
  // Three to a row: days 1-3, 4-6, then day 7 alone.
  EXPECT_EQ(d->itemArry[4]->transform()->localPosition(), sv::Vector3(150, -120, 0));
  // Index 6 is in column 6 % 3 = 0 and row 6 / 3 = 2, hence x 0 and y -240. Index 4 above is in
  // column 1 and row 1, at 150 and -120.
  EXPECT_EQ(d->itemArry[6]->transform()->localPosition(), sv::Vector3(0, -240, 0));
  // Days are counted from 0 here as well, so 3 is the reward of the fourth cell.
  const RewardData day3 = DialogDailyBonus::DayReward(career().dailyBonusId, 3);
  EXPECT_EQ(d->rewardData.type, day3.type);
  EXPECT_EQ(d->rewardData.id, day3.id);
  EXPECT_TRUE(Shown(d->buttonCollcet));
  EXPECT_FALSE(Shown(d->buttonCollected));
}

TEST_F(DailyDialogsTest, ABrokenSavedTableShowsTheFirstTable) {
  // There are four tables, 0 to 3, so 9 matches none. The day below is 2 and not 0, because day 0
  // picks a new table and would replace this value.
  career().dailyBonusId = 9;
  Bonus(2, 2);
  shell().ShowDialogDailyBonus();
  DialogDailyBonus* d = Dialog<DialogDailyBonus>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->rewardData.num, DialogDailyBonus::DayReward(0, 2).num);
  EXPECT_TRUE(sv::Debug::Contains("DialogDailyBonus: no bonus table 9; table 0 shows"));
}

TEST_F(DailyDialogsTest, TakenTodayShowsTheCollectedDaysAndNoClaim) {
  Bonus(-1, 9);
  shell().ShowDialogDailyBonus();
  DialogDailyBonus* d = Dialog<DialogDailyBonus>();
  ASSERT_TRUE(d);
  // 9 is two past a full week, and the cells at places 0 to 2 are taken, today's included. That is
  // why no cell reads D.
  EXPECT_EQ(Cells(*d), "TTTCCCC");
  EXPECT_FALSE(Shown(d->buttonCollcet));
  EXPECT_TRUE(Shown(d->buttonCollected));
  const int gems = career().gem, money = career().money;
  // Called directly, past the hidden button: the claim itself must refuse and neither tell the
  // host nor pay.
  d->ClaimAction();
  EXPECT_EQ(host->Count("internalSetBonusDay"), 0u);
  EXPECT_EQ(career().gem, gems);
  EXPECT_EQ(career().money, money);
}

// Day 0 of a week chooses the table; the claim grants the reward shown, once, even when the
// host goes on reporting the day as open.
TEST_F(DailyDialogsTest, AClaimGrantsTheShownRewardOnce) {
  // Fourteen days are two whole weeks, so opening the dialog on day 0 must choose table 2.
  career().firstTime = now - 14 * kDay;
  Bonus(0, 7);
  shell().ShowDialogDailyBonus();
  DialogDailyBonus* d = Dialog<DialogDailyBonus>();
  ASSERT_TRUE(d);
  EXPECT_EQ(career().dailyBonusId, 2);
  ASSERT_EQ(d->rewardData.type, 3) << "day 1 of every table pays money";
  const int money = career().money;
  d->ClaimAction();
  EXPECT_EQ(career().money, money + d->rewardData.num);
  EXPECT_EQ(host->Count("internalSetBonusDay"), 1u);
  EXPECT_TRUE(Shown(d->buttonCollected));
  // The host still reports day 0 as open, so only the game's own record of the claimed day can
  // stop a second payment.
  d->ClaimAction();
  EXPECT_EQ(career().money, money + d->rewardData.num);
  EXPECT_EQ(host->Count("internalSetBonusDay"), 1u);
  // Opened again the same day, it shows today as taken; the next day opens the claim again.
  d->Close();
  Wait(0.5f);
  shell().ShowDialogDailyBonus();
  EXPECT_TRUE(Shown(Dialog<DialogDailyBonus>()->buttonCollected));
  Dialog<DialogDailyBonus>()->Close();
  Wait(0.5f);
  // Both have to move: the clock leaves the claimed day behind, and the host offers the next place
  // in the week.
  now += kDay;
  Bonus(1, 8);
  shell().ShowDialogDailyBonus();
  EXPECT_TRUE(Shown(Dialog<DialogDailyBonus>()->buttonCollcet));
}

TEST_F(DailyDialogsTest, DailyTaskRowsShowProgressOrTheCollectButton) {
  MyLevelDataAndDailyTask& daily = career().levelDataAndDailyTask;
  ASSERT_TRUE(daily.rewardDailyTask[0] && daily.rewardDailyTask[1]);
  // Together the two arrays give one row of each kind: finished and collected, finished only, and
  // unfinished.
  daily.flagDailyTask = {true, true, false};
  daily.flagCollect = {true, false, false};
  shell().ShowDialogDailyTask();
  DialogDailyTask* d = Dialog<DialogDailyTask>();
  ASSERT_TRUE(d);
  std::vector<TaskItem*> rows;
  for (sv::Transform* row : d->parent->children()) rows.push_back(row->gameObject()->GetComponent<TaskItem>());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->transform()->localPosition(), sv::Vector3(0, -310, 0));
  // Collected: the mark, no button, no progress label.
  EXPECT_TRUE(Shown(rows[0]->collectd));
  EXPECT_FALSE(Shown(rows[0]->collcet));
  EXPECT_FALSE(rows[0]->labelNum->gameObject()->activeSelf());
  // Finished, not collected: the button.
  EXPECT_TRUE(Shown(rows[1]->collcet));
  EXPECT_FALSE(Shown(rows[1]->collectd));
  // Unfinished: its progress and the not-finished look.
  EXPECT_TRUE(rows[2]->labelNum->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(rows[2]->uncollect));
  EXPECT_FALSE(Shown(rows[2]->completed));
  EXPECT_EQ(Text(rows[2]->labelNum).find('/') != std::string::npos, true);

  // Copied before the tap, so the expected pay does not depend on what collecting does to the
  // stored reward.
  const RewardData prize = *daily.rewardDailyTask[1];
  const int gems = career().gem, money = career().money;
  Tap(rows[1]->collcet.get());
  EXPECT_TRUE(daily.flagCollect[1]);
  EXPECT_TRUE(Shown(rows[1]->collectd));
  // The prize may be gems or money, so the sum of both balances is compared. Types 2 and 3 raise
  // it by the prize's amount; other types leave it unchanged.
  EXPECT_EQ(career().gem + career().money, gems + money + (prize.type == 2 || prize.type == 3 ? prize.num : 0));
  rows[2]->CollectAction();
  EXPECT_FALSE(daily.flagCollect[2]) << "an unfinished task pays nothing";
}

TEST_F(DailyDialogsTest, TheFieldLevelsUpForGemsAndYieldsOnceADay) {
  // Without a stadium in the career, opening the dialog has to create one.
  career().stadiumData.reset();
  // One gem short of the first level's price of 40.
  career().gem = 39;
  shell().ShowField();
  DialogField* d = Dialog<DialogField>();
  ASSERT_TRUE(d);
  ASSERT_TRUE(career().stadiumData) << "a career without a field gets one at level 1";
  StadiumData& field = *career().stadiumData;
  EXPECT_EQ(Text(d->labelLevel), "LEVEL.1");
  EXPECT_EQ(Text(d->labelLevelUp), "X40");
  EXPECT_EQ(Text(d->labelCollectNum), "2");
  EXPECT_EQ(host->Count("internalHideFeatureView"), 1u);
  d->LevelUpAction();
  EXPECT_EQ(field.level, 1) << "39 gems do not pay 40";
  career().gem = 40;
  d->LevelUpAction();
  EXPECT_EQ(field.level, 2);
  EXPECT_EQ(career().gem, 0);
  EXPECT_EQ(Text(d->labelLevelUp), "X100");

  // Level 10 is set directly and the dialog refreshed; the level-up control must then be gone.
  field.level = 10;
  d->UpdateDialog();
  EXPECT_FALSE(Shown(d->levelUpObj));
  EXPECT_FALSE(Shown(d->smallField));
  d->GetDailyAction();
  EXPECT_EQ(career().gem, 160);
  // At a third into day 800 this gives (800 + 1) * kDay, the start of day 801. Adding a full day
  // would give a third into day 801.
  EXPECT_EQ(field.getTime, (now / kDay + 1) * kDay) << "the next day boundary, not 24 hours on";
  // The clock has not moved, so the second call comes before the stored time and pays nothing.
  d->GetDailyAction();
  EXPECT_EQ(career().gem, 160);
  // Closed from a shop, the banner stays hidden.
  shell().SetActiveMenu(shell().storeDraftMenu.get(), true);
  // Opening the field and the shop may have sent calls, so the count below starts afresh.
  host->sent.clear();
  d->CloseAction();
  EXPECT_EQ(host->Count("internalShowFeatureView"), 0u);
}

TEST_F(DailyDialogsTest, TheLevelListShowsEveryLevelsYield) {
  shell().ShowDialogFieldLevel();
  DialogFieldLevel* d = Dialog<DialogFieldLevel>();
  ASSERT_TRUE(d);
  std::vector<FieldItem*> rows;
  for (sv::Transform* row : d->parent->children()) rows.push_back(row->gameObject()->GetComponent<FieldItem>());
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(Text(rows[0]->level), "LEVEL 1");
  // The same 160 gems that the field paid at level 10.
  EXPECT_EQ(Text(rows[9]->num), "X160");
  // Row 0 is at the top and each row lies one height lower, so the tenth is 9 heights down.
  EXPECT_EQ(rows[9]->transform()->localPosition(), sv::Vector3(0, -9 * d->height, 0));
}

// The bonus on day 4 of its week, the daily tasks and the field, for a person to look at.
TEST_F(DailyDialogsTest, ScreenshotsOfTheDailyDialogs) {
  AtBothSizes([this](sv::test::Offscreen& view, const std::string& size) {
    Bonus(3, 3);
    // Chosen so that one picture holds all three kinds of row: collected, unfinished and ready to
    // collect.
    career().levelDataAndDailyTask.flagDailyTask = {true, false, true};
    career().levelDataAndDailyTask.flagCollect = {true, false, false};
    const std::vector<std::pair<void (ShellManager::*)(), std::string>> dialogs = {
        {&ShellManager::ShowDialogDailyBonus, "daily-bonus"},
        {&ShellManager::ShowDialogDailyTask, "daily-tasks"},
        {&ShellManager::ShowField, "field"},
        {&ShellManager::ShowDialogFieldLevel, "field-levels"}};
    for (const auto& [open, name] : dialogs) {
      (shell().*open)();
      view.app.StepSeconds(0.5f);
      EXPECT_TRUE(view.window->Screenshot(name + "-" + size + ".png"));
      // The newest popup is the last child of the popup root, so the dialog just opened is found
      // without knowing its type.
      sv::GameObject* top = shell().popupsRoot->transform()->children().back()->gameObject();
      top->GetComponent<UIDialog>()->Close();
      // Gives the closed dialog time to go away; otherwise it could still be among the children
      // when the next one is looked up.
      view.app.StepSeconds(0.5f);
    }
  });
}

}  // namespace
}  // namespace baseball::testing
