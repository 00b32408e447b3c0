#include <gtest/gtest.h>

#include "baseball/foundation/root/QualityManager.h"
#include "baseball/play/HitChallenge.h"
#include "baseball/play/HitChallengeScene.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui2d/UILabel.h"
#include "tests/platform/render/Offscreen.h"

namespace baseball {
namespace {

// The challenge drawn offscreen: a hit in flight under the distance meter, then the win panel
// with the celebration set off before the camera. The pictures land in the build folder for a
// person to look at.
TEST(ChallengeScreenshot, HitInFlightAndTheWin) {
  QualityManager::ForceQuality(Quality::High);
  sv::test::Offscreen view{960, 540};
  ASSERT_TRUE(view.window);
  sv::Screen::SetSize(960, 540);
  HitChallengeScene::Register();
  ASSERT_TRUE(view.app.LoadScene(HitChallengeScene::kBuildIndex));
  view.app.Step();
  HitChallenge& game = *HitChallenge::instance;
  const int before = game.challengeBall;
  ASSERT_TRUE(view.app.StepUntil([&] { return game.challengeBall < before; }, 8));
  view.app.Step(35);
  view.app.Tap({480, 200});
  ASSERT_TRUE(
      view.app.StepUntil([&] { return game.state == HitChallenge::ChallengeState::hitInAir; }, 1));
  view.app.StepSeconds(0.5f);
  EXPECT_TRUE(game.DisMeter->activeSelf());
  EXPECT_NE(game.DistanceBall->text(), "0 m");
  EXPECT_TRUE(view.window->Screenshot("baseball_challenge_hit_in_flight.png"));

  ASSERT_TRUE(
      view.app.StepUntil([&] { return game.state == HitChallenge::ChallengeState::throwball; }, 8));
  game.hitScore = game.TargetScore;
  game.CheckGameOver();
  view.app.StepSeconds(0.2f);
  ASSERT_TRUE(hub::MainCanvasScript::instance->LevelComplete->activeSelf());
  EXPECT_TRUE(view.window->Screenshot("baseball_challenge_win.png"));
  // The celebration bursts before the camera.
  auto* party = game.particlework->GetComponent<sv::ParticleSystem>();
  ASSERT_TRUE(party);
  EXPECT_GT(party->particleCount(), 0);
  const sv::Vector3 ahead =
      game.particlework->transform()->position() - game.camera->transform()->position();
  EXPECT_GT(sv::Vector3::Dot(ahead, game.camera->transform()->forward()), 0);
  QualityManager::Reset();
}

}  // namespace
}  // namespace baseball
