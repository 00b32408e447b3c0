#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/missions/TaskManager.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "tests/support/TestApp.h"

namespace suite {

// A court of the suite playing one single-player mode. Shots are told to the controller the
// way its shooter tells them: the launch, then the goal or the miss.
class SuiteCourtFixture : public ::testing::Test {
 protected:
  // The court plays `mission` when one is set before it loads.
  void Load(SingleType type, int court = 1) {
    t.LoadScene("Court", [this, type, court](sv::Scene&) {
      GlobalData& data = SuiteGlobal::Ensure();
      if (mission) TaskManager::SetCurrent(*mission);
      data._playModel = ControllerMode::Single;
      data._singleType = type;
      CourtScenes::Build(court);
    });
    t.Step(2);
  }
  template <class Mode = SingleModelController>
  Mode& mode() {
    auto* found = dynamic_cast<Mode*>(GameController::share.get());
    EXPECT_NE(found, nullptr);
    return *found;
  }
  ShootBase* shooter() { return mode()._player.shootor.get(); }
  GlobalData& data() { return *GlobalData::share; }
  // Through the count-down into play.
  void CountDown() {
    ASSERT_TRUE(t.StepUntil([this] { return !mode().IsTimeOut(); }, 5)) << "play never started";
  }
  void Launch() { ShootBase::EventShoot.Raise(shooter()); }
  void Goal(GoalType type) {
    Launch();
    ShootBase::EventOnGoal.Raise(type, shooter());
  }
  void Miss() {
    Launch();
    ShootBase::EventOnFail.Raise(shooter());
  }
  // A launch the shooter itself decides: in the air until `Land` brings it to the floor.
  void Fly() {
    shooter()->ShootReset();
    Launch();
  }
  void Land() {
    sv::Collision floor;
    floor.gameObject = sv::GameObject::Find("Floor");
    shooter()->_currentBall->OnCollisionEnter(floor);
  }
  bool Open(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }
  int Coins() { return data().GetUserMoney(MoneyType::Coin); }

  std::optional<TaskProfile> mission;
  sv::test::TestApp t;
};

}  // namespace suite
