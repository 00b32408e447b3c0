/*
 * Checks the ball store's tabs, purchases and in-use mark, then the settings sliders and the money
 * format. The fixture registers small row and dialog templates, and the store makes its rows and
 * messages from them by name. Tests press a row's Buy or Use, or switch tabs, and then read the
 * rows, the wallet in GlobalData::share and the stored preferences. The ball catalogue is static
 * and shared, so it is emptied before each store is built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "basketball/suite/data/BasketBall_Ball.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/screens/BallItem.h"
#include "basketball/suite/screens/BallStore.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "basketball/suite/screens/SettingPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

sv::GameObject* Part(sv::GameObject& root, const char* name) {
  return sv::GameObject::Create(name, root.transform());
}

// Fills in the parts of a BallItem that a real row would bring, so the tests can read its marks
// and buttons.
void BuildRow(sv::GameObject& root) {
  auto& item = *root.AddComponent<BallItem>();
  item._panel1 = Part(root, "Buy");
  item._panel2 = Part(root, "Owned");
  item._inUsingTag = Part(root, "InUse");
  item._buttonUse = Part(root, "Use");
  item._costText = Part(root, "Cost")->AddComponent<sv::Text>();
}

// The text sits on the dialog's root because TakeMessage() reads it straight from the clone.
void BuildDialog(sv::GameObject& root) { root.AddComponent<sv::Text>(); }

// The store over the suite's catalogue, on a fresh store: the first ball free, then coin balls
// of 500, 1500 and 2500 and cash balls of 30 and 60.
class BallStoreTest : public ::testing::Test {
 protected:
  BallStoreTest() {
    // The catalogue outlives a single test, so balls marked as bought earlier must not reach this
    // store.
    BasketBall_Ball::all.clear();
    t.LoadScene("Store", [this](sv::Scene&) {
      SuiteGlobal::Ensure();
      sv::Templates::Register("TestBallRow", &BuildRow);
      sv::Templates::Register("TestDialog", &BuildDialog);
      sv::GameObject& screen = *sv::GameObject::Create("Screen");
      store = sv::GameObject::Create("Store", screen.transform())->AddComponent<BallStore>();
      store->_itemTemplate = "TestBallRow";
      store->_dialogTemplate = "TestDialog";
    });
    t.Step();
  }
  // Finds a row by ball id, since its position changes with the tab. An unknown id records a
  // failure and returns the first row, because a reference must refer to something; the list must
  // therefore not be empty.
  BallItem& Row(int id) {
    for (auto& row : store->_itemList) {
      auto* item = row->GetComponent<BallItem>();
      if (item->pf.id == id) return *item;
    }
    ADD_FAILURE() << "no row for ball " << id;
    return *store->_itemList.front()->GetComponent<BallItem>();
  }
  int Coins() { return GlobalData::share->GetUserMoney(MoneyType::Coin); }
  // The message on show, which then goes.
  std::string TakeMessage() {
    // A clone carries its template's name plus "(Clone)". With no dialog up the result is an empty
    // string. The step after Destroy lets the old dialog go, so a later call cannot find it again.
    auto* dialog = sv::GameObject::Find("TestDialog(Clone)");
    if (!dialog) return "";
    const std::string text = dialog->GetComponent<sv::Text>()->text();
    sv::Object::Destroy(dialog);
    t.Step();
    return text;
  }

  sv::test::TestApp t;
  BallStore* store = nullptr;
};

TEST_F(BallStoreTest, TabsShowCoinCashAndOwnedBalls) {
  EXPECT_EQ(store->Shown(), (std::vector<int>{2, 3, 4}));
  store->PremiumClick(true);
  EXPECT_EQ(store->Shown(), (std::vector<int>{5, 6}));
  // A tab also reports being switched off. That call must leave the list alone, or it would undo
  // the tab just chosen.
  store->StandardCLick(false);
  EXPECT_EQ(store->Shown(), (std::vector<int>{5, 6}));
  store->OwnedClick(true);
  EXPECT_EQ(store->Shown(), (std::vector<int>{1}));
  EXPECT_TRUE(Row(1)._inUsingTag->activeSelf());
  EXPECT_FALSE(Row(1)._buttonUse->activeSelf());
}

TEST_F(BallStoreTest, BuyingNeedsThePriceAndTheExactPriceLeavesNothing) {
  // Ball 2 costs 500: 499 coins are refused and left untouched, and one more coin makes the exact
  // price and leaves 0.
  GlobalData::share->AddUserMoney(MoneyType::Coin, 499);
  Row(2).Buy();
  EXPECT_EQ(TakeMessage(), "Not Enough Coin!");
  EXPECT_EQ(Coins(), 499);
  EXPECT_FALSE(Row(2).pf.IsBuy());
  store->PremiumClick(true);
  Row(5).Buy();
  EXPECT_EQ(TakeMessage(), "Not Enough Cash!");

  store->StandardCLick(true);
  GlobalData::share->AddUserMoney(MoneyType::Coin, 1);
  Row(2).Buy();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(sv::Prefs::GetString("Ball_Street"), "True");
  // The bought row is given time to leave the coin tab before the list is read.
  t.StepSeconds(1.2f);
  EXPECT_EQ(store->Shown(), (std::vector<int>{3, 4}));
  store->OwnedClick(true);
  EXPECT_EQ(store->Shown(), (std::vector<int>{1, 2}));
  // An owned ball is not bought again; using it moves the in-use mark.
  GlobalData::share->AddUserMoney(MoneyType::Coin, 900);
  // This goes to the store directly, past the row's own Buy. The 900 coins would cover the price
  // of 500, so only ownership can be what stops the purchase.
  store->BuyCallBack(Row(2));
  EXPECT_EQ(Coins(), 900);
  Row(2).Use();
  EXPECT_EQ(GlobalData::UsingBall(), 2);
  EXPECT_TRUE(Row(2)._inUsingTag->activeSelf());
  EXPECT_FALSE(Row(1)._inUsingTag->activeSelf());
  EXPECT_TRUE(Row(1)._buttonUse->activeSelf());
}

TEST_F(BallStoreTest, SettingsSlidersFollowTheSwitches) {
  sv::Prefs::SetInt("Music", 2);
  auto& panel = *sv::GameObject::Create("Settings")->AddComponent<SettingPanel>();
  // The panel is inactive while its bars are attached, so switching it on finds both in place and
  // can set them from the preferences.
  panel.gameObject()->SetActive(false);
  panel._musicBar = sv::GameObject::Create("Music")->AddComponent<sv::Slider>();
  panel._audioBar = sv::GameObject::Create("Audio")->AddComponent<sv::Slider>();
  panel.gameObject()->SetActive(true);
  EXPECT_EQ(panel._musicBar->value(), 0);
  EXPECT_EQ(panel._audioBar->value(), 1);
  // A stored 2 means off and 1 means on. A slider value of 0.9 changes nothing; only the full 1
  // switches the music on.
  panel.MusicSetting(0.9f);
  EXPECT_EQ(sv::Prefs::GetInt("Music"), 2);
  panel.MusicSetting(1);
  EXPECT_EQ(sv::Prefs::GetInt("Music"), 1);
  panel.AudioSetting(0);
  EXPECT_FALSE(GlobalData::IsAudioOn());
}

TEST(MoneyText, ThousandsSeparatorsAndNoDecimals) {
  for (const auto& [value, text] : {std::pair{0LL, "0"}, std::pair{999LL, "999"}, std::pair{1000LL, "1,000"},
                                    std::pair{1234567LL, "1,234,567"}, std::pair{-2500LL, "-2,500"}}) {
    EXPECT_EQ(MoneyBarCore::N0(value), text);
  }
}

}  // namespace
}  // namespace suite
