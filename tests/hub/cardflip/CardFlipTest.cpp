/*
 * Plays the card flip through taps and checks what a try does to the cards, the coins and the win
 * panel. A first tap turns a card up; a second one starts a delay during which myBool is false and
 * further taps are ignored. When it ends, unequal cards turn back, while equal ones are destroyed
 * and paid for. Most timing checks look shortly before and shortly after the delay, so a change to
 * the game's constants moves them along.
 */
#include "hub/ChainProgress.h"
#include "hub/cardflip/CardFlipScene.h"
#include "hub/cardflip/PairCoins.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Text.h"
#include "tests/hub/cardflip/CardFlipFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;

// Needs a card with a BoxCollider, as the result is not checked for null. A card that is face up
// has its collider off, so it cannot be tapped as its own twin.
bool Tappable(const sv::GameObject& card) {
  return card.GetComponent<sv::BoxCollider>()->enabled();
}

TEST_F(TapPairTest, TwoDifferentCardsTurnBackAfterASecondAndCanBeTappedAgain) {
  EnterCards();
  sv::GameObject& one = *Named(cardLayout(), "Card 1")[0];
  sv::GameObject& two = *Named(cardLayout(), "Card 2")[0];
  EXPECT_FALSE(FaceUp(one));
  TapOn(one);
  EXPECT_TRUE(FaceUp(one));
  EXPECT_FALSE(Tappable(one));
  EXPECT_FALSE(sv::GameObject::Find("TutorialText"));
  TapOn(two);
  EXPECT_TRUE(FaceUp(two));
  EXPECT_FALSE(cards().myBool);
  // Two taps have been made by now but one heavy pulse is counted, so the pulse does not come with
  // each tap.
  EXPECT_EQ(sv::Haptics::manager()->count(sv::HapticPulse::HeavyImpact), 1);

  // The two waits end 0.15 s before the delay and 0.05 s after it, which pins the turn back to
  // that short span.
  t.StepSeconds(CardRotate::kMismatchDelay - 0.15f);
  EXPECT_TRUE(FaceUp(one));
  EXPECT_TRUE(FaceUp(two));
  t.StepSeconds(0.2f);
  EXPECT_FALSE(FaceUp(one));
  EXPECT_FALSE(FaceUp(two));
  EXPECT_TRUE(Tappable(one));
  EXPECT_TRUE(cards().myBool);
  EXPECT_TRUE(sv::Debug::Contains("Call"));

  // Tapping the same card again shows that it really takes part in a new try, beyond its collider
  // being on.
  TapOn(two);
  EXPECT_TRUE(FaceUp(two));
  EXPECT_EQ(PairCoins::Held(), 0);
}

TEST_F(TapPairTest, TwoEqualCardsGoAfterHalfASecondAndPayTwentyCoins) {
  Prefs::SetInt(PairCoins::kKey, 35);
  EnterCards();
  EXPECT_EQ(cards().coinsText->text(), "35");
  auto twins = Named(cardLayout(), "Card 3");
  // These references test false once their object is destroyed; the raw pointers in twins would
  // dangle and must not be used after the second wait.
  sv::Ref<sv::GameObject> first = twins[0], second = twins[1];
  TapOn(*twins[0]);
  TapOn(*twins[1]);
  t.StepSeconds(CardRotate::kPairDelay - 0.15f);
  EXPECT_TRUE(first && second);
  t.StepSeconds(0.2f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  // 35 coins were stored before the scene loaded and the pair adds 20, giving 55 both in the store
  // and on screen.
  EXPECT_EQ(PairCoins::Held(), 55);
  EXPECT_EQ(cards().coinsText->text(), "55");
  // The list starts with four entries and loses one for the pair just found.
  EXPECT_EQ(cards().MyCard.size(), 3u);
  EXPECT_EQ(cards().cardcount, 4);
  EXPECT_TRUE(cards().stars->isPlaying());
  EXPECT_TRUE(cards().myBool);
  EXPECT_FALSE(WinShowing());
}

TEST_F(TapPairTest, TapsWhileATryIsDecidedAndHeldTouchesDoNothing) {
  EnterCards();
  sv::GameObject& third = *Named(cardLayout(), "Card 4")[0];
  TapOn(*Named(cardLayout(), "Card 1")[0]);
  TapOn(*Named(cardLayout(), "Card 2")[0]);
  // This tap falls inside the mismatch delay, so the third card has to stay face down.
  TapOn(third);
  EXPECT_FALSE(FaceUp(third));
  t.StepSeconds(CardRotate::kMismatchDelay);

  const sv::Vector2 at = OnScreen(third.transform()->position());
  t.Press(at);
  // A touch held for a whole second turns nothing; the card turns at the release.
  t.StepSeconds(1);
  EXPECT_FALSE(FaceUp(third));
  t.Release(at);
  EXPECT_TRUE(FaceUp(third));
}

// Every layout is won with its fourth pair, through taps alone; next then hands over to
// game 6 and stores the next layout, the first again after the last.
TEST_F(TapPairTest, EveryLayoutIsWonByItsFourPairsAndNextMovesOnWrappingAfterTheLast) {
  const int layouts = 6;
  for (int layout = 0; layout < layouts; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    // Clears the coins and progress of the round before, so the sums below start from zero each
    // time. It has to come before EnterCards, which stores the layout.
    Prefs::DeleteAll();
    EnterCards(layout);
    ASSERT_EQ(static_cast<int>(cards().Cards.size()), layouts);
    EXPECT_TRUE(cardLayout().activeSelf());
    FindAllCardPairs();
    EXPECT_TRUE(WinShowing());
    EXPECT_TRUE(cards().particlework->activeSelf());
    EXPECT_EQ(PairCoins::Held(), 4 * PairCoins::kPerPair);
    EXPECT_EQ(ChainProgress::LevelNumber(), 2);

    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
    // With six layouts, number 2 stores 3, while number 5 is the last and stores 0.
    EXPECT_EQ(Prefs::GetInt(CardRotate::kLayoutKey, -1), layout == layouts - 1 ? 0 : layout + 1);
    EXPECT_EQ(Prefs::GetInt(ChainProgress::kLevelName, -1), 6);
    EXPECT_EQ(ActiveIndex(), 6);
  }
}

// The pair counter starts at four entries found by name; a layout whose fourth pair carries
// another name still needs four pairs.
TEST_F(TapPairTest, ALayoutWithoutACardFourStillNeedsFourPairs) {
  t.LoadScene(CardFlipScene::kBuildIndex);
  // The renaming has to fall between the load and the first frame, because that frame looks the
  // cards up by name. EnterCards would already have run it.
  for (sv::GameObject* card : Named(*CardRotate::instance->Cards[0], "Card 4"))
    card->SetName("Card 9");
  t.Step();
  ASSERT_EQ(cards().MyCard.size(), 4u);
  // The fourth entry exists but refers to nothing, since no card bears the name it was looked up
  // by.
  EXPECT_FALSE(cards().MyCard[3]);
  for (const char* name : {"Card 1", "Card 2", "Card 3"}) {
    auto twins = Named(cardLayout(), name);
    TapOn(*twins[0]);
    TapOn(*twins[1]);
    t.StepSeconds(CardRotate::kPairDelay + 0.1f);
  }
  EXPECT_FALSE(WinShowing());
  auto last = Named(cardLayout(), "Card 9");
  TapOn(*last[0]);
  TapOn(*last[1]);
  t.StepSeconds(CardRotate::kPairDelay + 0.1f);
  EXPECT_TRUE(WinShowing());
}

TEST_F(TapPairTest, TheFirstFrameSetsGravityAndAStoredLayoutOutOfRangePlaysTheFirst) {
  // A different gravity is set first, so the check below shows that the scene sets the value
  // itself and did not just find it there.
  sv::Physics::SetGravity({0, -1, 0});
  EnterCards(99);
  EXPECT_EQ(sv::Physics::gravity(), sv::Vector3(0, -9.81f, 0));
  EXPECT_EQ(cards().LevelCount, 0);
  EXPECT_TRUE(cards().Cards[0]->activeSelf());
  EXPECT_FALSE(cards().Cards[1]->activeSelf());
  EXPECT_TRUE(sv::Debug::Contains("\"CardRotate\" holds layout 99 of 6: showing layout 0"));
}

}  // namespace
}  // namespace hub::test
