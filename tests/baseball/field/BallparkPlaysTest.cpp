/*
 * Runs the whole ballpark scene and follows its plays by stepping until a flag on the PlayBoard or
 * a state of a player changes. One test checks the steal of second and the caught fly ball by
 * their state; the other draws the same plays in a window and counts pixels of the expected
 * colours where the players should be. The waits have to come in the order of the plays, since
 * each goes on from where the last one stopped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "baseball/field/Ball.h"
#include "baseball/field/BallparkPlays.h"
#include "baseball/field/BallparkScene.h"
#include "baseball/field/Batter.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "baseball/field/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color32.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

namespace baseball::test {
namespace {

using P = FieldingManager::DefensePosition;

class BallparkPlaysTest : public ::testing::Test {
 protected:
  // Called by the tests and not from SetUp, because the picture test has to open its window before
  // the scene is loaded.
  void Enter() {
    BallparkScene::Register();
    ASSERT_TRUE(app.LoadScene(BallparkScene::kName));
    plays = sv::GameObject::Find("Plays")->GetComponent<BallparkPlays>();
  }
  // The position's enum value is the index into `fielders`, so the two have to keep the same
  // order.
  Player& Fielder(P p) const { return *plays->fielders[static_cast<int>(p)]; }

  // Pixels of a frame within `radius` of a world point's place on screen that pass `match`.
  static int Near(const std::vector<sv::Color32>& pixels, int width, const sv::Vector3& world,
                  int radius, const std::function<bool(sv::Color32)>& match) {
    // The point's y is used directly as a row of `pixels`, so both must count rows from the same
    // edge of the screen.
    const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
    int found = 0;
    for (int y = static_cast<int>(at.y) - radius; y < at.y + radius; ++y) {
      for (int x = static_cast<int>(at.x) - radius; x < at.x + radius; ++x) {
        // Places off the screen are skipped. Without the check on x, column 960 of a frame 960
        // wide would be read as the first pixel of the next row. The height is not passed in, so
        // the buffer's size limits y.
        if (x < 0 || y < 0 || x >= width || y * width + x >= static_cast<int>(pixels.size())) continue;
        found += match(pixels[static_cast<size_t>(y) * width + x]) ? 1 : 0;
      }
    }
    return found;
  }

  sv::test::TestApp app;
  BallparkPlays* plays = nullptr;
};

bool Navy(sv::Color32 p) { return p.b > 90 && p.r < 60 && p.g < 80; }
// Serves for the ball as well as for the fielders, since both are pale.
bool Kit(sv::Color32 p) { return p.r > 180 && p.g > 180 && p.b > 170; }

TEST_F(BallparkPlaysTest, TheStealIsThrownToTheBagAndTheFlyBallCaughtAndRunOut) {
  Enter();
  Runner& runner = *plays->runner;
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bFielderTouchingBaseWithBall; }, 8));
  EXPECT_EQ(PlayBoard::iBaseTouchedByFielder, 2);
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, static_cast<int>(P::Shortstop));
  EXPECT_TRUE(runner.slideStarted);
  // The runner is still finishing his slide when the bag is touched, so his place is read only
  // once his tasks are done.
  ASSERT_TRUE(app.StepUntil([&] { return runner.IsRunningOver() && runner.statesQueue.empty(); }, 3));
  EXPECT_EQ(runner.lastBaseTouched, 2);
  EXPECT_LT((Player::OnGround(runner.GetCurrentLocation()) - FieldingManager::RunnerBasePositions[2]).magnitude(), 0.01f);

  // This wait relies on the flag being down after the steal; were it still up, the wait would end
  // at once, before the centre fielder has the ball.
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bBallFieldedOrCaught; }, 15));
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, static_cast<int>(P::CenterField));
  EXPECT_EQ(plays->ball->Owner(), &Fielder(P::CenterField));
  Batter& batter = *plays->batter;
  ASSERT_TRUE(app.StepUntil([&] { return batter.IsRunningOver() && batter.statesQueue.empty(); }, 20));
  EXPECT_EQ(batter.batModel->transform()->parent(), nullptr);  // dropped when he set off
  // The catch does not stop the batter: he runs on to first and is marked there.
  EXPECT_TRUE(FieldingManager::currentManOnBase[1]);
}

// Drawn offscreen by the real renderer: the runner sliding into second under the shortstop,
// and the centre fielder with the fly ball in his hands; the pictures land in the build folder.
TEST_F(BallparkPlaysTest, PicturesOfTheSlideAndTheCatch) {
  std::string error;
  auto window = sv::Window::Open({"ballpark", 960, 540, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  Enter();
  Runner& runner = *plays->runner;
  ASSERT_TRUE(app.StepUntil([&] { return runner.slideStarted; }, 8));
  app.Step(8);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "ballpark_slide.png").string()));
  auto pixels = window->ReadPixels();
  // A radius of 30 searches about 60 by 60 pixels, 3600 in all, and more than 60 must be navy. The
  // 960 has to match the window's width.
  EXPECT_GT(Near(pixels, 960, runner.GetCurrentLocation() + sv::Vector3(0, 0.4f, 0), 30, Navy), 60)
      << "the runner on the ground";
  const sv::Vector3 shortstop = Fielder(P::Shortstop).GetCurrentLocation();
  EXPECT_GT(Near(pixels, 960, shortstop + sv::Vector3(0, 1, 0), 25, Kit), 60) << "the shortstop";

  Player& cf = Fielder(P::CenterField);
  ASSERT_TRUE(app.StepUntil([&] { return cf.HasBall(); }, 15));
  app.Step(2);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "ballpark_catch.png").string()));
  pixels = window->ReadPixels();
  EXPECT_GT(Near(pixels, 960, cf.GetCurrentLocation() + sv::Vector3(0, 1, 0), 40, Kit), 150)
      << "the centre fielder";
  EXPECT_GT(Near(pixels, 960, plays->ball->transform()->position(), 8, Kit), 10) << "the ball in hand";
}

}  // namespace
}  // namespace baseball::test
