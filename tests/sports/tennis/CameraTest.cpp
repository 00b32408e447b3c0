/*
 * Checks that passing changes to the court camera, a look at another target or a zoom, are undone
 * afterwards, even when two looks overlap.
 */
#include "platform/core/Transform.h"
#include "sports/tennis/CameraMovement.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

TEST_F(CourtTest, ALookAwayStartedDuringAnotherStillReturnsToThePlayer) {
  Enter();
  CameraMovement& camera = *manager().cameraMovement;
  const float smoothness = camera.smoothness;
  sv::Transform* score = manager().scoreCamTarget.get();
  camera.SwitchTargetTemp(score, 1.5f, 0.5f);
  t.StepSeconds(0.5f);
  camera.SwitchTargetTemp(score, 1.5f, 0.5f);
  // At 1.7 s the first look's 1.5 s have run out, but the second began at 0.5 s and lasts until 2
  // s.
  t.StepSeconds(1.2f);
  EXPECT_EQ(camera.camTarget.get(), score) << "the later look is still running";
  t.StepSeconds(0.5f);
  EXPECT_EQ(camera.camTarget.get(), player().transform());
  // The target returns first; the smoothness is still the look's own here and is restored by 3.3
  // s.
  EXPECT_EQ(camera.smoothness, 0.5f);
  t.StepSeconds(1.1f);
  EXPECT_EQ(camera.smoothness, smoothness);
}

TEST_F(CourtTest, AZoomInAndOutRestoresTheHeight) {
  Enter();
  CameraMovement& camera = *manager().cameraMovement;
  const float height = camera.height;
  camera.Zoom(true);
  EXPECT_LT(camera.height, height);
  camera.Zoom(false);
  EXPECT_NEAR(camera.height, height, 1e-5f);
}

}  // namespace
}  // namespace tennis::test
