/*
 * Plays the pair pick through taps and follows a pair from the table to its removal. The first toy
 * moves beside the basket and waits as firstName; a different kind is refused, while its twin
 * starts two delays. After kMatchDelay the floor opens and both toys fall, and after kRecallDelay
 * they are destroyed, the floor closes and the pair is paid. Taps in between are ignored, which
 * myBool shows.
 */
#include <algorithm>

#include "hub/cardflip/PairCoins.h"
#include "hub/cardflip/PairPickScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "tests/hub/cardflip/CardFlipFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;

// A trigger collider does not hold bodies up. All three parts must be triggers, so a floor that is
// partly open reads as closed.
bool FloorOpen(const ObjectMatching& game) {
  return game.Basket->GetComponent<sv::BoxCollider>()->isTrigger() &&
         game.leftPlace->GetComponent<sv::BoxCollider>()->isTrigger() &&
         game.rightPlace->GetComponent<sv::BoxCollider>()->isTrigger();
}

// Height is left out because a toy rests above its place; what counts is how near it is seen from
// above.
float Gap(const sv::GameObject& item, const sv::GameObject& place) {
  sv::Vector3 gap = item.transform()->position() - place.transform()->position();
  gap.y = 0;
  return gap.magnitude();
}

TEST_F(TapPairTest, ATwinAfterAnyOtherKindMakesAPairThatFallsThroughTheBasket) {
  EnterPick();
  sv::GameObject& first = *Named(pickLayout(), "Ball")[0];
  sv::GameObject& other = *Named(pickLayout(), "Cube")[0];
  sv::GameObject& twin = *Named(pickLayout(), "Ball")[1];
  const sv::Vector3 otherAt = other.transform()->position();
  // Both references turn false when the toys are destroyed, so they can be tested at the end, when
  // first and twin no longer can.
  sv::Ref<sv::GameObject> a = &first, b = &twin;

  TapOn(first);
  t.StepSeconds(0.6f);
  EXPECT_LT(Gap(first, *pick().leftPlace), 1.0f) << "moved beside the basket";
  TapOn(other);  // not its twin: it says no and stays
  ASSERT_NE(other.GetComponent<sv::AudioSource>(), nullptr);
  EXPECT_TRUE(other.GetComponent<sv::AudioSource>()->isPlaying()) << "the buzz";
  // The shake ends where it began, so the largest distance over the 36 frames is kept; a look at
  // the last frame alone would miss it.
  float jolt = 0;
  for (int frame = 0; frame < 36; ++frame) {
    t.Step();
    jolt = std::max(jolt, sv::Vector3::Distance(other.transform()->position(), otherAt));
  }
  EXPECT_GT(jolt, 0.03f) << "the shake";
  EXPECT_EQ(other.transform()->position(), otherAt);
  // The refused toy does not use up the try: the first one is still waiting for its twin.
  EXPECT_EQ(pick().firstName.get(), &first);
  EXPECT_FALSE(pick().secondName);

  TapOn(twin);
  EXPECT_FALSE(pick().myBool);
  EXPECT_TRUE(sv::Debug::Contains("Matched"));
  t.StepSeconds(0.6f);
  EXPECT_LT(Gap(twin, *pick().rightPlace), 1.0f);
  EXPECT_FALSE(FloorOpen(pick()));
  // Together with the 0.6 s above this makes exactly kMatchDelay since the twin was tapped.
  t.StepSeconds(ObjectMatching::kMatchDelay - 0.6f);
  EXPECT_TRUE(FloorOpen(pick()));
  EXPECT_TRUE(pick().Basket->GetComponent<sv::Animator>()->enabled());
  // A kinematic body ignores gravity, so the toy can fall only once this is off.
  EXPECT_FALSE(first.GetComponent<sv::Rigidbody>()->isKinematic());
  t.StepSeconds(0.5f);
  EXPECT_LT(first.transform()->position().y, -0.5f) << "fallen into the basket";

  // Half a second has passed since the floor opened, so this ends 0.1 s after kRecallDelay: 0.5 +
  // kRecallDelay - 0.4.
  t.StepSeconds(ObjectMatching::kRecallDelay - 0.4f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(FloorOpen(pick()));
  EXPECT_EQ(PairCoins::Held(), PairCoins::kPerPair);
  EXPECT_EQ(pick().Items.size(), 3u);
  EXPECT_TRUE(pick().myBool);
}

TEST_F(TapPairTest, TapsWhileAPairGoesAreIgnored) {
  EnterPick();
  TapOn(*Named(pickLayout(), "Can")[0]);
  TapOn(*Named(pickLayout(), "Can")[1]);
  sv::GameObject& cube = *Named(pickLayout(), "Cube")[0];
  // Comes before the pair is decided. Had it counted, the cube would be waiting as firstName once
  // the pair is gone.
  TapOn(cube);
  t.StepSeconds(ObjectMatching::kMatchDelay + ObjectMatching::kRecallDelay + 0.1f);
  EXPECT_FALSE(pick().firstName);
  EXPECT_TRUE(cube.GetComponent<sv::BoxCollider>()->enabled());
}

// Each layout is won with its fourth pair; the scene's own next button plays it again with
// the next layout, the first again after the last.
TEST_F(TapPairTest, EveryPairPickLayoutIsWonAndItsNextButtonPlaysTheNext) {
  const int layouts = 4;
  Prefs::SetInt("Levelindex", 7);
  // Entered once, outside the loop: from here on the next button alone brings up the following
  // layout.
  EnterPick();
  EXPECT_TRUE(sv::Debug::Contains("LEVEL 7 0"));
  for (int layout = 0; layout < layouts; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    ASSERT_EQ(pick().LevelCount, layout);
    ASSERT_EQ(static_cast<int>(pick().Levels.size()), layouts);
    PickAllPairs();
    EXPECT_TRUE(WinShowing());
    EXPECT_FALSE(sv::GameObject::Find("NextButton")) << "the chain's next is not this scene's";
    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, PairPickScene::kNextButton));
    EXPECT_EQ(Prefs::GetInt(ObjectMatching::kLayoutKey, -1),
              layout == layouts - 1 ? 0 : layout + 1);
    EXPECT_EQ(ActiveIndex(), PairPickScene::kBuildIndex);
    // Runs the first frame of the reloaded scene, so that LevelCount is up to date when the loop
    // checks it.
    t.Step();
  }
  EXPECT_EQ(pick().LevelCount, 0);
  // The store is not cleared between layouts, so the pay of sixteen pairs adds up.
  EXPECT_EQ(PairCoins::Held(), layouts * 4 * PairCoins::kPerPair);
}

}  // namespace
}  // namespace hub::test
