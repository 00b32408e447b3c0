/*
 * Runs the uniform and bat menu and the upgrades menu, each in its team and its store copy, on the
 * loaded shell and its real tables. A test sets career fields, enters a menu with Press or chooses
 * an item with Select, and then reads the visible widgets as a short string of marks. The order
 * matters: a menu shows career values as they were when it was entered or an item was selected, so
 * fields set later do not appear by themselves. Purchases are followed through to the career, the
 * labels and the saved string.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/shell/TeamUniformMenu.h"
#include "baseball/shell/TeamUpgradesMenu.h"
#include "baseball/shell/TopMenu.h"
#include "platform/prefs/Prefs.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// Loads the shell past the tutorial for each test. The menus are looked up at every call and not
// kept, so a test may load the shell a second time and still reach the current ones.
class UniformMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  const StorageManager& tables() { return *StorageManager::Current(); }
  TeamUniformMenu& uniforms() { return static_cast<TeamUniformMenu&>(*shell().teamUniformMenu); }
  TeamUniformMenu& shop() { return static_cast<TeamUniformMenu&>(*shell().storeUniformMenu); }
  void Press(void (ShellManager::*press)()) {
    // Keeps a press more than a second away from whatever came before it; the shorter wait
    // afterwards lets the change of menu settle.
    Wait(1.1f);
    (shell().*press)();
    Wait(0.5f);
  }
  void Click(TeamUniformMenu& menu, void (TeamUniformMenu::*click)()) {
    // Spaced out like Press, but with no wait afterwards: the result of a click has to be there at
    // once.
    Wait(1.1f);
    (menu.*click)();
  }
  // Selects item `id` of the grid, as a swipe that comes to rest on it does.
  void Select(TeamUniformMenu& menu, int id) { menu.table->SetSelection(id - 1, 0, false); }
  // The shown buttons of the selection: B(uy), W(ear), C(urrent), L(ock).
  static std::string Buttons(const TeamUniformMenu& m) {
    // The marks are added in the fixed order B, W, C, L. Two buttons shown together would give two
    // letters, such as "BW", and fail against a single expected one.
    std::string shown;
    for (auto [mark, obj] : {std::pair{'B', m.BuyButton}, std::pair{'W', m.WearButton},
                             std::pair{'C', m.CurrentButton}, std::pair{'L', m.LockButton}}) {
      if (obj->activeSelf()) shown += mark;
    }
    return shown;
  }
  static std::string Arrows(const TeamUniformMenu& m) {
    // Gives "<>" in the middle of the grid, ">" on the first item and "<" on the last.
    return std::string(m.leftButton->activeSelf() ? "<" : "") + (m.rightButton->activeSelf() ? ">" : "");
  }
};

TEST_F(UniformMenuTest, TheSelectionShowsTheButtonThatFitsIt) {
  // Bat 3 counts as bought, which is what makes its row below expect "W" where a bat not owned
  // would give "B".
  career().batItem[3] = true;
  // Mode 0 is uniforms and 1 is bats; worn is the number in use in that mode. An empty lock text
  // means that the label is not checked.
  struct Case {
    int mode, id, level, worn;
    const char* buttons;
    const char* lock;
  } cases[] = {
      {0, 1, 1, 1, "C", ""},            // owned from the start and worn
      {0, 3, 1, 1, "B", ""},            // not owned: its price
      {1, 2, 6, 1, "L", "LV.7 TO GET"},  // earned at level 7, not bought
      {1, 2, 7, 1, "W", ""},
      {1, 2, 7, 2, "C", ""},
      {1, 4, 48, 1, "L", "LV.49 TO GET"},
      {1, 3, 1, 1, "W", ""},            // bought, not worn
      {1, 8, 60, 1, "B", ""},           // any level: a bought bat
  };
  Press(&ShellManager::TeamUniformPressed);
  for (const Case& c : cases) {
    // Set before the selection, which works out the buttons. Bat 2 comes up at levels 6 and 7 in a
    // row, so selecting the item that is already selected has to refresh them too.
    career().levelDataAndDailyTask.levelNum = c.level;
    (c.mode == 1 ? career().bat : career().uniform) = c.worn;
    // The tab is clicked only when the mode changes. It goes back to the first item, so the
    // selection has to come after it.
    if (uniforms().headNum != c.mode) Click(uniforms(), c.mode == 1 ? &TeamUniformMenu::BatClick : &TeamUniformMenu::UniformClick);
    Select(uniforms(), c.id);
    const std::string where = std::to_string(c.mode) + "/" + std::to_string(c.id);
    EXPECT_EQ(uniforms().id, c.id) << where;
    EXPECT_EQ(Buttons(uniforms()), c.buttons) << where;
    if (*c.lock) EXPECT_EQ(Text(uniforms().labelLock), c.lock) << where;
    EXPECT_EQ(uniforms().batArm->activeSelf(), c.mode == 1) << where;
  }
  // The bat's bonuses, and a price in gems.
  EXPECT_EQ(Text(uniforms().labelArm), "+" + std::to_string(tables().BatDataList.GetPower(8)));
  // Bat 8 is still selected from the last case. The bar is full at a power of 10, so a power of 7
  // would fill 0.7 of it.
  EXPECT_FLOAT_EQ(uniforms().spriteArm->fillAmount(), tables().BatDataList.GetPower(8) / 10.0f);
  EXPECT_EQ(Text(uniforms().price), std::to_string(tables().BatDataList.GetPrice(8)));
  EXPECT_TRUE(uniforms().spriteGem->activeSelf());
  EXPECT_FALSE(uniforms().spriteMoney->activeSelf());
}

TEST_F(UniformMenuTest, ABoughtUniformIsOwnedAndWornAtOnceAndAWornBatIsSaved) {
  Press(&ShellManager::TeamUniformPressed);
  Select(uniforms(), 3);
  const int price = tables().UniformDataList.GetPrice(3);
  // One short of the price first: the purchase must be refused and the Buy button must stay. The
  // exact price is then enough and leaves 0.
  career().money = price - 1;
  Tap(uniforms().BuyButton.get());
  EXPECT_FALSE(career().uniformItem[3]);
  EXPECT_EQ(Buttons(uniforms()), "B");
  career().money = price;
  Tap(uniforms().BuyButton.get());
  EXPECT_TRUE(career().uniformItem[3]);
  EXPECT_EQ(career().uniform, 3);
  EXPECT_EQ(career().money, 0);
  EXPECT_EQ(Buttons(uniforms()), "C");

  // Marks the bat as owned without a purchase, so that the Wear button is the one on offer.
  career().batItem[5] = true;
  Click(uniforms(), &TeamUniformMenu::BatClick);
  Select(uniforms(), 5);
  Tap(uniforms().WearButton.get());
  EXPECT_EQ(career().bat, 5);
  EXPECT_EQ(Buttons(uniforms()), "C");
  // The comma closes the number, so 5 is not mistaken for the start of a longer one such as 50.
  EXPECT_NE(sv::Prefs::GetString("MyTeamData").find("\"bat\":5,"), std::string::npos) << "saved when chosen";
  EXPECT_TRUE(sv::Debug::Contains("Item ItemUse 105"));
}

TEST_F(UniformMenuTest, TheArrowsHideAtTheEndsOfTheGrid) {
  Press(&ShellManager::TeamUniformPressed);
  for (int mode : {0, 1}) {
    // The first round ends on item 10, so the expected id of 1 shows that changing the mode starts
    // the grid again.
    if (mode == 1) Click(uniforms(), &TeamUniformMenu::BatClick);
    EXPECT_EQ(uniforms().id, 1);
    EXPECT_EQ(Arrows(uniforms()), ">");
    uniforms().OnRightClick();
    EXPECT_EQ(uniforms().id, 2);
    EXPECT_EQ(Arrows(uniforms()), "<>");
    Select(uniforms(), 11);
    EXPECT_EQ(Arrows(uniforms()), "<");
    // A right click on the last item, 11, must change nothing, while a left click from there still
    // goes to 10.
    uniforms().OnRightClick();
    EXPECT_EQ(uniforms().id, 11);
    uniforms().OnLeftClick();
    EXPECT_EQ(uniforms().id, 10);
  }
}

TEST_F(UniformMenuTest, TheLowestTierShowsOnePictureUpToTheFifthItem) {
  // SetUp has already built the menus at another quality, so the shell must be loaded again after
  // the tier is forced.
  QualityManager::ForceQuality(Quality::Worst);
  LoadPastTutorial();
  Press(&ShellManager::StoreUniformPressed);
  EXPECT_TRUE(shop().textureUniform->gameObject()->activeSelf());
  EXPECT_FALSE(shop().textureBat->gameObject()->activeSelf());
  // The grid stays empty in this tier; the single picture is changed in place.
  EXPECT_EQ(shop().table->GetColumnsCount(), 0);
  // One click more than needed: from item 1 the ids go 2, 3, 4, 5, and the fifth click must stay
  // on 5.
  for (int step = 0; step < 5; ++step) Click(shop(), &TeamUniformMenu::OnRightClick);
  EXPECT_EQ(shop().id, 5);
  EXPECT_EQ(Arrows(shop()), "<");
  EXPECT_EQ(shop().textureUniform->mainTexture()->name(), "shirt 5");
  EXPECT_EQ(Buttons(shop()), "B");
  // The bat shop button opens the bat mode, again from the first bat.
  Press(&ShellManager::StoreBoostsPressed);
  // The boosts page was opened in between, so the bat button enters the menu afresh and does not
  // merely switch an open one.
  Press(&ShellManager::StoreBatPressed);
  EXPECT_EQ(shop().headNum, 1);
  EXPECT_EQ(shop().id, 1);
  EXPECT_TRUE(shop().textureBat->gameObject()->activeSelf());
  EXPECT_FALSE(shop().textureUniform->gameObject()->activeSelf());
  for (int step = 0; step < 4; ++step) Click(shop(), &TeamUniformMenu::OnRightClick);
  EXPECT_EQ(Arrows(shop()), "<");
  // The limit of five belongs to this menu in the lowest tier and must not be written into the
  // value that others share.
  EXPECT_EQ(GlobeData::BatNum, 11) << "the shared limit stays";
  EXPECT_FALSE(shell().isBat);
}

// Adds helpers that reach a row by its upgrade id. The position in the table would not do, because
// the headings take up rows as well.
class UpgradesTest : public UniformMenuTest {
 protected:
  TeamUpgradesMenu& upgrades() { return static_cast<TeamUpgradesMenu&>(*shell().teamUpgradeMenu); }
  UpgradeItem* Row(int upgradeId) {
    int index = 0;
    // Find fills in the index only for the row's place in the table; an unknown id gives null,
    // which callers must check.
    if (!upgrades().table->Find(upgradeId, index)) return nullptr;
    return upgrades().table->GetItemInstance(index)->GetComponent<UpgradeItem>();
  }
  void Level(int upgradeId, int level) {
    // Ids count from 1 and categories from 0, so upgrade 1 is category 0.
    career().rosterData->SetUpgradeLevel(static_cast<EUpgradeCategory>(upgradeId - 1), level);
  }
  static std::string Shown(const UpgradeItem& item) {
    // "$" and "G" are the two buy buttons, "+" the next bonus and "L" the lock. A row at its top
    // level shows none of them and gives an empty string.
    return std::string(item.money1->activeSelf() ? "$" : "") + (item.money2->activeSelf() ? "G" : "") +
           (item.addNum->gameObject()->activeSelf() ? "+" : "") + (item.lockObj->activeSelf() ? "L" : "");
  }
};

TEST_F(UpgradesTest, TheListHoldsAttackThenDefenseInTableOrder) {
  std::vector<std::string> order;
  // The rows are read without entering the menu first: they exist once the shell is loaded.
  for (int i = 0; i < upgrades().table->GetItemsCount(); ++i) {
    sv::GameObject* row = upgrades().table->GetItemInstance(i);
    auto* item = row->GetComponent<UpgradeItem>();
    // A heading has no UpgradeItem, so its label text goes into the list in place of an id.
    order.push_back(item ? std::to_string(item->id) : row->GetComponentInChildren<sv::UILabel>(true)->text());
  }
  std::vector<std::string> expected = {"ATTACK"};
  // One pass per type puts all rows of type 0 before those of type 1, while rows of one type keep
  // the order they have in the table.
  for (int type : {0, 1}) {
    if (type == 1) expected.push_back("DEFENSE");
    for (const UpgradeData& row : tables().UpgradeDataList.Upgrade) {
      if (row.type == type) expected.push_back(std::to_string(row.id));
    }
  }
  EXPECT_EQ(order, expected);
}

TEST_F(UpgradesTest, ARowShowsTheTopTheNextLevelOrTheLockByCoachLevel) {
  // Below the top, the coach level decides: at level 5 a coach of 5 leaves the row locked, and a
  // coach of 6 opens it. At level 20 there is nothing left to buy or unlock.
  struct Case {
    int level, coach;
    const char* shown;
    const char* text;  // the next bonus, or the lock
  } cases[] = {
      {20, 20, "", ""},
      {5, 5, "L", "LV.17\nto unlock"},
      {5, 6, "$G+", "+6%"},
      {0, 0, "L", "LV.0\nto unlock"},
  };
  bool team = true;
  for (const Case& c : cases) {
    Level(1, c.level);
    career().coachLevel = c.coach;
    // The team's and the store's copies in turn, so that each case enters its menu.
    Press(team ? &ShellManager::TeamUpgradePressed : &ShellManager::StoreUpgradePressed);
    team = !team;
    // The active menu is whichever copy was just entered, so the same checks serve both.
    auto& menu = static_cast<TeamUpgradesMenu&>(*shell().activeMenu);
    int index = 0;
    ASSERT_TRUE(menu.table->Find(1, index));
    UpgradeItem& row = *menu.table->GetItemInstance(index)->GetComponent<UpgradeItem>();
    const std::string where = std::to_string(c.level) + "/" + std::to_string(c.coach);
    EXPECT_EQ(Shown(row), c.shown) << where;
    EXPECT_EQ(Text(row.level), std::to_string(c.level) + "/20") << where;
    EXPECT_EQ(Text(row.nowNum), "+" + std::to_string(c.level) + "%") << where;
    // The bar is full at level 20, so level 5 fills a quarter of it.
    EXPECT_FLOAT_EQ(row.scroll->fillAmount(), c.level / 20.0f) << where;
    if (std::string(c.shown) == "L") EXPECT_EQ(Text(row.labelLock), c.text) << where;
    if (std::string(c.shown) == "$G+") {
      EXPECT_EQ(Text(row.addNum), c.text);
      // The cost is looked up by the level being bought, not the one held: going from 5 to 6 reads
      // entry 6.
      EXPECT_EQ(Text(row.money), std::to_string(tables().UpgradeCostDataList.GetMoney(6)));
      EXPECT_EQ(Text(row.gem), std::to_string(tables().UpgradeCostDataList.GetGem(6)));
    }
  }
  // The share per level times the level, as a percentage: 0.05 * 3 gives 15. Neither share is
  // exact in binary, yet whole percentages must come out.
  EXPECT_EQ(UpgradeItem::Bonus(0.05f, 3), "+15%");
  EXPECT_EQ(UpgradeItem::Bonus(0.01f, 7), "+7%");
}

TEST_F(UpgradesTest, ARowUnlockedByTheCoachLevelIsBoughtOneLevelAtATime) {
  career().coachLevel = 0;
  Press(&ShellManager::TeamUpgradePressed);
  // This pointer is used again after two more menu changes, so the row must be kept and refreshed,
  // not rebuilt.
  UpgradeItem* row = Row(2);
  ASSERT_TRUE(row);
  EXPECT_EQ(Shown(*row), "L");
  // The coach level rises while the row lives on: entering again brings its buttons back.
  Press(&ShellManager::StoreUpgradePressed);
  career().coachLevel = 3;
  Press(&ShellManager::TeamUpgradePressed);
  EXPECT_EQ(Shown(*row), "$G+");
  const int cost = tables().UpgradeCostDataList.GetMoney(1);
  // One short of the price: the level must stay at 0. The tap below then pays exactly and leaves
  // no money.
  career().money = cost - 1;
  row->BuyWithSoftCurrency();
  EXPECT_EQ(career().rosterData->GetUpgradeLevel(EUpgradeCategory::BaseCoach), 0);
  career().money = cost;
  Tap(row->money1.get());
  EXPECT_EQ(career().rosterData->GetUpgradeLevel(EUpgradeCategory::BaseCoach), 1);
  EXPECT_EQ(career().money, 0);
  EXPECT_EQ(Text(row->level), "1/20");
  // The top bar must follow the purchase without being entered again.
  EXPECT_EQ(Text(shell().topMenu->money), "0");
  EXPECT_NE(sv::Prefs::GetString("MyTeamData").find("\"BaseCoach\":1"), std::string::npos);
}

}  // namespace
}  // namespace baseball::testing
