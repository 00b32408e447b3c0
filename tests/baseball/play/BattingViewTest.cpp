#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "baseball/field/Ball.h"
#include "baseball/field/BottomEdgeCut.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/Player.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/play/MatchScene.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

std::string_view StateNow() {
  const GameControl* control = GameControl::instance.get();
  return control && control->fsm.CurrentState() ? control->fsm.CurrentState()->ClassName() : "";
}

// The lowest and the highest screen height of every drawn part of an object, as the camera sees
// their boxes.
struct Heights {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
};

Heights OnScreen(const sv::Camera& camera, sv::GameObject& object) {
  Heights h;
  for (sv::Renderer* part : object.GetComponentsInChildren<sv::Renderer>()) {
    const sv::Bounds box = part->bounds();
    const sv::Vector3 lo = box.min(), hi = box.max();
    for (int k = 0; k < 8; ++k) {
      const sv::Vector3 corner(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z);
      const float y = camera.WorldToScreenPoint(corner).y;
      h.low = std::min(h.low, y);
      h.high = std::max(h.high, y);
    }
  }
  return h;
}

// The scene "main" at 1280x720 with the user batting in the bottom of the first, up to the
// batter's card.
class BattingView : public ::testing::Test {
 protected:
  void SetUp() override {
    QualityManager::ForceQuality(Quality::Low);
    GameManager::Install();
    sv::Time::SetTimeScale(1);
    sv::Screen::SetSize(1280, 720);
    BackKeyManager::Init();
    BackKeyManager::Instance()->PopAllFromStack();
    app.LoadScene(MatchScene::kName, &MatchScene::Build);
    AppManager::instance->ActiveGame->Scoreboard->InningHalf = EInningHalf::Bottom;
    app.Step(2);
    UIPlaying::instance->OnButtonClick(0);  // the opening's tap
    ASSERT_TRUE(app.StepUntil([] { return StateNow() == "ShowBatterInfoState"; }, 10));
    ASSERT_TRUE(GameplayManager::Instance->UserBats());
  }
  void TearDown() override { QualityManager::Reset(); }

  // The batter's card's SWING.
  void Swing() {
    BackKeyManager::Instance()->Stack().back()._obj->GetComponent<UIDialog>()->CallMethod(
        "HitAction");
  }
  FieldingManager& Field() { return *GameplayManager::Instance->Field(); }

  sv::test::TestApp app;
};

// As the pitch comes in the crouched catcher sits below the plate, so the plate and the strike
// zone above it are in clear view.
TEST_F(BattingView, TheCatcherSitsBelowThePlateAsThePitchComesIn) {
  Swing();
  ASSERT_TRUE(app.StepUntil([] { return StateNow() == "BallInTheAirState"; }, 10));
  const sv::Camera* camera = sv::Camera::main();
  ASSERT_TRUE(camera);
  sv::GameObject* plate = sv::GameObject::Find("Home Plate");
  Player* catcher = Field().defendingPlayers[1].get();
  ASSERT_TRUE(plate && catcher);
  EXPECT_LT(OnScreen(*camera, *catcher->gameObject()).high, OnScreen(*camera, *plate).low);
}

// The ball in the pitcher's hand is drawn at its own size, as it flies.
TEST_F(BattingView, ThePitchersBallIsTheSizeOfTheBallInFlight) {
  Ball& ball = *Field().Ball;
  Swing();
  ASSERT_TRUE(app.StepUntil(
      [&] { return ball.state == Ball::State::Caught && ball.Owner() == Field().Pitcher.get(); }, 10));
  const sv::Vector3 inHand = ball.transform()->lossyScale();
  EXPECT_NEAR(inHand.x, 1, 0.02f);
  EXPECT_NEAR(inHand.y, 1, 0.02f);
  EXPECT_NEAR(inHand.z, 1, 0.02f);
  ASSERT_TRUE(app.StepUntil([&] { return ball.state == Ball::State::FlyingTrajectory; }, 10));
  EXPECT_NEAR(ball.transform()->lossyScale().x, 1, 0.02f);
}

// The follow camera trailing a ball just past the shortstop: from above and behind him it would
// show his head alone on the bottom edge, so he is not drawn while the follow lasts; the fielders
// it sees whole stay drawn, and the next pitch's view draws him again.
TEST_F(BattingView, TheFollowLeavesOutAFielderItWouldCutAtTheBottomEdge) {
  auto drawn = [](Player& figure) {
    for (sv::Renderer* part : figure.gameObject()->GetComponentsInChildren<sv::Renderer>()) {
      if (part->enabled()) return true;
    }
    return false;
  };
  Player& shortstop = *Field().defendingPlayers[5];
  Player& centre = *Field().defendingPlayers[7];
  CameraManagerBaseBall& camera = *CameraManagerBaseBall::instance;
  // The follow trails the ball at (-6, 5, -6): four units behind the shortstop, five up.
  const sv::Vector3 at = shortstop.transform()->position();
  Field().Ball->InitPosition({at.x + 3.2f, 1, at.z + 3.2f});
  camera.FollowBall(Field().Ball.get(), {80, 0, 80});
  app.StepSeconds(1.5f);
  EXPECT_TRUE(BottomEdgeCut::CutAtTheBottom(*camera.cachedCamera, shortstop));
  EXPECT_FALSE(drawn(shortstop));
  EXPECT_TRUE(drawn(centre));
  camera.Reset();
  app.Step();
  EXPECT_TRUE(drawn(shortstop));
}

}  // namespace
}  // namespace baseball::testing
