/*
 * Loads the bowling lane in a test app and plays it as a finger would. Enter has to come first,
 * since the other helpers reach the ball and pins through the lane's instance; a throw helper then
 * slides or flicks, and UntilCounted runs frames until the lane has counted it.
 */
#include "tests/sports/bowling/LaneFixture.h"

#include "hub/HandOffs.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "sports/bowling/BowlingLaneScene.h"

namespace bowling::test {

LaneTest::LaneTest(uint32_t seed) : t(seed) {
  BowlingLaneScene::Register();
  sv::SceneManager::Register({kNextGame, "NextGame", [](sv::Scene&) {}});
}

LaneTest::~LaneTest() { hub::HandOffs::Unregister(BowlingLaneScene::kGame); }

void LaneTest::Enter() {
  t.LoadScene(BowlingLaneScene::kGame);
  // A failed ASSERT leaves only this function; the calling test carries on.
  ASSERT_TRUE(t.StepUntil(
      [&] { return lane().gameStatus == BowlingGameController::GAME_STATUS_PREPARE; }, 3))
      << "the opening words end";
}

sv::Rigidbody& LaneTest::ball() const {
  return *lane().ballObject->GetComponent<sv::Rigidbody>();
}

sv::Rigidbody& LaneTest::pin(int index) const {
  return *lane().battles[index]->GetComponent<sv::Rigidbody>();
}

sv::Vector2 LaneTest::BallOnScreen() const {
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(ball().position());
  return {at.x, at.y};
}

void LaneTest::Flick(sv::Vector2 from, sv::Vector2 to, float seconds) {
  t.Swipe(from, to, seconds);
  t.Step();
}

void LaneTest::FullPower() {
  const sv::Vector2 from = BallOnScreen();
  // 300 px in 80 ms is 3.75 px/ms, well over the 2.4 px/ms at which the force stops growing.
  Flick(from, from + sv::Vector2{0, 300}, 0.08f);
}

void LaneTest::PocketThrow() {
  t.Press({260, 100});
  t.Release({260, 100});
  FullPower();
}

void LaneTest::SlideToEdge() {
  t.Press({5, 100});
  t.Release({5, 100});
}

void LaneTest::EdgeThrow() {
  SlideToEdge();
  const sv::Vector2 from = BallOnScreen();
  Flick(from, from + sv::Vector2{0, 300}, 0.1f);
}

void LaneTest::GutterThrow() {
  SlideToEdge();
  const sv::Vector2 from = BallOnScreen();
  // 120 px sideways in 100 ms exceeds the 1 px/ms limit, so the outward push is the strongest a
  // straight flick gives.
  Flick(from, from + sv::Vector2{-120, 300}, 0.1f);
}

// Counting a throw changes shotno. A timeout is not reported as a failure, so callers check the
// outcome themselves.
float LaneTest::UntilCounted(float maxSeconds) {
  const int before = lane().shotno;
  float seconds = 0;
  while (lane().shotno == before && seconds < maxSeconds) {
    t.Step();
    seconds += t.frameTime;
  }
  return seconds;
}

int LaneTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace bowling::test
