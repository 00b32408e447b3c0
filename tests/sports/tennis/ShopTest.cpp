/*
 * Drives the character shop by buttons and swipes and checks which figure is shown, what can be
 * bought and what is stored. Enter writes the wallet before the scene loads; the tests then move
 * along the row, unlock or select, and read back the labels, the current index and the stored
 * keys. A choice that is accepted leads to the home scene, and the shop later opens on that
 * figure.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/tennis/Outfit.h"
#include "sports/tennis/PlayerShop.h"
#include "sports/tennis/PlayerShopScene.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace tennis::test {
namespace {

using sv::test::UiHelpers;

// The character shop on a 540 x 960 screen, the home scene an empty one at build index 0.
class ShopTest : public ::testing::Test {
 protected:
  ShopTest() {
    PlayerShopScene::Register();
    sv::SceneManager::Register({0, "Home", [](sv::Scene&) {}});
  }

  void Enter(int diamonds = 0) {
    sv::Prefs::SetInt("Diamonds", diamonds);
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(t.LoadScene(PlayerShop::kSceneName));
    t.Step(2);
  }
  PlayerShop& shop() { return *sv::GameObject::Find("PlayerShop")->GetComponent<PlayerShop>(); }
  static bool Shown(const char* name) {
    sv::GameObject* object = sv::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  static std::string Label(const char* name) {
    return sv::GameObject::Find(name)->GetComponent<sv::Text>()->text();
  }
  void Press(const char* button) {
    ASSERT_TRUE(UiHelpers::PressButton(t, button)) << button;
    t.Step();
  }
  std::string Scene() const { return sv::SceneManager::GetActiveScene().name(); }

  sv::test::TestApp t;
};

TEST_F(ShopTest, ANewInstallShowsTheFirstFigureAndTheFreeOnesNeedNoUnlock) {
  Enter();
  EXPECT_EQ(shop().mannequinCount, Outfit::playerCount());
  EXPECT_EQ(shop().current, 0);
  EXPECT_EQ(Label("Name"), "ALEX");
  EXPECT_EQ(Label("Diamonds"), "0");
  EXPECT_FALSE(Shown("LeftButton"));
  // Each round checks one free figure and then moves right, so the loop ends on index 4, the first
  // figure that has to be unlocked.
  for (int figure = 0; figure < PlayerShop::kFreeFigures; ++figure) {
    EXPECT_EQ(shop().current, figure);
    EXPECT_FALSE(Shown("UnlockButton")) << figure;
    EXPECT_TRUE(Shown("SelectButton")) << figure;
    Press("RightButton");
  }
  EXPECT_EQ(shop().current, 4);
  EXPECT_TRUE(Shown("UnlockButton"));
  EXPECT_FALSE(Shown("SelectButton"));
  EXPECT_EQ(Label("Price"), "20");
}

TEST_F(ShopTest, UnlockSpendsThePriceOnlyWhenTheWalletHoldsIt) {
  struct Case {
    int diamonds;
    bool bought;
    int left;
  };
  // Figure 4 costs 20: with 19 nothing changes, 20 empties the wallet, and 35 leaves 15.
  for (const Case c : {Case{19, false, 19}, Case{20, true, 0}, Case{35, true, 15}}) {
    // Clears the purchase and the choice of the round before; otherwise figure 4 would already be
    // unlocked.
    sv::Prefs::DeleteAll();
    Enter(c.diamonds);
    for (int i = 0; i < 4; ++i) Press("RightButton");
    Press("UnlockButton");
    EXPECT_EQ(sv::Prefs::GetInt("Diamonds"), c.left) << c.diamonds;
    EXPECT_EQ(sv::Prefs::GetInt("Unlocked4"), c.bought ? 1 : 0) << c.diamonds;
    EXPECT_EQ(sv::Prefs::GetInt("Player"), c.bought ? 4 : 0) << c.diamonds;
    EXPECT_EQ(Shown("UnlockButton"), !c.bought) << c.diamonds;
    EXPECT_EQ(Label("Diamonds"), std::to_string(c.left)) << c.diamonds;
  }
}

TEST_F(ShopTest, ALockedFigureCannotBeChosenAndABoughtOneIsKept) {
  Enter(100);
  for (int i = 0; i < 5; ++i) Press("RightButton");
  // Called directly because the button is hidden for a locked figure. The refusal must come from
  // Select itself and not just from the missing button.
  shop().Select();
  t.Step();
  EXPECT_EQ(Scene(), PlayerShop::kSceneName) << "a locked figure stays in the shop";
  EXPECT_EQ(sv::Prefs::GetInt("Player"), 0);
  Press("UnlockButton");
  Press("SelectButton");
  t.Step();
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(sv::Prefs::GetInt("Player"), 5);
  // Loaded without Enter, which would write the wallet again. The purchase and the choice must
  // come from what the shop stored.
  ASSERT_TRUE(t.LoadScene(PlayerShop::kSceneName));
  t.Step(2);
  EXPECT_EQ(shop().current, 5) << "the shop opens on the chosen figure";
  EXPECT_TRUE(Shown("SelectButton"));
}

TEST_F(ShopTest, OnlyAQuickLongSwipeChangesTheFigure) {
  Enter();
  // Distance and time are tried apart: 40 pixels in 0.1 s do not count, nor do 80 in 1.5 s, but
  // 100 in 0.1 s do.
  t.Swipe({400, 480}, {360, 480}, 0.1f);  // too short
  t.Step();
  EXPECT_EQ(shop().current, 0);
  t.Swipe({400, 480}, {320, 480}, 1.5f);  // far enough only after the time is up
  t.Step();
  EXPECT_EQ(shop().current, 0);
  t.Swipe({400, 480}, {300, 480}, 0.1f);  // to the left: the next figure
  t.Step();
  EXPECT_EQ(shop().current, 1);
  t.Swipe({100, 480}, {300, 480}, 0.1f);
  t.Step();
  EXPECT_EQ(shop().current, 0);
  t.Swipe({100, 480}, {300, 480}, 0.1f);  // nothing before the first
  t.Step();
  EXPECT_EQ(shop().current, 0);
}

TEST_F(ShopTest, TheLastFigureGoesNoFurtherAndTheCameraGlidesToIt) {
  const int last = Outfit::playerCount() - 1;
  sv::Prefs::SetInt("Player", last);
  Enter();
  EXPECT_FALSE(Shown("RightButton"));
  // Called directly because the right button is hidden on the last figure; the index must still
  // not run past the end.
  shop().ChangeCharacter(true);
  EXPECT_EQ(shop().current, last);
  shop().ChangeCharacter(false);
  // The camera moves gradually, so it is measured after two seconds. Figures stand `dist` apart,
  // which puts the one before the last at dist * (last - 1).
  t.StepSeconds(2);
  EXPECT_NEAR(shop().cameraHolder->position().x, shop().dist * (last - 1), 1e-3f);
}

TEST_F(ShopTest, FiguresWithoutARecordKeepTheirLabelsAndCannotBeBought) {
  Enter(500);
  // Two records remain, so figures from index 2 on have none. The labels keep what figure 1 put
  // there, MAYA at price 0, and Unlock on figure 5 may neither take diamonds at that stale price
  // nor mark the figure as bought.
  shop().characters.resize(2);
  for (int i = 0; i < 5; ++i) shop().ChangeCharacter(true);
  EXPECT_EQ(Label("Name"), "MAYA");
  EXPECT_EQ(Label("Price"), "0");
  shop().Unlock();
  EXPECT_EQ(sv::Prefs::GetInt("Diamonds"), 500);
  EXPECT_EQ(sv::Prefs::GetInt("Unlocked5"), 0);
}

}  // namespace
}  // namespace tennis::test
