/*
 * Plays one arcade round and judges two rendered pictures by counting the pixels of a colour
 * inside a rectangle, which tolerates small changes of layout where an exact image match would
 * not. The same court serves both pictures, so the game-over check depends on the play before it.
 */
#include <gtest/gtest.h>

#include "basketball/suite/ArcadeController.h"
#include "basketball/suite/SuiteCourt.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"
#include "tests/hub/ballpump/CasualGame.h"

namespace suite {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

bool White(sv::Color32 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
bool Gold(sv::Color32 p) { return p.r > 220 && p.g > 180 && p.g < 230 && p.b < 110; }
bool Panel(sv::Color32 p) { return p.r < 45 && p.g < 50 && p.b > 35 && p.b < 70; }

using SuitePicture = SuiteCourtFixture;

// In play the backboard stands in view under the counters; at the end the game-over panel
// with its gold title covers the court.
TEST_F(SuitePicture, ArcadeInPlayThenItsGameOverPanel) {
  // Screen and picture share one size, so a projected screen point can be used as a picture
  // position.
  sv::Screen::SetSize(kWidth, kHeight);
  hub::test::Picture picture;
  picture.Open(kWidth, kHeight);
  Load(SingleType::ARCADE, 2);
  CountDown();
  t.StepSeconds(1);
  Goal(GoalType::CLEAR);
  picture.Shoot(t, "suite_arcade_in_play.png");
  // The point lies 0.45 above the ring. The rectangle around it holds 120 x 80 = 9600 pixels, so
  // over half must be white.
  const sv::Vector3 board = sv::Camera::main()->WorldToScreenPoint(
      SuiteCourt::kOrigin + sv::Vector3(0, SuiteCourt::kRingHeight - SuiteCourt::kLaunchHeight + 0.45f, 0.4f));
  EXPECT_GT(picture.Count({board.x - 60, board.y - 40, 120, 80}, White), 5000) << "the backboard";
  EXPECT_GT(picture.Count({40, 1000, 640, 150}, White), 1500) << "score, balls and the energy factor";
  EXPECT_GT(picture.Count({100, 700, 520, 200}, Gold), 800) << "the goal's points";

  // The misses are raised with no step between them; the 1.2 seconds afterwards give the panel
  // time to appear.
  for (int i = 0; i < 9; ++i) Miss();
  t.StepSeconds(1.2f);
  picture.Shoot(t, "suite_arcade_game_over.png");
  EXPECT_GT(picture.Count({100, 400, 520, 300}, Panel), 60000) << "the panel's window";
  EXPECT_GT(picture.Count({150, 1030, 420, 90}, Gold), 1500) << "GAME OVER";
}

}  // namespace
}  // namespace suite
