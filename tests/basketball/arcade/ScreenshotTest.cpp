#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

bool Orange(sv::Color32 p) { return p.r > 170 && p.g > 50 && p.g < 150 && p.b < 80; }
bool White(sv::Color32 p) { return p.r > 215 && p.g > 215 && p.b > 215; }

class ArcadePicture : public ArcadeTest, public ::testing::WithParamInterface<int> {
 protected:
  // A square of `half` pixels each way round where `world` shows.
  sv::Rect Around(const sv::Vector3& world, float half) const {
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
  t.StepSeconds(0.75f);
  sv::GameObject* flying = nullptr;
  for (const auto& ball : stage().balls) {
    if (ball->GetComponent<Arcade_BSKBall>()->IsShooting()) flying = ball.get();
  }
  ASSERT_NE(flying, nullptr);
  picture.Shoot(t, "arcade_" + std::to_string(GetParam()) + "_mid_throw.png");
  const sv::Vector3 ring = stage().basket->TransformPoint(ArcadeCourt::kRing);
  EXPECT_GT(picture.Count(Around(flying->transform()->position(), 30), Orange), 900)
      << "the ball in the air";
  EXPECT_GT(picture.Count(Around(ring + sv::Vector3(0, -0.25f, 0), 40), White), 250)
      << "the net's cords under the ring";
  EXPECT_GT(picture.Count(Around(ring, 45), Orange), 250) << "the ring";
  EXPECT_GT(picture.Count(Around(ring + sv::Vector3(0, 0.45f, 0.6f), 60), White), 5000)
      << "the backboard";
  // The clock, score and target readouts along the top.
  EXPECT_GT(picture.Count({40, 950, 640, 120}, White), 3000);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArcadePicture,
                         ::testing::Values(ArcadeScene::kStaticGame, ArcadeScene::kMultipleGame),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
}  // namespace arcade::test
