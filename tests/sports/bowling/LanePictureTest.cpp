#include "platform/core/Screen.h"
#include "tests/hub/ballpump/CasualGame.h"
#include "tests/sports/bowling/LaneFixture.h"

namespace bowling::test {
namespace {

using C = BowlingGameController;

bool PinWhite(sv::Color32 p) { return p.r > 180 && p.g > 180 && p.b > 180; }
bool Wood(sv::Color32 p) { return p.r > 150 && p.g > 100 && p.g < 190 && p.b < 140 && p.r > p.b + 50; }
bool Ball(sv::Color32 p) { return p.b > 150 && p.r < 100 && p.g < 150; }

// On a 720 x 1280 phone: the lane from behind the ball, the deck as the ball goes through the
// pins, with the throws left in the top corner, and the deck once the pins are counted (when
// some stand, the win panel covers it otherwise).
TEST_F(LaneTest, TheLaneTheBallAndThePinsAfterAThrowAreDrawn) {
  sv::Screen::SetSize(720, 1280);
  hub::test::Picture picture;
  picture.Open(720, 1280);
  Enter();
  picture.Shoot(t, "bowling_lane.png");
  EXPECT_GT(picture.Count({200, 250, 320, 400}, Wood), 40000) << "the lane";
  EXPECT_GT(picture.Count({300, 600, 120, 120}, Ball), 2000) << "the ball on it";
  EXPECT_GT(picture.Count({300, 880, 120, 40}, PinWhite), 300) << "the pins far away";

  EdgeThrow();
  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_BALL_COLLIDERED; }, 3));
  t.StepSeconds(0.5f);
  picture.Shoot(t, "bowling_at_the_pins.png");
  EXPECT_GT(picture.Count({0, 500, 720, 300}, PinWhite), 8000) << "the pins at the deck";
  EXPECT_GT(picture.Count({40, 1000, 180, 120}, PinWhite), 800) << "the throws left";

  UntilCounted();
  picture.Shoot(t, "bowling_after_throw.png");
  if (lane().gameStatus == C::GAME_STATUS_REST) {
    EXPECT_GT(picture.Count({0, 500, 720, 300}, PinWhite), 8000) << "the pins after the count";
    EXPECT_GT(picture.Count({40, 1000, 180, 120}, PinWhite), 800) << "one throw left";
  }
}

}  // namespace
}  // namespace bowling::test
