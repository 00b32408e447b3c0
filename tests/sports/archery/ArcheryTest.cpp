#include <gtest/gtest.h>

#include <string>

#include "hub/ChainProgress.h"
#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/Material.h"
#include "sports/archery/ArcheryScene.h"
#include "sports/archery/ArrowProjectile.h"
#include "sports/archery/CustomTerrainScriptAtsV2.h"
#include "sports/archery/ScoresManager.h"
#include "sports/archery/arrowScript.h"
#include "sports/archery/shooot.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace archery::test {
namespace {

using sv::Vector2;

bool Shown(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }
bool WinShown() { return Shown(hub::MainCanvasScript::instance->LevelComplete); }
bool FailShown() { return Shown(hub::MainCanvasScript::instance->LevelFailed); }

// The range at build index 11 on the layout stored under "Archer", with an empty game 12.
class ArcheryTest : public ::testing::Test {
 protected:
  ArcheryTest() {
    ArcheryScene::Register();
    sv::SceneManager::Register({ArcheryScene::kGame + 1, "NextGame", [](sv::Scene&) {}});
  }
  ~ArcheryTest() override { hub::HandOffs::Unregister(ArcheryScene::kGame); }

  void Enter(int layout) {
    sv::Prefs::SetInt(ScoresManager::kLayoutKey, layout);
    t.LoadScene(ArcheryScene::kGame);
    t.Step();
  }
  static shooot& bow() { return *sv::GameObject::Find("GameManager")->GetComponent<shooot>(); }
  static sv::GameObject* Arrow() { return sv::GameObject::Find("Arrow"); }
  // Holds the screen for `seconds`, moving the finger by `aim` pixels, and lets go.
  void Shoot(float seconds, Vector2 aim = {0, 6}) {
    const Vector2 at{270, 480};
    t.Press(at);
    t.Step();
    t.Drag(at + aim);
    t.StepSeconds(seconds - 1 / 60.0f);
    t.Release(at + aim);
    t.Step();
  }

  sv::test::TestApp t;
};

TEST_F(ArcheryTest, AShortHoldShootsNothingAndALongerOneShootsOneArrow) {
  Enter(0);
  Shoot(0.2f);
  EXPECT_FALSE(Arrow());
  EXPECT_FALSE(bow().isShooting);
  Shoot(0.4f);
  EXPECT_TRUE(Arrow());
  EXPECT_TRUE(bow().isShooting);
  EXPECT_EQ(bow().fovAkt, bow().fovMax) << "the zoom is let go with the arrow";
}

// A hold must last longer than 0.3 s: one of exactly 18 frames (0.3 s) shoots nothing, one
// frame more shoots.
TEST_F(ArcheryTest, AHoldOfExactlyTheShortestDrawShootsNothing) {
  Enter(0);
  const Vector2 at{270, 480};
  for (int frames : {18, 19}) {
    t.Press(at);  // the frame the draw starts in
    t.Step(frames - 1);
    t.Release(at);  // the frame it is let go in, `frames` frames later
    t.Step();
    EXPECT_EQ(Arrow() != nullptr, frames == 19) << frames << " frames";
  }
}

// The arrow on the string leaves it with the shot and a fresh one is nocked once the bow's
// release clip has run; a hold too short to shoot leaves it on the string.
TEST_F(ArcheryTest, TheNockedArrowLeavesTheStringWithTheShotAndComesBack) {
  Enter(0);
  sv::GameObject* nocked = nullptr;
  for (int i = 0; i < 3 && !nocked; ++i) {
    sv::GameObject* model = sv::GameObject::Find("Bow" + std::to_string(i));
    if (model) nocked = model->transform()->Find("Projectile")->gameObject();
  }
  ASSERT_NE(nocked, nullptr) << "the held bow has an arrow on its string";
  EXPECT_TRUE(nocked->activeSelf());
  Shoot(0.2f);
  EXPECT_TRUE(nocked->activeSelf()) << "no shot, the arrow stays";
  Shoot(0.4f);
  EXPECT_FALSE(nocked->activeSelf()) << "the arrow is off the string as it flies";
  t.StepSeconds(ArrowProjectile::kNockDelay + 0.1f);
  EXPECT_TRUE(nocked->activeSelf()) << "the next arrow is nocked";
}

// The range's terrain hands its size and tilings to every material, and a bump map only when set.
TEST_F(ArcheryTest, TheTerrainPublishesItsShadingValuesToEveryMaterial) {
  sv::Material::SetGlobalTexture("_BumpMap1", nullptr);
  Enter(0);
  sv::GameObject& ground = *sv::GameObject::Find("Terrain");
  auto& terrain = *ground.GetComponent<CustomTerrainScriptAtsV2>();
  EXPECT_FLOAT_EQ(terrain.terrainSizeX, 60);
  EXPECT_FLOAT_EQ(terrain.terrainSizeZ, 30);
  const sv::Material reader;
  EXPECT_FLOAT_EQ(reader.GetFloat("_TerrainX"), 60);
  EXPECT_FLOAT_EQ(reader.GetFloat("_TerrainZ"), 30);

  auto& more = *ground.AddComponent<CustomTerrainScriptAtsV2>();
  more.Bump0 = sv::GeneratedTextures::Solid({128, 128, 255, 255});
  more.Tile2 = 8;
  t.Step();
  EXPECT_EQ(reader.GetTexture("_BumpMap0"), more.Bump0);
  EXPECT_EQ(reader.GetTexture("_BumpMap1"), nullptr) << "an unset bump map publishes nothing";
  EXPECT_FLOAT_EQ(reader.GetFloat("_Tile2"), 8);
}

TEST_F(ArcheryTest, AnArrowInTheBoardWinsWithCoinsAndHandsOver) {
  Enter(0);
  EXPECT_EQ(shooot::TragetNo, 1);
  Shoot(0.5f);
  ASSERT_TRUE(t.StepUntil([] { return ScoresManager::isCompleted; }, 3));
  EXPECT_EQ(shooot::AvlblMoves, 3);
  EXPECT_EQ(sv::Prefs::GetInt(ScoresManager::kCoinsKey), 40) << "3 arrows left x 10 + 10";
  EXPECT_FALSE(WinShown());
  t.StepSeconds(0.6f);
  EXPECT_TRUE(WinShown());
  EXPECT_EQ(sv::Prefs::GetInt(ScoresManager::kLayoutKey), 1);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(sv::SceneManager::GetActiveScene().buildIndex(), ArcheryScene::kGame + 1);
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelName), ArcheryScene::kGame + 1);
}

// Coins stored at the limit stay there after a win: they never turn negative.
TEST_F(ArcheryTest, CoinsAtTheLimitStayThereAfterAWin) {
  sv::Prefs::SetInt(ScoresManager::kCoinsKey, 2147483647);
  Enter(0);
  Shoot(0.5f);
  ASSERT_TRUE(t.StepUntil([] { return ScoresManager::isCompleted; }, 3));
  EXPECT_EQ(sv::Prefs::GetInt(ScoresManager::kCoinsKey), 2147483647);
}

TEST_F(ArcheryTest, AnArrowIntoAPersonFailsWithArrowsAndTargetsLeft) {
  Enter(3);
  Shoot(0.5f);
  ASSERT_TRUE(t.StepUntil([] { return ScoresManager::isFailed; }, 3));
  EXPECT_TRUE(ScoresManager::isHumanHit);
  EXPECT_EQ(shooot::AvlblMoves, 3);
  EXPECT_EQ(shooot::hittedTargets, 0);
  t.StepSeconds(0.6f);
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(WinShown());
}

TEST_F(ArcheryTest, AnArrowLostInTheSkyIsChargedAndFreesTheBow) {
  Enter(0);
  Shoot(0.5f, {400, 200});
  ASSERT_TRUE(Arrow());
  t.StepSeconds(arrowScript::kFlightSeconds + 0.2f);
  EXPECT_FALSE(Arrow());
  EXPECT_EQ(shooot::AvlblMoves, 3);
  EXPECT_FALSE(bow().isShooting) << "the bow is free again";
  EXPECT_FALSE(ScoresManager::isGameOver);
}

// The result test: the last arrow on the last target wins (win before fail), and a win on the
// last layout wraps "Archer" to the first.
TEST_F(ArcheryTest, TheLastArrowOnTheLastTargetWinsAndTheLastLayoutWraps) {
  Enter(4);
  shooot::AvlblMoves = 0;
  shooot::hittedTargets = shooot::TragetNo;
  t.Step();
  EXPECT_TRUE(ScoresManager::isCompleted);
  EXPECT_FALSE(ScoresManager::isFailed);
  EXPECT_EQ(ScoresManager::instance->wonCoins, 10);
  t.StepSeconds(0.6f);
  EXPECT_EQ(sv::Prefs::GetInt(ScoresManager::kLayoutKey), 0);
}

TEST_F(ArcheryTest, PauseHoldsTheResultUntilResume) {
  Enter(0);
  ScoresManager::instance->onPausedClick();
  shooot::hittedTargets = shooot::TragetNo;
  t.Step();
  EXPECT_FALSE(ScoresManager::isCompleted);
  ScoresManager::instance->onResumeClick();
  t.Step();
  EXPECT_TRUE(ScoresManager::isCompleted);
  ScoresManager::instance->onPausedClick();
  EXPECT_FALSE(ScoresManager::isPaused) << "no pause once decided";
}

}  // namespace
}  // namespace archery::test
