/*
 * Drags toys onto the pad and checks the pairing rules. The first toy dropped leaves its id in the
 * static obj1 and waits; the next one either completes the pair, which lowers the level's counter
 * and clears both ids, or is sent back. Ids, counter and positions are read after DropOnZone has
 * let the toy settle, as the match happens while frames run.
 */
#include "hub/pairdrop/DragObjectmatchpair.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/PassId.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tweens.h"
#include "tests/hub/pairdrop/PairDropFixture.h"

namespace hub::test {
namespace {

using Pairs = GameManagermatchpair;

int IdOf(sv::GameObject& toy) { return toy.GetComponent<PassId>()->id; }

TEST_F(PairDropTest, ATwinDroppedAfterItsPairIsMatchedCarriedOffAndRemoved) {
  Enter();
  TapToStart();
  const int pairs = level().counter;
  auto balls = Toys("Ball");
  ASSERT_EQ(balls.size(), 2u);
  DropOnZone(*balls[0]);
  EXPECT_EQ(Pairs::obj1, IdOf(*balls[0]));
  EXPECT_EQ(level().counter, pairs);

  // Matched toys are destroyed, which would leave the plain pointers in balls dangling; these
  // references turn false instead.
  sv::Ref<sv::GameObject> first = balls[0], second = balls[1];
  DropOnZone(*balls[1]);
  EXPECT_EQ(level().counter, pairs - 1);
  EXPECT_EQ(Pairs::obj1, 0);
  EXPECT_EQ(Pairs::obj2, 0);
  t.StepSeconds(0.5f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(sv::GameObject::Find("ClickBlocker"));
  EXPECT_FALSE(WinShowing());
  EXPECT_GE(sv::Haptics::manager()->count(sv::HapticPulse::MediumImpact), 4);
}

TEST_F(PairDropTest, AForeignToyIsSentBackAndTheFirstKeepsWaiting) {
  Enter();
  TapToStart();
  sv::GameObject& ball = *Toys("Ball")[0];
  sv::GameObject& cube = *Toys("Cube")[0];
  // Taken before the drag, as the place the cube must come back to.
  const sv::Vector3 home = cube.GetComponent<DragObjectmatchpair>()->StartingPost;
  DropOnZone(ball);
  DropOnZone(cube);
  EXPECT_LT(sv::Vector3::Distance(cube.transform()->position(), home), 0.5f);
  EXPECT_TRUE(sv::Tweens::IsTweening(*cube.transform())) << "it shakes where it landed back";
  EXPECT_EQ(Pairs::obj1, IdOf(ball));
  EXPECT_EQ(level().counter, 3);

  // The twin of the waiting ball still completes a pair, 3 down to 2, so the foreign cube did not
  // disturb the wait.
  DropOnZone(*Toys("Ball")[1]);
  EXPECT_EQ(level().counter, 2);
}

TEST_F(PairDropTest, PullingTheWaitingToyOutLetsAnotherStartAPair) {
  Enter();
  TapToStart();
  sv::GameObject& ball = *Toys("Ball")[0];
  const sv::Vector3 home = ball.GetComponent<DragObjectmatchpair>()->StartingPost;
  DropOnZone(ball);
  ASSERT_EQ(Pairs::obj1, IdOf(ball));
  // Carried off the pad, the ball gives up its wait: obj1 goes back to 0, which means no toy is
  // waiting.
  Carry(ball, home);
  EXPECT_EQ(Pairs::obj1, 0);

  sv::GameObject& cube = *Toys("Cube")[0];
  DropOnZone(cube);
  EXPECT_EQ(Pairs::obj1, IdOf(cube));
  // If the ball still held the wait, the first cube would have been sent back and this one could
  // not bring the counter to 2.
  DropOnZone(*Toys("Cube")[1]);
  EXPECT_EQ(level().counter, 2);
}

TEST_F(PairDropTest, AHeldToyGrowsAndFloatsThenShrinksBackWhenLetGo) {
  Enter();
  TapToStart();
  sv::GameObject& can = *Toys("Can")[0];
  const sv::Vector3 at = can.transform()->position();
  // Pressed and released at the same point with no drag between, so the growth and the rise come
  // from the hold alone.
  t.Press(OnScreen(at));
  t.StepSeconds(1);
  EXPECT_NEAR(can.transform()->localScale().x, DragObjectmatchpair::kHeldScale, 0.01f);
  EXPECT_NEAR(can.transform()->position().y, DragObjectmatchpair::kCarryHeight, 0.05f);
  t.Release(OnScreen(at));
  t.StepSeconds(1.5f);
  EXPECT_NEAR(can.transform()->localScale().x, DragObjectmatchpair::kRestScale, 0.01f);
  EXPECT_LT(can.transform()->position().y, 0.7f);
}

}  // namespace
}  // namespace hub::test
