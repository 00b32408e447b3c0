/*
 * Turns swipes given in world units and seconds into presses, drags and releases on the screen.
 * The pixel size of a swipe is worked out from the camera and the ball's present place, so Enter()
 * must have loaded the scene before a swipe or a reading of the ball or level.
 */
#include "tests/hub/fingerspin/SpinFixture.h"

#include <cmath>

#include "hub/HandOffs.h"
#include "hub/fingerspin/FingerSpinScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"

namespace hub::test {

SpinTest::SpinTest() {
  t.frameTime = 1.0f / static_cast<float>(GetParam());
  FingerSpinScene::Register();
  sv::SceneManager::Register({kNextGame, "NextGame", [](sv::Scene&) {}});
}

SpinTest::~SpinTest() { HandOffs::Unregister(FingerSpinScene::kGame); }

void SpinTest::Enter() {
  t.LoadScene(FingerSpinScene::kGame);
  t.Step();
}

float SpinTest::gauge() const { return level().SpeedSlide->value(); }

void SpinTest::Swipe(float length, float seconds, int direction) {
  const sv::Vector2 centre = BallOnScreen();
  const sv::Vector2 half{direction * length * PixelsPerUnit() / 2, 0};
  // 0.2 s at 60 frames a second is 12: the press, 11 drags, then the release. Rounding keeps a
  // float quotient just under 12 from losing a frame.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / t.frameTime)));
  t.Press(centre - half);
  for (int i = 1; i < frames; ++i) {
    t.Drag(sv::Vector2::Lerp(centre - half, centre + half, float(i) / frames));
  }
  t.Release(centre + half);
}

void SpinTest::GoodSwipe() {
  Swipe(kGoodLength, kGoodSeconds);
  t.StepSeconds(kBetweenSwipes);
}

void SpinTest::SwipeFromBeside() {
  const sv::Vector2 centre = BallOnScreen();
  // 3 units in 0.2 s is 15 a second, well over the 1 that spins the ball, so its start is what
  // stops this swipe from counting.
  const sv::Vector2 half{1.5f * PixelsPerUnit(), 0};
  t.Swipe(centre - half, centre + half, kGoodSeconds);
}

float SpinTest::tilt() const {
  const float z = ball().Parent->transform()->localEulerAngles().z;
  // Readings above 180 are leans the other way: 322 becomes -38, so tests can compare the size of
  // a lean.
  return z > 180 ? z - 360 : z;
}

int SpinTest::Pulses(sv::HapticPulse pulse) const {
  sv::Haptics* haptics = sv::Haptics::manager();
  // -1 sets a missing manager apart from a pulse that was never played.
  return haptics ? haptics->count(pulse) : -1;
}

sv::Vector2 SpinTest::BallOnScreen() const {
  const sv::Vector3 screen = sv::Camera::main()->WorldToScreenPoint(ball().transform()->position());
  return {screen.x, screen.y};
}

// Screen pixels to a world unit at the depth the ball measures swipes at.
float SpinTest::PixelsPerUnit() const {
  const sv::Camera& camera = *sv::Camera::main();
  const sv::Vector2 centre = BallOnScreen();
  const float depth = ball().transform()->position().z - camera.transform()->position().z;
  const sv::Vector3 a = camera.ScreenToWorldPoint({centre.x, centre.y, depth});
  const sv::Vector3 b = camera.ScreenToWorldPoint({centre.x + 100, centre.y, depth});
  // If 100 pixels span 2 units at that depth, the answer is 50.
  return 100 / sv::Vector3::Distance(a, b);
}

}  // namespace hub::test
