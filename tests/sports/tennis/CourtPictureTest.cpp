#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/hub/ballpump/CasualGame.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

bool Yellow(sv::Color32 p) { return p.r > 170 && p.g > 190 && p.b < 90; }
bool PlayerBlue(sv::Color32 p) { return p.b > 150 && p.r < 80 && p.g < 110; }
bool OpponentRed(sv::Color32 p) { return p.r > 150 && p.g < 70 && p.b < 70; }
bool White(sv::Color32 p) { return p.r > 215 && p.g > 215 && p.b > 215; }

// A square of `half` pixels around where `world` is drawn, clipped to the picture.
sv::Rect Around(const sv::Vector3& world, float half) {
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
  return {at.x - half, at.y - half, 2 * half, 2 * half};
}

// On a 720 x 1280 phone, mid-rally: the opponent's return on its way over the net toward the
// player, both figures holding their rackets, the court's lines and the score.
TEST_F(CourtTest, MidRallyTheCourtBothPlayersAndTheBallAreDrawn) {
  sv::Screen::SetSize(720, 1280);
  hub::test::Picture picture;
  picture.Open(720, 1280);
  Enter(3);
  ServeAfter(0.4f);
  ASSERT_TRUE(t.StepUntil([&] { return ball() && !ball()->playerHit; }, 3));
  t.StepSeconds(0.25f);
  picture.Shoot(t, "tennis_mid_rally.png");
  EXPECT_GT(picture.Count(Around(ball()->transform()->position(), 12), Yellow), 20) << "the ball";
  EXPECT_GT(picture.Count(Around(player().transform()->position() + sv::Vector3{0, 1.1f, 0}, 60),
                          PlayerBlue),
            1500)
      << "the player's shirt";
  EXPECT_GT(picture.Count(Around(opponent().transform()->position() + sv::Vector3{0, 1.1f, 0}, 30),
                          OpponentRed),
            300)
      << "the opponent's shirt";
  EXPECT_GT(picture.Count({0, 200, 720, 700}, White), 5000) << "the court's lines";
}

}  // namespace
}  // namespace tennis::test
