#include <gtest/gtest.h>

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteScenes.h"
#include "basketball/suite/screens/ClassicMatchPanel.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "basketball/suite/screens/PageView.h"
#include "basketball/suite/screens/ScenePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace suite {
namespace {

using sv::test::UiHelpers;

// An object by name, or by "Root/child/..." path.
bool Showing(const std::string& path) {
  const size_t slash = path.find('/');
  sv::GameObject* object = sv::GameObject::Find(path.substr(0, slash));
  if (object && slash != std::string::npos) {
    sv::Transform* child = object->transform()->Find(path.substr(slash + 1));
    object = child ? child->gameObject() : nullptr;
  }
  return object && object->activeInHierarchy();
}

std::string Active() { return sv::SceneManager::GetActiveScene().name(); }

// The suite's menu scene on a returning player's wallet.
class MatchMenus : public ::testing::Test {
 protected:
  MatchMenus() {
    SuiteScenes::Register();
    CourtScenes::Register();
  }
  void Menu(int coins) {
    sv::Prefs::SetInt("New_Guide", 0);
    sv::Prefs::SetInt("Coin_Count", coins);
    ASSERT_TRUE(t.LoadScene(SceneNames::kMenuScene));
    t.Step(3);
  }
  GlobalData& data() { return *GlobalData::share; }
  int Coins() { return data().GetUserMoney(MoneyType::Coin); }
  // The card of court `index` on the shown list, brought to the middle and tapped.
  void TapCard(int index) {
    PageView* pages = nullptr;
    for (const char* list : {"ClassicSelect", "CSSelect"}) {
      if (Showing(list)) pages = sv::GameObject::Find(list)->transform()->Find("Cards")->GetComponent<PageView>();
    }
    ASSERT_NE(pages, nullptr);
    pages->SetPage(index, true);
    t.Step(2);
    sv::GameObject& card = *pages->GetPageList()[index];
    const auto at = UiHelpers::ScreenCenter(card);
    ASSERT_TRUE(at);
    t.Tap(*at);
    t.Step();
  }
  ScenePage& Card(const char* list, int index) {
    PageView& pages = *sv::GameObject::Find(list)->transform()->Find("Cards")->GetComponent<PageView>();
    return *pages.GetPageList()[index]->GetComponent<ScenePage>();
  }
  std::string Tip() {
    sv::GameObject* tip = sv::GameObject::Find("Tip");
    return tip ? tip->GetComponent<sv::Text>()->text() : "";
  }

  sv::test::TestApp t;
};

// The cards show each court's prize and fee; with coins equal to the fee a court is chosen
// (nothing paid yet), with one coin fewer the shop opens and nothing is paid.
TEST_F(MatchMenus, CardsChooseACourtOnlyWhenTheFeeIsCovered) {
  struct Case {
    const char* button;
    const char* list;
    const char* match;
    int fee;
    int prize;
  };
  for (const Case& c : {Case{"Classic", "ClassicSelect", "Classic_Match", 200, 400},
                        Case{"Championship", "CSSelect", "Search", 400, 1600}}) {
    for (int short_ : {0, 1}) {
      SCOPED_TRACE(std::string(c.button) + (short_ ? " one coin short" : " coins = fee"));
      Menu(c.fee - short_);
      ASSERT_TRUE(UiHelpers::PressButton(t, c.button));
      t.Step(2);
      ASSERT_TRUE(Showing(c.list));
      ScenePage& second = Card(c.list, 1);
      EXPECT_EQ(second.transform()->Find("Front/Prize")->GetComponent<sv::Text>()->text(), MoneyBarCore::N0(c.prize));
      EXPECT_EQ(second.transform()->Find("Front/Fee")->GetComponent<sv::Text>()->text(), MoneyBarCore::N0(c.fee));
      TapCard(1);
      EXPECT_EQ(Showing(c.match), short_ == 0);
      EXPECT_EQ(Showing("Shop"), short_ == 1);
      EXPECT_EQ(Coins(), c.fee - short_);
      if (!short_ && std::string(c.match) == "Search") {
        // The championship's court is taken now; the search makes the draw.
        EXPECT_EQ(data().GameSceneID(), 2);
        EXPECT_TRUE(CSMatchCore::share);
      }
    }
  }
}

// A card showing its rules turns back on a tap without choosing; turning the page turns every
// other card to its front.
TEST_F(MatchMenus, CardBackTurnsToFrontOnATap) {
  Menu(10000);
  ASSERT_TRUE(UiHelpers::PressButton(t, "Classic"));
  t.Step(2);
  ScenePage& first = Card("ClassicSelect", 0);
  first.TurnToBack();
  t.StepSeconds(0.5f);
  EXPECT_FALSE(first.FrontShown());
  TapCard(0);
  t.StepSeconds(0.5f);
  EXPECT_TRUE(first.FrontShown());
  EXPECT_FALSE(Showing("Classic_Match"));
  Card("ClassicSelect", 2).TurnToBack();
  first.TurnToBack();
  t.StepSeconds(0.5f);
  sv::GameObject::Find("ClassicSelect")->transform()->Find("Cards")->GetComponent<PageView>()->SetPage(2, false);
  t.StepSeconds(0.5f);
  EXPECT_TRUE(first.FrontShown());
  EXPECT_FALSE(Card("ClassicSelect", 2).FrontShown());
}

// The classic search: both fees count into the prize (a 360 fee by 10 and its 720 prize by 16,
// ending within 45 steps; a fee of 20 by 1), then the fee is paid once and the court loads.
TEST_F(MatchMenus, ClassicSearchCountsTheFeesThenPaysAndLoads) {
  for (int fee : {360, 20}) {
    SCOPED_TRACE(fee);
    Menu(1000);
    data()._classicEntryFee[0] = fee;
    ASSERT_TRUE(UiHelpers::PressButton(t, "Classic"));
    t.Step(2);
    TapCard(0);
    auto& panel = *sv::GameObject::Find("Classic_Match")->GetComponent<ClassicMatchPanel>();
    EXPECT_EQ(panel.PlayerFee(), fee);
    EXPECT_TRUE(Showing("Classic_Match/Return"));
    ASSERT_TRUE(t.StepUntil([] { return !Showing("Classic_Match/Return"); }, 4));
    t.StepSeconds(0.55f);
    EXPECT_LT(panel.PlayerFee(), fee);
    if (fee == 360) EXPECT_EQ(panel.PrizeCount() % 16, 0);
    t.StepSeconds(45 * 0.05f + 0.1f);
    EXPECT_EQ(panel.PlayerFee(), 0);
    EXPECT_EQ(panel.CompetitorFee(), 0);
    EXPECT_EQ(panel.PrizeCount(), 2 * fee);
    EXPECT_EQ(Coins(), 1000);
    ASSERT_TRUE(t.StepUntil([] { return Active() == "S1"; }, 5));
    EXPECT_EQ(Coins(), 1000 - fee);
    EXPECT_EQ(data()._playModel, ControllerMode::Classic);
  }
}

// Coins spent elsewhere during the search: the payment is refused, the court does not load,
// and the way back shows again.
TEST_F(MatchMenus, ClassicSearchRefusesAFeeNoLongerCovered) {
  Menu(100);
  ASSERT_TRUE(UiHelpers::PressButton(t, "Classic"));
  t.Step(2);
  TapCard(0);
  ASSERT_TRUE(Showing("Classic_Match"));
  data().AddUserMoney(MoneyType::Coin, -50);
  t.StepSeconds(8);
  EXPECT_EQ(Active(), SceneNames::kMenuScene);
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(Showing("Classic_Match/Return"));
  ASSERT_TRUE(UiHelpers::PressButton(t, "Return"));
  t.Step(2);
  EXPECT_TRUE(Showing("ClassicSelect"));
}

// The championship: the fee is paid when the bracket opens; the quarter-final bracket says
// the next round begins, hides its way back and loads the court 3 seconds later with the
// other pairings decided.
TEST_F(MatchMenus, ChampionshipSearchPaysThenTheBracketStartsTheMatch) {
  Menu(1000);
  ASSERT_TRUE(UiHelpers::PressButton(t, "Championship"));
  t.Step(2);
  TapCard(0);
  ASSERT_TRUE(Showing("Search"));
  t.StepSeconds(2.9f);
  EXPECT_EQ(Coins(), 1000);
  ASSERT_TRUE(t.StepUntil([] { return Showing("Bracket"); }, 1));
  EXPECT_EQ(Coins(), 800);
  EXPECT_EQ(Tip(), "Semi-Final I will begin!");
  EXPECT_FALSE(Showing("Bracket/Return"));
  const CSMatchCore& core = *CSMatchCore::share;
  const CSMatchGroup& first = core.QuarterfinalGroups()[0];
  EXPECT_EQ(sv::GameObject::Find("Quarter1")->transform()->Find("Name1")->GetComponent<sv::Text>()->text(),
            first.player1->name);
  ASSERT_TRUE(t.StepUntil([] { return Active() == SceneNames::kLoadingScene; }, 3.5f));
  EXPECT_EQ(data()._playModel, ControllerMode::Tourament);
  int decided = 0;
  for (const CSMatchGroup& group : core.QuarterfinalGroups()) decided += group.Decided();
  EXPECT_EQ(decided, 3);
  EXPECT_EQ(Coins(), 800);
}

// The search's way back ends the championship before anything is paid.
TEST_F(MatchMenus, LeavingTheSearchCostsNothing) {
  Menu(1000);
  ASSERT_TRUE(UiHelpers::PressButton(t, "Championship"));
  t.Step(2);
  TapCard(0);
  t.StepSeconds(1);
  ASSERT_TRUE(UiHelpers::PressButton(t, "Return"));
  t.Step(2);
  EXPECT_FALSE(CSMatchCore::share);
  EXPECT_TRUE(Showing("CSSelect"));
  t.StepSeconds(4);
  EXPECT_EQ(Coins(), 1000);
}

// Back from the final to the menu's championship page: the bracket tells the outcome and pays
// the title's prize (4 x fee) or the runner-up's refund (the fee) once, however often it shows.
TEST_F(MatchMenus, FinalOutcomeIsPaidOnce) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    Menu(0);
    CSMatchCore::Add(data());
    data()._gameSceneId = 1;
    t.Step(2);
    CSMatchCore& core = *CSMatchCore::share;
    for (int stage = 0; stage < 3; ++stage) {
      CSMatchGroup& mine = *core.MyselfGroup();
      const bool first = mine.player1 == core.Player();
      const bool take = stage < 2 || won;
      mine.score1 = first == take ? 2 : 1;
      mine.score2 = first == take ? 1 : 2;
      core.DoAI();
      core.DoGroup();
    }
    ASSERT_EQ(core.Status(), CSStatus::END);
    for (int visit = 0; visit < 2; ++visit) {
      MainMenuManager::share->currentMenu = MenuType::CSMath;
      ASSERT_TRUE(t.LoadScene(SceneNames::kMenuScene));
      t.Step(3);
      ASSERT_TRUE(Showing("Bracket"));
      EXPECT_EQ(Tip(), won ? "Congratulations! You won the tourament!" : "Congratulations! You won the runner up!");
      EXPECT_TRUE(Showing("Bracket/Return"));
      EXPECT_EQ(Coins(), won ? 800 : 200);
    }
    ASSERT_TRUE(UiHelpers::PressButton(t, "Return"));
    t.Step(2);
    EXPECT_FALSE(CSMatchCore::share);
    EXPECT_TRUE(Showing("MainMenu"));
  }
}

// Out in the quarter-final: the bracket says so and offers only the way back.
TEST_F(MatchMenus, LostQuarterFinalEndsTheRun) {
  Menu(0);
  CSMatchCore::Add(data());
  t.Step(2);
  CSMatchCore& core = *CSMatchCore::share;
  CSMatchGroup& mine = *core.MyselfGroup();
  (mine.player1 == core.Player() ? mine.score2 : mine.score1) = 2;
  core.DoAI();
  core.DoGroup();
  MainMenuManager::share->currentMenu = MenuType::CSMath;
  ASSERT_TRUE(t.LoadScene(SceneNames::kMenuScene));
  t.Step(3);
  EXPECT_EQ(Tip(), "You lose! Try again win the reward!");
  EXPECT_TRUE(Showing("Bracket/Return"));
  t.StepSeconds(4);
  EXPECT_EQ(Active(), SceneNames::kMenuScene);
  EXPECT_EQ(Coins(), 0);
}

// The older card opens the classic search for its court straight from its front, with no fee
// check of its own; showing its back, a tap only turns it.
TEST_F(MatchMenus, OlderCardOpensTheClassicSearch) {
  Menu(1000);
  sv::GameObject& canvas = *sv::GameObject::Find("GameCanvas");
  sv::GameObject& card = *sv::GameObject::Create("OldCard", canvas.transform());
  auto& page = *card.AddComponent<ClassicScenePage>();
  page._frontSide = sv::GameObject::Create("Front", card.transform());
  page._backSide = sv::GameObject::Create("Back", card.transform());
  page._backSide->SetActive(false);
  page.InitPage(2);
  t.Step(2);
  page.TurnToBack();
  t.StepSeconds(0.5f);
  sv::PointerEventData tap;
  page.OnPointerClick(tap);
  t.StepSeconds(0.5f);
  EXPECT_TRUE(page.FrontShown());
  EXPECT_FALSE(Showing("Classic_Match"));
  page.OnPointerClick(tap);
  t.Step();
  ASSERT_TRUE(Showing("Classic_Match"));
  EXPECT_EQ(sv::GameObject::Find("Classic_Match")->GetComponent<ClassicMatchPanel>()->Index(), 3);
}

}  // namespace
}  // namespace suite
