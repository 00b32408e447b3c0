/*
 * Turns points on the grass into finger movements and reports how the attempt stands. Positions go
 * through the main camera and the scene's singletons, so Enter has to come before any kick or
 * query.
 */
#include "tests/sports/soccer/FreeKickFixture.h"

#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "sports/soccer/FreeKickScene.h"

namespace soccer::test {
namespace {

bool Shown(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }

sv::Vector2 OnScreen(const sv::Vector3& world) {
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
  return {at.x, at.y};
}

}  // namespace

FreeKickTest::FreeKickTest() {
  FreeKickScene::Register();
  sv::SceneManager::Register({kNextGame, "NextGame", [](sv::Scene&) {}});
}

FreeKickTest::~FreeKickTest() { hub::HandOffs::Unregister(FreeKickScene::kGame); }

void FreeKickTest::Enter(int level) {
  // Stored before the load, so that the scene starts on this level.
  sv::Prefs::SetInt(ShootAI::kLevelKey, level);
  ASSERT_TRUE(t.LoadScene(FreeKickScene::kGame));
  t.Step(5);
}

sv::Vector3 FreeKickTest::Bottle(int index) const {
  const auto& level = manager().Levels[manager().levelCount];
  const sv::Vector3 at = level->transform()->GetChild(index)->position();
  // The height is dropped, so a bottle on a stand gives the grass below it.
  return {at.x, 0, at.z};
}

sv::Vector2 FreeKickTest::KickHeld(const sv::Vector3& ground) {
  const sv::Vector3 ball = kicker().transform()->position();
  const sv::Vector2 from = OnScreen({ball.x, 0, ball.z});
  const sv::Vector2 way = (OnScreen(ground) - from).normalized();
  t.Press(from);
  t.Step();
  // Ten pixels beyond the shortest swipe that counts. The length is the same for near and far
  // targets; only the direction carries the aim.
  const sv::Vector2 finger = from + way * (kicker().minDistance + 10);
  t.Drag(finger);
  t.Step();
  return finger;
}

void FreeKickTest::KickToward(const sv::Vector3& ground) {
  t.Release(KickHeld(ground));
  t.Step();
}

bool FreeKickTest::UntilNextTurn(float maxSeconds) {
  // True at once when no ball is in flight, so kick first. The fail panel is the other way out,
  // for an attempt that has ended.
  return t.StepUntil([&] { return !kicker()._isShoot || FailShown(); }, maxSeconds);
}

bool FreeKickTest::WinShown() { return Shown(hub::MainCanvasScript::instance->LevelComplete); }
bool FreeKickTest::FailShown() { return Shown(hub::MainCanvasScript::instance->LevelFailed); }

int FreeKickTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace soccer::test
