/*
 * Checks how two demo drivers, one built around the computer's shots and one around the player
 * keeping goal, set up a soccer turn and time the computer's kick. Each test builds its scene
 * through Enter, starts further turns with NewTurn and reads the outcome from shared objects
 * behind static pointers such as ShootAI::shareAI, so Enter has to come first. Kick times are
 * tested as windows: a kick that comes too early fails just like one that never comes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/DemoGoalKeeper.h"
#include "sports/soccer/DemoShoot.h"
#include "sports/soccer/DemoShootAI.h"
#include "sports/soccer/GKHorizontalFlyDebug.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/RunAfter.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/SoccerStage.h"
#include "sports/soccer/SwitchCamera.h"
#include "tests/support/TestApp.h"

namespace soccer::test {
namespace {

// A goal with its judge and keeper, a ball, the turn manager, both views and the keeper panel,
// and one demo driver, set up by `configure` before the scene wakes.
class TurnDriverTest : public ::testing::Test {
 protected:
  template <class Driver>
  Driver& Enter(const std::function<void(Driver&)>& configure = [](Driver&) {}) {
    t.LoadScene("TurnDrivers", [configure](sv::Scene&) {
      sv::Camera& front = hub::CasualStage::View({0, 1.7f, -23}, {0, 1, 0}, 40, {});
      sv::Camera& back = hub::CasualStage::View({0, 3, 8.4f}, {0, 0.8f, -10}, 75, {});
      auto& cameras = *sv::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
      cameras._cameraMain = &front;
      cameras._camerasMain.emplace_back(&front);
      SoccerStage::MakePitch();
      auto& judge = *sv::GameObject::Create("GoalDetermine")->AddComponent<GoalDetermine>();
      SoccerStage::MakeGoal(judge);
      SoccerStage::MakeKeeper();
      judge._ball = SoccerStage::MakeBall(20).transform();
      sv::GameObject::Create("DemoShoot")->AddComponent<DemoShoot>();
      auto& views = *sv::GameObject::Create("SwitchCamera")->AddComponent<SwitchCamera>();
      views._cameraFront = front.gameObject();
      views._cameraBack = back.gameObject();
      sv::GameObject::Create("Panel")->AddComponent<GKHorizontalFlyDebug>();
      // The driver is added last, once the goal, keeper, ball and views exist, and is configured
      // at once, so a field such as forceShootByAI already has its test value when stepping
      // begins.
      configure(*sv::GameObject::Create("Driver")->AddComponent<Driver>());
    });
    t.Step(2);
    return *sv::GameObject::Find("Driver")->GetComponent<Driver>();
  }
  static ShootAI& kicker() { return *ShootAI::shareAI; }
  static void NewTurn() { DemoShoot::share->Reset(true); }
  // Whether the computer kicks within `seconds` (and not before `notBefore`).
  bool KicksBetween(float notBefore, float seconds) {
    t.StepSeconds(notBefore);
    // The flag must still be down when the first wait ends, so a kick left over from an earlier
    // turn also gives false. With 1.4 and 1.6 that leaves a window of 0.2 s.
    if (kicker()._isShootByAI) return false;
    return t.StepUntil([] { return ShootAI::shareAI->_isShootByAI; }, seconds - notBefore);
  }

  sv::test::TestApp t;
};

TEST_F(TurnDriverTest, DemoShootAIHandsTheGoalToThePlayerAndKicksEveryNewTurn) {
  DemoShootAI& driver = Enter<DemoShootAI>();
  EXPECT_TRUE(driver.AutoShoot());
  EXPECT_FALSE(GoalKeeperHorizontalFly::share->IsAIControl()) << "the player keeps goal";
  EXPECT_FALSE(kicker().willBeShootByUser);
  EXPECT_TRUE(SwitchCamera::share->IsFront()) << "seen from behind the ball";

  NewTurn();
  EXPECT_TRUE(KicksBetween(1.4f, 1.6f)) << "the computer kicks 1.5 s after the turn is ready";

  NewTurn();
  // The first kick is now due in 0.5 s. If the second turn left it pending, it would fall before
  // the 1.4 s lower bound below.
  t.StepSeconds(1);
  NewTurn();
  EXPECT_EQ(RunAfter::pending(driver), 1u) << "a new turn drops the kick still pending";
  EXPECT_TRUE(KicksBetween(1.4f, 1.6f)) << "timed from the last turn";
}

TEST_F(TurnDriverTest, DemoShootAIWithoutAutoShootLeavesTheKickToTheScene) {
  DemoShootAI& driver = Enter<DemoShootAI>([](DemoShootAI& d) { d.forceShootByAI = false; });
  EXPECT_FALSE(driver.AutoShoot());
  NewTurn();
  // Three seconds is twice the usual 1.5 s delay, so a kick that is merely late would show up too.
  EXPECT_FALSE(KicksBetween(0, 3));
  driver.SetAutoShoot(true);
  NewTurn();
  EXPECT_TRUE(KicksBetween(1.4f, 1.6f));
}

TEST_F(TurnDriverTest, DemoGoalKeeperPutsThePlayerInGoalSeenFromBehindIt) {
  DemoGoalKeeper& driver = Enter<DemoGoalKeeper>();
  EXPECT_FALSE(GoalKeeperHorizontalFly::share->IsAIControl());
  EXPECT_FALSE(SwitchCamera::share->IsFront()) << "seen from behind the goal";
  EXPECT_EQ(RunAfter::pending(driver), 1u) << "the opening turn's kick";
  // This second counts toward the opening kick, which is then due about 0.5 s after the new turn,
  // while the new turn's own kick is still waiting.
  t.StepSeconds(1);
  NewTurn();
  EXPECT_EQ(RunAfter::pending(driver), 2u) << "each turn keeps its own kick";
  EXPECT_TRUE(KicksBetween(0.4f, 0.6f)) << "the opening turn's kick comes first";
}

TEST_F(TurnDriverTest, DemoGoalKeeperNotForcedLeavesTheComputerInGoal) {
  // Clearing this one flag has to change three things together: automatic kicks, who keeps goal
  // and which view is shown.
  DemoGoalKeeper& driver = Enter<DemoGoalKeeper>([](DemoGoalKeeper& d) { d.forceGKAtInit = false; });
  EXPECT_FALSE(driver.AutoShoot());
  EXPECT_TRUE(GoalKeeperHorizontalFly::share->IsAIControl());
  EXPECT_TRUE(SwitchCamera::share->IsFront());
  NewTurn();
  EXPECT_FALSE(KicksBetween(0, 3));
}

}  // namespace
}  // namespace soccer::test
