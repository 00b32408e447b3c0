#include <gtest/gtest.h>

#include <algorithm>

#include "baseball/field/Ballpark.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/play/MatchScene.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "tests/baseball/play/FixedRandom.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

// The opening of the scene "main", both of its branches (the camera's clip, its tweens): the
// camera sweeps over the field, to and fro, from inside the park, never out behind the stands.
TEST(OpeningView, BothOpeningsSweepOverTheFieldFromInsideThePark) {
  for (const float draw : {0.2f, 0.7f}) {
    QualityManager::ForceQuality(Quality::Low);
    GameManager::Install();
    sv::Time::SetTimeScale(1);
    sv::test::TestApp app;
    BackKeyManager::Init();
    BackKeyManager::Instance()->PopAllFromStack();
    app.LoadScene(MatchScene::kName, &MatchScene::Build);
    app.Step(2);
    CameraManagerBaseBall& camera = *CameraManagerBaseBall::instance;
    FixedRandom random(draw);
    camera.links.random = &random;
    camera.EndStart();
    camera.ShowStart();
    const sv::Vector3 from = camera.transform()->position();
    float outside = 0, travel = 0;
    app.StepUntil([&] {
      const sv::Vector3 eye = camera.transform()->position();
      outside = std::max(outside, (Ballpark::KeepInside(eye, 0) - eye).magnitude());
      travel = std::max(travel, (eye - from).magnitude());
      return false;
    }, 16);
    EXPECT_EQ(outside, 0) << "draw " << draw;
    EXPECT_GT(travel, 15) << "draw " << draw << ": the view stands still";
    camera.links.random = nullptr;
    QualityManager::Reset();
  }
}

}  // namespace
}  // namespace baseball::testing
