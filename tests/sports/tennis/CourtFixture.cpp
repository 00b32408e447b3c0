/*
 * Drives the tennis court for the tests by registering and loading its scene and turning swipes,
 * waits and thrown balls into steps of the test app. Enter comes before helpers such as Throw,
 * which reach the game through the loaded court's manager.
 */
#include "tests/sports/tennis/CourtFixture.h"

#include "hub/HandOffs.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/TennisCourtScene.h"

namespace tennis::test {

CourtTest::CourtTest(uint32_t seed) : t(seed) {
  TennisCourtScene::Register();
  sv::SceneManager::Register({kNextGame, "NextGame", [](sv::Scene&) {}});
}

CourtTest::~CourtTest() { hub::HandOffs::Unregister(TennisCourtScene::kGame); }

void CourtTest::Enter(int pointsToWin) {
  if (pointsToWin > 0) sv::Prefs::SetInt(TennisGameManager::kPointsToWinKey, pointsToWin);
  // A failed assertion leaves only Enter; the calling test carries on after it.
  ASSERT_TRUE(t.LoadScene(TennisCourtScene::kGame));
  t.Step(2);
}

void CourtTest::SwipeUp(float sideways) {
  t.Swipe({270, 300}, {270 + sideways, 420}, 0.1f);
  t.Step();
}

void CourtTest::ServeAfter(float barSeconds, float sideways) {
  t.StepSeconds(barSeconds);
  SwipeUp(sideways);
}

bool CourtTest::UntilNextServe(float maxSeconds) {
  return t.StepUntil([&] { return !manager().resetting; }, maxSeconds);
}

TennisBall& CourtTest::Throw(const sv::Vector3& at, const sv::Vector3& velocity, bool playerHit) {
  // The position goes in before Serve makes the ball there. The hitter and velocity come after it,
  // because they are set on the ball that Serve has just made.
  manager().spawnPos->SetPosition(at);
  manager().Serve();
  TennisBall& thrown = *ball();
  thrown.playerHit = playerHit;
  thrown.Launch(velocity);
  return thrown;
}

bool CourtTest::Shown(const char* name) const {
  const sv::GameObject* object = sv::GameObject::Find(name);
  return object && object->activeInHierarchy();
}

int CourtTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace tennis::test
