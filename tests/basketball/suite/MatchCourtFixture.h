/*
 * Brings up a two-sided match on the court and plays it from the test by raising the shooters'
 * shared events, so no ball has to fly. Load comes first, because the other match helpers read the
 * controller it creates; Playing then waits out the count-down, and ToTimeOut runs the clock down.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "basketball/suite/court/BasketBall_ShootAI.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/MultiModelController.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/scenes/SuiteScenes.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestApp.h"

namespace suite {

// An object that is not found counts as not showing, and so does one whose parent is inactive.
inline bool Showing(const char* name) {
  sv::GameObject* object = sv::GameObject::Find(name);
  return object && object->activeInHierarchy();
}

// A court playing a head-to-head match, with a short clock. The computer shooter is held
// still; each side's shots are told to the controller the way its shooter tells them.
class MatchCourtFixture : public ::testing::Test {
 protected:
  MatchCourtFixture() { SuiteScenes::Register(); }

  // Mode and clock go into the global data before the court is built. Both time lists get the same
  // seconds, so a test need not care which one its mode reads.
  void Load(ControllerMode kind, int seconds = 5) {
    t.LoadScene("Court", [kind, seconds](sv::Scene&) {
      GlobalData& data = SuiteGlobal::Ensure();
      data._playModel = kind;
      data._classicGameTime[0] = seconds;
      data._touramentGameTime[0] = seconds;
      CourtScenes::Build(1);
    });
    t.Step(2);
    ASSERT_NE(match(), nullptr);
    match()->_competitor.shootor->GetComponent<BasketBall_ShootAI>()->_shootDelayTime = 1e6f;
  }
  // Null when the current controller is of another kind; side() dereferences the result, so
  // Playing checks it first.
  MultiModelController* match() { return dynamic_cast<MultiModelController*>(GameController::share.get()); }
  ShootBase* side(bool user) { return (user ? match()->_player : match()->_competitor).shootor.get(); }
  void Goal(bool user, GoalType type = GoalType::NORMAL) {
    ShootBase::EventShoot.Raise(side(user));
    ShootBase::EventOnGoal.Raise(type, side(user));
  }
  // Through the count-down into play.
  void Playing() {
    ASSERT_TRUE(t.StepUntil([this] { return match() && side(true)->_gameStart; }, 8)) << "play never started";
  }
  void ToTimeOut() {
    ASSERT_TRUE(t.StepUntil([this] { return match()->IsTimeOut(); }, 70)) << "the clock never ran out";
  }
  int Coins() { return GlobalData::share->GetUserMoney(MoneyType::Coin); }

  sv::test::TestApp t;
};

}  // namespace suite
