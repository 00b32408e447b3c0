/*
 * Checks that a shake is an offset laid over the camera's pose: limited in size while it runs, and
 * gone without a trace once it ends. The tests step frames and compare the camera with the pose it
 * would have without a shake, first for a still camera and then for one moved every frame.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/CameraShaker.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// Game code that puts the camera somewhere new every frame, before the shake lays over it.
struct Dolly : Component {
  static constexpr std::string_view kClassName = "Dolly";
  float x = 0;
  void LateUpdate() override {
    // Writes an absolute position, so an offset left in the transform by the last frame is
    // overwritten and does not build up.
    x += 0.1f;
    transform()->SetLocalPosition({x, 1, -10});
  }
};

}  // namespace

TEST(CameraShaker, ShakesAboutThePoseAndComesBackToItExactly) {
  TestApp t;
  CameraShaker* shaker = nullptr;
  t.LoadScene("shake", [&](Scene&) {
    auto* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0, 1, -10});
    shaker = camera->AddComponent<CameraShaker>();
  });
  EXPECT_EQ(CameraShaker::instance(), shaker);
  Transform* camera = shaker->transform();
  shaker->ShakeOnce(3, 7, 0, 0.8f);
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    t.Step();
    const Vector3 offset = camera->localPosition() - Vector3(0, 1, -10);
    largest = std::max(largest, offset.magnitude());
    // Each axis stays within 3 * 0.15 = 0.45, so the diagonal is at most 0.45 * sqrt(3), about
    // 0.78.
    EXPECT_LE(offset.magnitude(), 3 * 0.15f * std::sqrt(3.0f) + 1e-4f);
  }
  // Guards against a shaker that passes the upper limit by not moving at all.
  EXPECT_GT(largest, 0.05f);
  EXPECT_EQ(shaker->activeShakes(), 1);
  // The 30 frames took 0.5 s, so this reaches 0.9 s, past the shake's 0.8 s.
  t.StepSeconds(0.4f);
  EXPECT_EQ(shaker->activeShakes(), 0);
  EXPECT_EQ(camera->localPosition(), Vector3(0, 1, -10));
  EXPECT_EQ(camera->localRotation(), Quaternion::identity());
}

TEST(CameraShaker, ACameraMovedEveryFrameShakesAboutWhereItIsPut) {
  TestApp t;
  CameraShaker* shaker = nullptr;
  Dolly* dolly = nullptr;
  t.LoadScene("shake", [&](Scene&) {
    auto* camera = GameObject::Create("Main Camera");
    dolly = camera->AddComponent<Dolly>();
    shaker = camera->AddComponent<CameraShaker>();
  });
  shaker->ShakeOnce(1, 4, 0.2f, 0.3f);
  t.Step(10);
  // After Dolly's last write its `x` is the unshaken pose, so the difference is the shake alone.
  const Vector3 offset = shaker->transform()->localPosition() - Vector3(dolly->x, 1, -10);
  EXPECT_EQ(offset, shaker->positionOffset());
  EXPECT_GT(offset.magnitude(), 0);
  t.StepSeconds(0.5f);
  EXPECT_EQ(shaker->transform()->localPosition(), Vector3(dolly->x, 1, -10));
}
