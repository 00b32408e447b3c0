#include <string>

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BallGridItem.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "basketball/arcade/Arcade_PageView.h"
#include "basketball/arcade/Arcade_StoreLayerManager.h"
#include "basketball/arcade/Arcade_StorePageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "tests/basketball/arcade/ArcadeFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace arcade::test {
namespace {

// Twenty balls, ball n at 10 × (n - 1) coins.
std::string TwentyBalls() {
  std::string rows;
  for (int id = 1; id <= 20; ++id) {
    if (id > 1) rows += ", ";
    rows += "[" + std::to_string(id) + ", \"ball_" + std::to_string(id) + "\", " +
            std::to_string(10 * (id - 1)) + "]";
  }
  return "{\"BallsData\": [" + rows + "]}";
}

class StoreTest : public ArcadeTest {
 protected:
  void OpenStore(int coins) {
    WriteBalls(TwentyBalls());
    sv::Prefs::SetInt(Arcade_BSKGameConfig::kCoinKey, coins);
    t.LoadScene(std::string_view(ArcadeShell::kBallScene));
    t.Step(2);
  }
  Arcade_StorePageManager& store() const { return *Arcade_StorePageManager::s_instance; }
  Arcade_BallGridItem& item(int id) const { return *store().Item(id); }
  static bool Shown(const sv::Ref<sv::GameObject>& badge) { return badge && badge->activeSelf(); }
  // Presses a button of the item through the pointer, on the page that shows it.
  bool PressOn(int id, std::string_view button) {
    Arcade_PageView& pages = *store().pageView;
    pages.SetPage((id - 1) / 6);
    t.StepSeconds(2);
    sv::Transform* target = item(id).transform()->Find(button);
    if (!target) return false;
    const std::optional<sv::Vector2> at = sv::test::UiHelpers::ScreenCenter(*target->gameObject());
    if (!at) return false;
    t.Tap(*at);
    t.Step();
    return true;
  }
  static Arcade_MessageDialog* Dialog() {
    return Arcade_StoreLayerManager::s_instance->gameObject()
        ->GetComponentInChildren<Arcade_MessageDialog>();
  }
  int Coins() const { return sv::Prefs::GetInt(Arcade_BSKGameConfig::kCoinKey, 0); }
};

TEST_F(StoreTest, TwentyBallsOnFourPagesWithTheBallInUseSelected) {
  sv::Prefs::SetInt("Ball_3", 1);
  sv::Prefs::SetInt(Arcade_BSKGameConfig::kUsingBallKey, 3);
  OpenStore(0);
  ASSERT_EQ(store().ballList.size(), 20u);
  EXPECT_EQ(store().pageView->PageCount(), 4);
  EXPECT_TRUE(Shown(item(3).inuseImage));
  EXPECT_TRUE(Shown(item(3).selectImage));
  EXPECT_FALSE(Shown(item(3).coinImage));
  EXPECT_TRUE(Shown(item(1).useImage)) << "ball 1 is always owned";
  EXPECT_TRUE(Shown(item(2).coinImage));
  EXPECT_EQ(item(20).coinText->text(), "190");
  EXPECT_EQ(Arcade_StoreLayerManager::s_instance->ball->sharedMaterial(),
            Arcade_BSKGameConfig::s_Instance->ballMaterials[2])
      << "the preview wears the selected ball's skin";
}

TEST_F(StoreTest, BuyingWithExactlyThePriceThenUsingTheBall) {
  OpenStore(40);
  ASSERT_TRUE(PressOn(5, "BuyButton"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Arcade_BSKGameConfig::s_Instance->HasBall(5));
  EXPECT_TRUE(Shown(item(5).useImage));
  EXPECT_FALSE(Shown(item(5).coinImage));
  EXPECT_EQ(sv::Prefs::GetInt(Arcade_BSKGameConfig::kUsingBallKey, 1), 1) << "bought, not yet used";

  ASSERT_TRUE(PressOn(5, "UseButton"));
  EXPECT_EQ(sv::Prefs::GetInt(Arcade_BSKGameConfig::kUsingBallKey, 1), 5);
  EXPECT_TRUE(Shown(item(5).inuseImage));
  EXPECT_TRUE(Shown(item(5).selectImage));
  EXPECT_FALSE(Shown(item(1).inuseImage));
  EXPECT_TRUE(Shown(item(1).useImage));
  EXPECT_FALSE(Shown(item(1).selectImage));
}

TEST_F(StoreTest, TooFewCoinsShowsTheMessageAndBuysNothing) {
  OpenStore(39);
  ASSERT_TRUE(PressOn(5, "BuyButton"));
  EXPECT_EQ(Coins(), 39);
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->HasBall(5));
  Arcade_MessageDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message->text(), Arcade_StoreLayerManager::kNotEnough);
  EXPECT_TRUE(t.StepUntil([] { return !Dialog(); }, 3))
      << "the message goes by itself";
}

TEST_F(StoreTest, ClickingAnItemSelectsItAndPagesSettleOnTheNearest) {
  OpenStore(0);
  ASSERT_TRUE(PressOn(8, "ItemButton"));
  EXPECT_TRUE(Shown(item(8).selectImage));
  EXPECT_FALSE(Shown(item(1).selectImage));
  EXPECT_EQ(sv::Prefs::GetInt(Arcade_BSKGameConfig::kUsingBallKey, 1), 1) << "selecting is not using";
  Arcade_PageView& pages = *store().pageView;
  for (auto [at, page] : {std::pair{0.5f, 1}, std::pair{0.6f, 2}, std::pair{1.0f / 6, 0}}) {
    pages.OnBeginDrag();
    pages.horizontal = at;
    pages.OnEndDrag();
    EXPECT_EQ(pages.currentPageIndex, page) << at;
  }
}

TEST_F(StoreTest, AMissingBallRowHidesItsItem) {
  t.LoadScene(std::string_view(ArcadeShell::kBallScene));  // the fixture's table has balls 1 and 2
  t.Step(2);
  EXPECT_TRUE(item(2).gameObject()->activeSelf());
  EXPECT_FALSE(item(3).gameObject()->activeSelf());
  EXPECT_EQ(sv::Debug::Count("its store item is hidden"), 18u);
}

TEST_F(StoreTest, TheCoinBarShowsARewardWithinHalfASecond) {
  OpenStore(10);
  sv::Text& coins = *sv::GameObject::Find("coinText")->GetComponent<sv::Text>();
  EXPECT_EQ(coins.text(), "10");
  Arcade_BSKGameConfig::s_Instance->AddCoin(25);
  EXPECT_TRUE(t.StepUntil([&] { return coins.text() == "35"; }, 0.55f));
}

}  // namespace
}  // namespace arcade::test
