#include <gtest/gtest.h>

#include "basketball/suite/court/SuiteCourt.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/missions/Task.h"
#include "basketball/suite/modes/ArcadeController.h"
#include "basketball/suite/scenes/SuiteScenes.h"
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
bool CardFill(sv::Color32 p) { return p.r > 40 && p.r < 62 && p.g > 52 && p.g < 72 && p.b > 78 && p.b < 98; }
// A canvas point (540 x 960 reference, centred) on the 720 x 1280 screen, from the bottom left.
constexpr float kScale = kHeight / 960.0f;
float ScreenY(float canvasY) { return kHeight / 2.0f + canvasY * kScale; }

using SuitePicture = SuiteCourtFixture;

// In play the backboard stands in view under the counters; at the end the game-over panel
// with its gold title covers the court.
TEST_F(SuitePicture, ArcadeInPlayThenItsGameOverPanel) {
  sv::Screen::SetSize(kWidth, kHeight);
  hub::test::Picture picture;
  picture.Open(kWidth, kHeight);
  Load(SingleType::ARCADE, 2);
  CountDown();
  t.StepSeconds(1);
  Goal(GoalType::CLEAR);
  picture.Shoot(t, "suite_arcade_in_play.png");
  const sv::Vector3 board = sv::Camera::main()->WorldToScreenPoint(
      SuiteCourt::kOrigin + sv::Vector3(0, SuiteCourt::kRingHeight - SuiteCourt::kLaunchHeight + 0.45f, 0.4f));
  EXPECT_GT(picture.Count({board.x - 60, board.y - 40, 120, 80}, White), 5000) << "the backboard";
  EXPECT_GT(picture.Count({40, 1000, 640, 150}, White), 1500) << "score, balls and the energy factor";
  EXPECT_GT(picture.Count({100, 700, 520, 200}, Gold), 800) << "the goal's points";

  for (int i = 0; i < 9; ++i) Miss();
  t.StepSeconds(1.2f);
  picture.Shoot(t, "suite_arcade_game_over.png");
  EXPECT_GT(picture.Count({100, 400, 520, 300}, Panel), 60000) << "the panel's window";
  EXPECT_GT(picture.Count({150, 1030, 420, 90}, Gold), 1500) << "GAME OVER";
}

// The challenge screen of a first visit: its title over the target's and the player's cards.
TEST_F(SuitePicture, TheChallengeScreenShowsItsTwoCards) {
  sv::Screen::SetSize(kWidth, kHeight);
  hub::test::Picture picture;
  picture.Open(kWidth, kHeight);
  Load(SingleType::CHALLENGE);
  picture.Shoot(t, "suite_challenge_screen.png");
  EXPECT_GT(picture.Count({160, ScreenY(280) - 30, 400, 60}, Gold), 1500) << "NEW LEVEL";
  for (float x : {-110.0f, 110.0f}) {
    const float left = kWidth / 2.0f + (x - 90) * kScale;
    EXPECT_GT(picture.Count({left, ScreenY(60) - 90, 180 * kScale, 180}, CardFill), 20000) << "card at " << x;
  }
}

// The missions list: six rows, each with its gold "Mission N", stacked from the top.
TEST(SuiteMissionsPicture, TheListShowsSixRowsStackedFromTheTop) {
  sv::test::TestApp t;
  Task::all.clear();
  SuiteScenes::Register();
  sv::Screen::SetSize(kWidth, kHeight);
  hub::test::Picture picture;
  picture.Open(kWidth, kHeight);
  ASSERT_TRUE(t.LoadScene(SceneNames::kMenuScene));
  t.Step(2);
  ASSERT_TRUE(t.Call("MenuSceneCore.OpenMissions"));
  t.Step(2);
  picture.Shoot(t, "suite_missions.png");
  for (int row = 0; row < 6; ++row) {
    const float title = ScreenY(312.0f - 104.0f * static_cast<float>(row));
    EXPECT_GT(picture.Count({140, title - 18, 320, 36}, Gold), 600) << "row " << row + 1;
  }
  Task::all.clear();
}

}  // namespace
}  // namespace suite
