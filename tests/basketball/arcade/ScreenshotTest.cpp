/*
 * Renders arcade scenes to pictures and counts pixels of expected colours where objects should
 * appear, so that something missing, hidden or misplaced fails a test. World positions are turned
 * into screen rectangles through the main camera; fixed readouts use fixed rectangles. The screen
 * size is set before a scene is drawn, because both kinds of rectangle depend on it. Screen y
 * grows upward, so larger values lie nearer the top.
 */
#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKShooter.h"
#include "basketball/arcade/Arcade_BSKUIButton.h"
#include "basketball/arcade/Arcade_Player.h"
#include "basketball/arcade/HoldToShootScene.h"
#include "basketball/arcade/SwipeShooterScene.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/core/SceneManager.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

// The fixed rectangles in the tests below are in pixels of this size and have to change with it.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Ranges, not exact colours, so that shading does not matter: (200, 100, 40) counts as orange, and
// white does not because its green is too high.
bool Orange(sv::Color32 p) { return p.r > 170 && p.g > 50 && p.g < 150 && p.b < 80; }
bool White(sv::Color32 p) { return p.r > 215 && p.g > 215 && p.b > 215; }

class ArcadePicture : public ArcadeTest, public ::testing::WithParamInterface<int> {
 protected:
  // A square of `half` pixels each way round where `world` shows.
  sv::Rect Around(const sv::Vector3& world, float half) const {
    // A `half` of 30 gives a square of 60 by 60, or 3600 pixels, which is the most a count in it
    // can reach.
    const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
    return {at.x - half, at.y - half, 2 * half, 2 * half};
  }
};

TEST_P(ArcadePicture, MidThrowTheBallTheBasketItsNetAndTheClockRead) {
  sv::Screen::SetSize(kWidth, kHeight);
  hub::test::Picture picture;
  picture.Open(kWidth, kHeight);
  Play(GetParam());
  ThrowMiddleBall();
  // Long enough for the ball to be up in the air and short enough that it still counts as being
  // shot.
  t.StepSeconds(0.75f);
  sv::GameObject* flying = nullptr;
  for (const auto& ball : stage().balls) {
    if (ball->GetComponent<Arcade_BSKBall>()->IsShooting()) flying = ball.get();
  }
  ASSERT_NE(flying, nullptr);
  // The game's number is part of the file name, so the runs for the two games do not overwrite
  // each other's picture.
  picture.Shoot(t, "arcade_" + std::to_string(GetParam()) + "_mid_throw.png");
  // Taken through the basket's transform because the basket slides in one of the two games.
  const sv::Vector3 ring = stage().basket->TransformPoint(ArcadeCourt::kRing);
  EXPECT_GT(picture.Count(Around(flying->transform()->position(), 30), Orange), 900)
      << "the ball in the air";
  // The cords are thin, so 250 of the 6400 pixels in the square are enough.
  EXPECT_GT(picture.Count(Around(ring + sv::Vector3(0, -0.25f, 0), 40), White), 250)
      << "the net's cords under the ring";
  EXPECT_GT(picture.Count(Around(ring, 45), Orange), 250) << "the ring";
  EXPECT_GT(picture.Count(Around(ring + sv::Vector3(0, 0.45f, 0.6f), 60), White), 5000)
      << "the backboard";
  // The clock, score and target readouts along the top.
  EXPECT_GT(picture.Count({40, 950, 640, 120}, White), 3000);
}

// Gold needs a green above 180 and Orange one below 150, so no pixel counts as both.
bool Gold(sv::Color32 p) { return p.r > 220 && p.g > 180 && p.g < 230 && p.b < 100; }

TEST_F(ArcadeTest, TheStoreShowsItsPreviewBallAPageOfSixAndTheCoinBar) {
  sv::Screen::SetSize(kWidth, kHeight);
  // Set before the scene is loaded, so that the store is built from these balls.
  sv::Resources::SetRoot(authored);  // all twenty authored balls
  hub::test::Picture picture;
  picture.Open(kWidth, kHeight);
  t.LoadScene(std::string_view(ArcadeShell::kBallScene));
  t.StepSeconds(1);
  picture.Shoot(t, "arcade_store.png");
  auto* preview = sv::GameObject::Find("PreviewBall");
  ASSERT_NE(preview, nullptr);
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(preview->transform()->position());
  EXPECT_GT(picture.Count({at.x - 60, at.y - 60, 120, 120}, Orange), 5000) << "the preview ball";
  // Six price badges and the selection frame across the page, below the preview.
  EXPECT_GT(picture.Count({0, 230, kWidth, 520}, Gold), 20000);
  EXPECT_GT(picture.Count({420, 1200, 280, 80}, White), 300) << "the coin count";
}

// Draws a scene registered by name after `seconds` and names the picture.
void Draw(sv::test::TestApp& t, hub::test::Picture& picture, std::string_view scene,
          float seconds, const std::string& file) {
  // The size comes before the load so that the scene is laid out for the picture. The caller must
  // have registered the scene already.
  sv::Screen::SetSize(kWidth, kHeight);
  picture.Open(kWidth, kHeight);
  t.LoadScene(scene);
  t.StepSeconds(seconds);
  picture.Shoot(t, file);
}

TEST_F(ArcadeTest, TheSwipeShooterShowsItsBallBeforeTheHoop) {
  SwipeShooterScene::Register();
  hub::test::Picture picture;
  Draw(t, picture, SwipeShooterScene::kName, 0.5f, "swipe_shooter.png");
  auto* ball = sv::GameObject::Find("Ball");
  auto* ring = sv::GameObject::Find("Ring");
  ASSERT_TRUE(ball && ring);
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(ball->transform()->position());
  EXPECT_GT(picture.Count({at.x - 50, at.y - 50, 100, 100}, Orange), 300) << "the waiting ball";
  const sv::Vector3 hoop = sv::Camera::main()->WorldToScreenPoint(ring->transform()->position());
  // A larger y is higher on the screen, so the hoop has to lie at least 100 pixels above the ball.
  EXPECT_GT(hoop.y, at.y + 100) << "the hoop stands above the ball";
  EXPECT_GT(picture.Count({hoop.x - 150, hoop.y, 300, 150}, White), 5000) << "the board";
}

TEST_F(ArcadeTest, TheHoldToShootFigureRaisesTheBallWhileTheButtonIsHeld) {
  HoldToShootScene::Register();
  hub::test::Picture picture;
  Draw(t, picture, HoldToShootScene::kName, 3, "hold_to_shoot_rest.png");
  ASSERT_TRUE(Arcade_BSKShooter::shooter->currentBall) << "a ball waits";
  // The handler is called directly and the button is not let go, so the picture shows the figure
  // during the hold.
  Arcade_BSKUIButton::shootBtnDown();
  t.StepSeconds(0.2f);
  picture.Shoot(t, "hold_to_shoot_aim.png");
  // The point in the figure's hands is used, not the ball's own position, so a ball that was not
  // raised with the hands fails the count.
  const sv::Vector3 ball = sv::Camera::main()->WorldToScreenPoint(
      Arcade_BSKShooter::shooter->player->ballPoint->position());
  EXPECT_GT(picture.Count({ball.x - 50, ball.y - 50, 100, 100}, Orange), 2500)
      << "the ball in the figure's hands";
  // A narrower range than Orange, counted over the bottom 300 rows, where the button must fill
  // nearly a tenth of the strip.
  EXPECT_GT(picture.Count({0, 0, kWidth, 300}, [](sv::Color32 p) {
              return p.r > 200 && p.g > 80 && p.g < 140 && p.b < 60;
            }),
            20000)
      << "the shoot button";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArcadePicture,
                         ::testing::Values(ArcadeScene::kStaticGame, ArcadeScene::kMultipleGame),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
}  // namespace arcade::test
