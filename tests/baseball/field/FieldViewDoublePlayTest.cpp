#include <gtest/gtest.h>

#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldViewScene.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

// The scene "FieldView"'s double play, called as an input script calls it at any moment of the
// scene's pitch loop, the pitcher's windup included: the play runs to its second out at first,
// and the follow camera ends in the park, in front of the wall behind home plate, with the play
// in view.
TEST(FieldViewDoublePlay, EndsAtFirstWithTheCameraInTheParkWheneverItStarts) {
  for (const float start : {0.5f, 3.0f, 5.5f, 6.0f}) {
    QualityManager::ForceQuality(Quality::Low);
    sv::Time::SetTimeScale(1);
    sv::test::TestApp app;
    FieldViewScene::Register();
    ASSERT_TRUE(app.LoadScene(std::string_view(FieldViewScene::kBatting)));
    app.StepSeconds(start);
    ASSERT_TRUE(app.Call("FieldViewPlays.PlayDoublePlay"));
    EXPECT_TRUE(app.StepUntil(
        [] { return sv::Debug::Contains("FieldViewPlays: play over at base 1, 2 outs"); }, 12))
        << "started at " << start << " s";
    const sv::Vector3 eye = CameraManagerBaseBall::instance->transform()->position();
    // First base lies along +x: the camera ends on the first-base side of home plate, not back
    // behind it.
    EXPECT_GT(eye.x, 0) << "started at " << start << " s";
    EXPECT_GT(eye.x + eye.z, 0) << "started at " << start << " s";
    QualityManager::Reset();
  }
}

}  // namespace
}  // namespace baseball
