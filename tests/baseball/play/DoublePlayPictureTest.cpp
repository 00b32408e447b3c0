#include <gtest/gtest.h>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/play/MatchScene.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "tests/platform/render/Offscreen.h"

namespace baseball::testing {
namespace {

std::string_view StateNow() {
  const GameControl* control = GameControl::instance.get();
  return control && control->fsm.CurrentState() ? control->fsm.CurrentState()->ClassName() : "";
}

// A double play in progress in the scene "main", drawn offscreen at 1280x720: the bottom of the
// first with a runner on first and nobody out, the user batting; as the pitch reaches the plate
// the contact is forced to a grounder to the shortstop, as the driver's test hook does. The
// picture is taken as the relay to first leaves second base; it lands in the build folder for
// a person to look at.
TEST(DoublePlayPicture, TheRelayLeavesSecondForTheSecondOut) {
  QualityManager::ForceQuality(Quality::High);
  GameManager::Install();
  BackKeyManager::Init();
  BackKeyManager::Instance()->PopAllFromStack();
  sv::Time::SetTimeScale(1);
  sv::test::Offscreen view{1280, 720};
  ASSERT_TRUE(view.window);
  view.app.LoadScene(MatchScene::kName, &MatchScene::Build);
  GameData& game = *AppManager::instance->ActiveGame;
  game.Scoreboard->InningHalf = EInningHalf::Bottom;
  game.Scoreboard->PlayerOnFirst = (*game.VisitingTeam->BattingOrder)[0];
  view.app.Step(2);
  UIPlaying::instance->OnButtonClick(0);  // the opening's tap
  GameplayManager& driver = *GameplayManager::Instance;
  ASSERT_TRUE(view.app.StepUntil([] { return StateNow() == "ShowBatterInfoState"; }, 10));
  const auto& stack = BackKeyManager::Instance()->Stack();
  ASSERT_FALSE(stack.empty());
  stack.back()._obj->GetComponent<UIDialog>()->CallMethod("HitAction");
  ASSERT_TRUE(view.app.StepUntil([&] {
    const Ball* ball = driver.Field()->Ball.get();
    return ball && ball->state == Ball::State::FlyingTrajectory &&
           sv::Vector2(ball->CurrentPosition().x, ball->CurrentPosition().z).magnitude() < 3;
  }, 10));
  driver.didHit = true;
  driver.fDidHitTime = 0;
  driver.hitAngle = 60;
  driver.Sim()->hitResult = EHitResult::GroundOutPossibleDP;
  ASSERT_TRUE(view.app.StepUntil([] { return StateNow() == "BaseWithBallState"; }, 20));
  view.app.StepSeconds(0.3f);
  EXPECT_TRUE(view.window->Screenshot("baseball_double_play.png"));
  ASSERT_TRUE(view.app.StepUntil([] { return StateNow() == "FinishState"; }, 20));
  EXPECT_EQ(game.Scoreboard->Outs, 2);
  QualityManager::Reset();
}

}  // namespace
}  // namespace baseball::testing
