/*
 * Plays through the ball store: which badges an item shows, buying, using and selecting a ball,
 * earning coins from a video, and turning pages by finger or dot. OpenStore writes the ball table
 * and the coins first and then loads the scene, so stored values a test needs at opening must be
 * set before it. Taps go through real screen positions, which means the right page has to be in
 * view and at rest. Results are read from the stored preferences as well as from the items, so the
 * display and the saved state are both checked.
 */
#include <string>

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/ArcadeVideoHost.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BallGridItem.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "basketball/arcade/Arcade_PageView.h"
#include "basketball/arcade/Arcade_PageViewMark.h"
#include "basketball/arcade/Arcade_StoreLayerManager.h"
#include "basketball/arcade/Arcade_StorePageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/AdsSystem.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/basketball/arcade/ArcadeFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace arcade::test {
namespace {

// Twenty balls, ball n at 10 × (n - 1) coins.
std::string TwentyBalls() {
  // Builds rows of id, image name and price, with a comma before each row but the first. Ball 1
  // costs 0, ball 5 costs 40, ball 11 costs 100 and ball 20 costs 190; the tests below count on
  // these prices.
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
    // The table and the coins have to be in place before the load, since the store fills its items
    // from them as the scene opens.
    WriteBalls(TwentyBalls());
    sv::Prefs::SetInt(Arcade_BSKGameConfig::kCoinKey, coins);
    t.LoadScene(std::string_view(ArcadeShell::kBallScene));
    t.Step(2);
  }
  Arcade_StorePageManager& store() const { return *Arcade_StorePageManager::s_instance; }
  // Ids count from 1. The result is dereferenced unchecked, so an id without an item must not be
  // asked for.
  Arcade_BallGridItem& item(int id) const { return *store().Item(id); }
  // A missing badge counts as not shown, so a negative expectation also passes when the item has
  // no such badge at all.
  static bool Shown(const sv::Ref<sv::GameObject>& badge) { return badge && badge->activeSelf(); }
  // Presses a button of the item through the pointer, on the page that shows it.
  bool PressOn(int id, std::string_view button) {
    Arcade_PageView& pages = *store().pageView;
    // Six items stand on a page, and integer division gives the page index: ball 6 is on page 0,
    // balls 7 and 11 on page 1, ball 20 on page 3.
    pages.SetPage((id - 1) / 6);
    // The page has to come to rest first, because the button's screen position is measured next
    // and the tap goes exactly there.
    t.StepSeconds(2);
    // A missing button or one without a screen position gives false. True says that the tap was
    // made, not that the store accepted it.
    sv::Transform* target = item(id).transform()->Find(button);
    if (!target) return false;
    const std::optional<sv::Vector2> at = sv::test::UiHelpers::ScreenCenter(*target->gameObject());
    if (!at) return false;
    t.Tap(*at);
    t.Step();
    return true;
  }
  // Gives null while no message is up, which is how the test below notices that the dialog has
  // gone.
  static Arcade_MessageDialog* Dialog() {
    return Arcade_StoreLayerManager::s_instance->gameObject()
        ->GetComponentInChildren<Arcade_MessageDialog>();
  }
  bool PressDot(Arcade_PageViewMark& marks, int index) {
    // The index is not checked against the list, so a caller must know that the dot exists.
    const std::optional<sv::Vector2> at =
        sv::test::UiHelpers::ScreenCenter(*marks.toggleList[index]->gameObject());
    if (!at) return false;
    t.Tap(*at);
    t.Step();
    return true;
  }
  // Reads the saved amount, not the coin bar's text, which may lag behind it.
  int Coins() const { return sv::Prefs::GetInt(Arcade_BSKGameConfig::kCoinKey, 0); }
};

TEST_F(StoreTest, TwentyBallsOnFourPagesWithTheBallInUseSelected) {
  // Ownership is stored under one key for each ball, and the ball in use under a key of its own.
  // Both are written before the store opens so that its first display reflects them.
  sv::Prefs::SetInt("Ball_3", 1);
  sv::Prefs::SetInt(Arcade_BSKGameConfig::kUsingBallKey, 3);
  OpenStore(0);
  ASSERT_EQ(store().ballList.size(), 20u);
  // Twenty balls at six a page fill three pages and leave two on the fourth.
  EXPECT_EQ(store().pageView->PageCount(), 4);
  EXPECT_TRUE(Shown(item(3).inuseImage));
  EXPECT_TRUE(Shown(item(3).selectImage));
  EXPECT_FALSE(Shown(item(3).coinImage));
  EXPECT_TRUE(Shown(item(1).useImage)) << "ball 1 is always owned";
  EXPECT_TRUE(Shown(item(2).coinImage));
  EXPECT_EQ(item(20).coinText->text(), "190");
  // Materials count from 0 and balls from 1, so ball 3 wears the material at index 2.
  EXPECT_EQ(Arcade_StoreLayerManager::s_instance->ball->sharedMaterial(),
            Arcade_BSKGameConfig::s_Instance->ballMaterials[2])
      << "the preview wears the selected ball's skin";
}

TEST_F(StoreTest, BuyingWithExactlyThePriceThenUsingTheBall) {
  // Exactly the price of ball 5, so the purchase must succeed at equality and leave 0.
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

// A new player's coins: the coin bar's button plays an offer on the ads network, which pays
// once it is watched to its end; the coins then buy a ball.
TEST_F(StoreTest, AWatchedOfferPaysCoinsThatBuyABall) {
  OpenStore(0);
  // The simulated network is queried directly for what is on screen and how long it still runs,
  // which the store itself does not show.
  sv::SimulatedAdNetwork& ads = *t.app().System<sv::AdsSystem>().network();
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "MoreCoinsButton"));
  ASSERT_NE(ads.fullScreen(), sv::FullScreenAd::None) << "no video shown";
  t.StepSeconds(1);
  EXPECT_EQ(Coins(), 0) << "paid before the end";
  // The limit is a second longer than the video. The wait's result is not checked; a video that
  // failed to end would show up as missing coins below.
  t.StepUntil([&] { return ads.secondsLeft() <= 0; }, sv::SimulatedAdNetwork::kRewardedSeconds + 1);
  // A few frames for the reward to travel from the network to the saved coins.
  t.Step(3);
  EXPECT_EQ(Coins(), ArcadeVideoHost::kOfferCoins);
  // The video stays on the screen after it has paid, so it has to be closed before the store can
  // be tapped again.
  const sv::Rect close = sv::AdsSystem::CloseButtonRect();
  t.Tap({close.x + close.width / 2, close.y + close.height / 2});
  EXPECT_EQ(ads.fullScreen(), sv::FullScreenAd::None);
  ASSERT_TRUE(PressOn(11, "BuyButton"));
  EXPECT_EQ(Coins(), ArcadeVideoHost::kOfferCoins - 100);
  EXPECT_TRUE(Arcade_BSKGameConfig::s_Instance->HasBall(11));
}

TEST_F(StoreTest, TooFewCoinsShowsTheMessageAndBuysNothing) {
  // One coin short of ball 5's price of 40.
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

TEST_F(StoreTest, ClickingAnItemSelectsItButDoesNotUseIt) {
  OpenStore(0);
  // Ball 8 is neither owned nor affordable here, and it can still be selected.
  ASSERT_TRUE(PressOn(8, "ItemButton"));
  EXPECT_TRUE(Shown(item(8).selectImage));
  EXPECT_FALSE(Shown(item(1).selectImage));
  EXPECT_EQ(sv::Prefs::GetInt(Arcade_BSKGameConfig::kUsingBallKey, 1), 1) << "selecting is not using";
}

TEST_F(StoreTest, AFingerDragSettlesOnTheNearerPageAndTheDotsFollow) {
  OpenStore(0);
  t.StepSeconds(1);
  Arcade_PageView& pages = *store().pageView;
  Arcade_PageViewMark& marks = *sv::GameObject::Find("PageMarks")->GetComponent<Arcade_PageViewMark>();
  ASSERT_EQ(marks.toggleList.size(), 4u);
  EXPECT_TRUE(marks.toggleList[0]->isOn());
  // Screen pixels per page, from two neighbouring items of the first page.
  const sv::Vector2 first = *sv::test::UiHelpers::ScreenCenter(*item(1).gameObject());
  const sv::Vector2 second = *sv::test::UiHelpers::ScreenCenter(*item(2).gameObject());
  // The distance between neighbours on screen divided by the cell width gives pixels per layout
  // unit, and the page width turns that into pixels per page. With 150 pixels between items, cells
  // 100 wide and pages 600 wide, a page is 900 pixels.
  const float page = (second.x - first.x) / pages.cellSize.x * pages.pageWidth;
  const sv::Vector2 from = first;
  // The shares lie on both sides of a half page: 0.4 falls back to page 0, which leaves the second
  // drag starting from page 0 too, and 0.6 goes on to page 1.
  for (auto [share, settled] : {std::pair{0.4f, 0}, std::pair{0.6f, 1}}) {
    t.Swipe(from, {from.x - share * page, from.y}, 0.3f);
    // The page glides to its place after the release, so its position is compared once it has had
    // time to settle.
    t.StepSeconds(2);
    EXPECT_EQ(pages.currentPageIndex, settled) << "dragged " << share << " of a page";
    EXPECT_NEAR(pages.horizontal(), pages.posList[settled], 0.02f);
    EXPECT_TRUE(marks.toggleList[settled]->isOn());
  }
  // Halfway between two pages exactly (a half of the second page's place is exact in floats):
  // the lower one, from either side.
  for (int from : {1, 0}) {
    pages.SetPage(from);
    t.StepSeconds(1);
    const float half = pages.posList[1] / 2;
    // The position is set and the drag's end called directly, because a real swipe could not be
    // relied on to stop at the exact middle. The assertion after it proves the tie before the
    // rounding rule is tested.
    pages.rect->SetHorizontalNormalizedPosition(half);
    ASSERT_EQ(pages.horizontal() - pages.posList[0], pages.posList[1] - pages.horizontal()) << "not a tie";
    sv::PointerEventData release;
    pages.OnEndDrag(release);
    EXPECT_EQ(pages.currentPageIndex, 0) << "from page " << from;
  }
  pages.SetPage(1);

  ASSERT_TRUE(PressDot(marks, 3));
  EXPECT_EQ(pages.currentPageIndex, 3) << "a dot turns to its page";
  // Pages run from 0 to 3, so 4 is the first index past the dots; the dot that was on has to stay
  // on.
  pages.OnPageChanged(4);
  EXPECT_TRUE(marks.toggleList[3]->isOn()) << "a page without a dot switches none";
}

TEST_F(StoreTest, AMissingBallRowHidesItsItem) {
  t.LoadScene(std::string_view(ArcadeShell::kBallScene));  // the fixture's table has balls 1 and 2
  t.Step(2);
  EXPECT_TRUE(item(2).gameObject()->activeSelf());
  EXPECT_FALSE(item(3).gameObject()->activeSelf());
  // Twenty items less the two with rows, with one log line for each hidden item.
  EXPECT_EQ(sv::Debug::Count("its store item is hidden"), 18u);
}

TEST_F(StoreTest, TheCoinBarShowsARewardWithinHalfASecond) {
  OpenStore(10);
  sv::Text& coins = *sv::GameObject::Find("coinText")->GetComponent<sv::Text>();
  EXPECT_EQ(coins.text(), "10");
  // The coins are added behind the bar's back, so the text must catch up by itself: 10 and 25 make
  // 35. The limit is half a second with a little room for the last frame.
  Arcade_BSKGameConfig::s_Instance->AddCoin(25);
  EXPECT_TRUE(t.StepUntil([&] { return coins.text() == "35"; }, 0.55f));
}

}  // namespace
}  // namespace arcade::test
