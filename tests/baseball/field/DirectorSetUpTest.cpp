/*
 * Checks how the fielding director sets up a play and starts the ball flying. Init takes the
 * pitcher and batter from the game record for the current half inning, places the figures, reports
 * the fielders' spots to the rules engine, clears the flags of the last play and resets the
 * camera. The fixture fills storage, game record and scene but leaves Init to each test, so a test
 * can change the record first or call it again. Later tests launch pitches and hits and work the
 * field through the link the rules engine uses. The last one runs the developer scene's whole
 * pitch cycle by the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldRulesLink.h"
#include "baseball/field/FieldViewScene.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/Runner.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

using FM = FieldingManager;
using sv::Vector3;

// The two sides differ in both pitcher and batter, so an id read back tells which team's record
// Init used.
constexpr int kHomePitcher = 9001, kVisitingPitcher = 9101;
constexpr int kLefty = 8001, kRighty = 8101;

// Init runs last, once the row's fields are set, so it works on the finished values.
PlayerData Row(int id, EPlayerPosition position, EHandedness hand) {
  PlayerData row;
  row.ID = id;
  row.PlayerPosition = position;
  row.Handedness = hand;
  row.PitchTypesStr = "1";
  row.Init();
  return row;
}

// A match scene's field: the dressed figures, the director with its ball, the camera; a game
// record in the first inning with a left-handed home starter and a right-handed visitor.
class DirectorTest : public ::testing::Test {
 protected:
  // The player rows and the game record are in place before the scene loads, and the director is
  // handed the app and the rules engine inside the loader; Init relies on them when a test calls
  // it.
  void SetUp() override {
    app.StorageManager = std::make_unique<StorageManager>();
    app.StorageManager->PitcherDataList.SetRows(
        {Row(kHomePitcher, EPlayerPosition::Starter, EHandedness::Left),
         Row(kVisitingPitcher, EPlayerPosition::Starter, EHandedness::Right)});
    app.StorageManager->BatterDataList.SetRows(
        {Row(kLefty, EPlayerPosition::FirstBase, EHandedness::Left),
         Row(kRighty, EPlayerPosition::FirstBase, EHandedness::Right)});
    game->Scoreboard = std::make_shared<ScoreboardData>();
    // On the scoreboard -1 marks an empty base.
    game->Scoreboard->PlayerOnFirst = game->Scoreboard->PlayerOnSecond = -1;
    game->Scoreboard->PlayerOnThird = -1;
    game->beginOfGame = true;
    game->HomeTeam = std::make_shared<TeamData>();
    game->VisitingTeam = std::make_shared<TeamData>();
    game->HomeTeam->Pitcher = kHomePitcher;
    game->VisitingTeam->Pitcher = kVisitingPitcher;
    // The home side has a left-handed pitcher and a right-handed batter, the visitors the reverse.
    // Going from top to bottom half therefore changes the hand of both figures at once.
    game->HomeTeam->BattingOrder = std::vector<int>{kRighty};
    game->VisitingTeam->BattingOrder = std::vector<int>{kLefty};
    app.ActiveGame = game;
    sim.links.app = &app;
    t.LoadScene("field", [&](sv::Scene&) {
      auto* root = sv::GameObject::Create("Field");
      auto* outfits = root->AddComponent<PlayerOutfitManager>();
      outfits->app = &app;
      outfits->PlayerRoot = sv::GameObject::Create("Players")->transform();
      director = root->AddComponent<FM>();
      director->app = &app;
      director->sim = &sim;
      auto* ballObject = sv::GameObject::Create("Ball");
      // Kinematic, so gravity does not move the ball while the director places it.
      ballObject->AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
      director->Ball = ballObject->AddComponent<Ball>();
      auto* eye = sv::GameObject::Create("Camera");
      eye->AddComponent<sv::Camera>();
      camera = eye->AddComponent<CameraManagerBaseBall>();
    });
  }

  Vector3 At(const sv::Component* figure) const { return figure->transform()->position(); }
  // Looks among inactive children as well, so a clip can be asked about on a figure that is
  // switched off.
  bool Playing(const Player& figure, std::string_view clip) const {
    return figure.gameObject()->GetComponentInChildren<sv::Animation>(true)->IsPlaying(clip);
  }
  // The glove is parented to a wrist, so the parent's name tells which hand wears it.
  const sv::GameObject* GloveHand(const Player& figure) const {
    return figure.gameObject()->GetComponent<PlayerOutfit>()->gloveInstance->transform()->parent()->gameObject();
  }

  sv::test::TestApp t;
  AppManager app;
  BaseballSim sim;
  std::shared_ptr<GameData> game = std::make_shared<GameData>();
  FM* director = nullptr;
  CameraManagerBaseBall* camera = nullptr;
};

TEST_F(DirectorTest, FirstInitTakesTheFiguresAndLoadsThePitcherAndBatterOfTheHalf) {
  // SetUp leaves the director without figures; after this call it has nine defenders, the batter
  // and the runners.
  director->Init(EGameStyle::HitBall);
  ASSERT_EQ(director->defendingPlayers.size(), 9u);
  // The pitcher is also the defender at index 0, one figure reached by two names.
  EXPECT_EQ(director->defendingPlayers[0], director->Pitcher);
  ASSERT_TRUE(director->Pitcher && director->Batter && director->ThirdBaseRunner);
  // Top half: the home team fields.
  EXPECT_EQ(director->Pitcher->Data()->ID, kHomePitcher);
  EXPECT_EQ(director->Batter->Data()->ID, kLefty);
  EXPECT_EQ(director->Batter->BattingSide(), EHandedness::Left);
  EXPECT_EQ(At(director->Batter.get()), FM::BatterLeftHandedPosition);

  // The visitors now field. A second Init loads new players and moves the batter to the other box.
  game->Scoreboard->InningHalf = EInningHalf::Bottom;
  director->Init(EGameStyle::HitBall);
  EXPECT_EQ(director->Pitcher->Data()->ID, kVisitingPitcher);
  EXPECT_EQ(director->Batter->Data()->ID, kRighty);
  EXPECT_EQ(At(director->Batter.get()), FM::BatterRightHandedPosition);
}

// Index 0 is the pitcher and 1 the catcher, whose spot depends on the style, so the plain loop
// over the fielders starts at 2.
TEST_F(DirectorTest, EveryFigureStandsAtItsSpotWithTheBallInThePitchersHand) {
  for (EGameStyle style : {EGameStyle::HitBall, EGameStyle::ThrowBall}) {
    director->Init(style);
    const Vector3 catcher = style == EGameStyle::ThrowBall ? FM::CatcherPosition
                                                           : FM::TeamDefensePositions[0][1];
    EXPECT_EQ(At(director->defendingPlayers[1].get()), catcher);
    for (int i = 2; i < 9; ++i) {
      EXPECT_EQ(At(director->defendingPlayers[i].get()), FM::TeamDefensePositions[0][i]) << i;
      EXPECT_TRUE(Playing(*director->defendingPlayers[i], AnimationName::idlePlayer)) << i;
    }
    // The rules engine always hears the straightaway spots.
    for (int i = 0; i < 9; ++i) {
      // This holds for the catcher too: in ThrowBall his figure stands at CatcherPosition while
      // the engine is still given the table's spot.
      EXPECT_EQ(sim.av3InitialLocationOfFielders[i], FM::TeamDefensePositions[0][i]) << i;
    }
  }
  // From here on the checks see the field as the second Init, with ThrowBall, left it.
  EXPECT_TRUE(Playing(*director->defendingPlayers[1], AnimationName::idleCatcher));
  EXPECT_TRUE(director->Pitcher->HasBall());
  EXPECT_EQ(director->Ball->Owner(), director->Pitcher.get());
  // In his throwing hand: the body model's carrying point.
  EXPECT_EQ(director->Ball->transform()->parent(),
            director->Pitcher->gameObject()->GetComponent<PlayerOutfit>()->BallCarryingPoint.get());
}

TEST_F(DirectorTest, PitcherIdlesAndWearsHisGloveByHisThrowingHand) {
  director->Init(EGameStyle::HitBall);  // the home starter throws left-handed
  EXPECT_TRUE(Playing(*director->Pitcher, AnimationName::idleThrowLeft));
  // The glove goes on the hand he does not throw with: a left-handed pitcher wears it on the right
  // wrist.
  EXPECT_EQ(GloveHand(*director->Pitcher)->name(), "RightWrist");
  game->Scoreboard->InningHalf = EInningHalf::Bottom;
  director->Init(EGameStyle::HitBall);
  // The same pitcher figure now shows a right-hander, so both the idle clip and the glove have to
  // change over.
  EXPECT_TRUE(Playing(*director->Pitcher, AnimationName::idleThrow));
  EXPECT_EQ(GloveHand(*director->Pitcher)->name(), "LeftWrist");
}

TEST_F(DirectorTest, RunnersStandOnlyOnOccupiedBasesAndTheFlagsStartClear) {
  // First and third are taken and second is left at -1, so one Init shows both outcomes.
  game->Scoreboard->PlayerOnFirst = kRighty;
  game->Scoreboard->PlayerOnThird = kLefty;
  // Left over on purpose from an imagined earlier play, along with the base flag and the hit
  // result, so that the checks show Init clearing them.
  Runner::bBallCaught = Runner::bBallDroppedIn = true;
  FM::currentManOnBase[2] = true;
  sim.hitResult = EHitResult::Single;
  director->Init(EGameStyle::HitBall);
  EXPECT_TRUE(director->FirstBaseRunner->gameObject()->activeSelf());
  EXPECT_FALSE(director->SecondBaseRunner->gameObject()->activeSelf());
  EXPECT_TRUE(director->ThirdBaseRunner->gameObject()->activeSelf());
  EXPECT_EQ(At(director->FirstBaseRunner.get()), FM::LeadingPositions[1]);
  EXPECT_EQ(At(director->ThirdBaseRunner.get()), FM::LeadingPositions[3]);
  EXPECT_EQ(director->ThirdBaseRunner->Facing(), Player::FacingState::FaceHomePlate);
  EXPECT_FALSE(Runner::bBallCaught || Runner::bBallDroppedIn);
  EXPECT_FALSE(FM::currentManOnBase[2]);
  EXPECT_EQ(sim.hitResult, EHitResult::None);

  FM::LetRunnersKnowThatHitBallLanded();
  EXPECT_TRUE(Runner::bBallDroppedIn);
  FM::LetRunnersKnowThatHitBallWasCaughtOnTheFly();
  EXPECT_TRUE(Runner::bBallCaught);
  // These flags are static and outlive the fixture, so they are put back for the tests that
  // follow.
  Runner::bBallCaught = Runner::bBallDroppedIn = false;
}

TEST_F(DirectorTest, ResetSetsTheCameraToTheViewOfWhoPitches) {
  auto* hit = sv::GameObject::Create("Hit");
  hit->transform()->SetPosition({-4, 2, -4});
  camera->cameraHit = hit->transform();
  // A state other than Batting, so the check shows that Init resets the camera.
  camera->state = CameraManagerBaseBall::State::Freeze;
  director->Init(EGameStyle::HitBall);
  EXPECT_EQ(camera->state, CameraManagerBaseBall::State::Batting);
  EXPECT_EQ(camera->transform()->position(), Vector3(-4, 2, -4));
}

TEST_F(DirectorTest, MissingRowsLeaveTheFiguresWithoutDataAndTheChoiceGuarded) {
  // Loads good rows first; the null checks then prove that the second Init drops the old data and
  // does not keep it.
  director->Init(EGameStyle::HitBall);
  game->HomeTeam->Pitcher = 4242;
  game->VisitingTeam->BattingOrder = std::vector<int>{777};
  // Clears what the first Init logged, so the messages found come from the second.
  sv::Debug::ClearLines();
  director->Init(EGameStyle::HitBall);
  EXPECT_EQ(director->Pitcher->Data(), nullptr);
  EXPECT_EQ(director->Batter->Data(), nullptr);
  EXPECT_TRUE(sv::Debug::Contains("no row for pitcher 4242"));
  EXPECT_TRUE(sv::Debug::Contains("no row for batter 777"));
  // With no row to read a hand from, the batter stands as a right-hander.
  EXPECT_EQ(director->Batter->BattingSide(), EHandedness::Right);
  // Choosing a pitch without data has to come through without a row to read and settles on the
  // fastball.
  director->Pitcher->determinePitchTypeAndTarget(50);
  EXPECT_EQ(director->Pitcher->currentPitch, EPitchType::Fastball);
}

TEST_F(DirectorTest, LaunchesFlyAtOnce) {
  director->Init(EGameStyle::HitBall);
  // Init leaves the ball in the pitcher's hand, so it is let go before it is launched.
  director->Pitcher->ReleaseBall();
  sv::Debug::ClearLines();
  const std::vector<Vector3> pitch = {{10, 1.8f, 10}, {5, 1.4f, 5}, {0, 1, 0}};
  director->LaunchBall(pitch, 0.8f);
  EXPECT_EQ(director->Ball->state, Ball::State::FlyingTrajectory);
  EXPECT_EQ(director->Ball->Duration(), 0.8f);
  EXPECT_TRUE(sv::Debug::Contains("1- flightDuration 0.8"));
  EXPECT_EQ(sv::Debug::Lines().back().level, sv::LogLevel::Debug);

  // The batted ball's time is the gravity arc's, not changed by the bend; its axis the first
  // segment of the bent path.
  const Vector3 start(0, 1, 0), target(40, 0, 50);
  Vector3 axis;
  // The axis is an output: the call writes it, and the check compares it with the step from the
  // first path point to the second.
  director->LaunchBallAfterHit(start, target, 30, 1, axis);
  EXPECT_FLOAT_EQ(director->Ball->Duration(), TrajectoryManager::CalculateTotalTime(start, target, 30));
  const auto& path = director->Ball->Trajectory();
  EXPECT_EQ(axis, path[1] - path[0]);
  EXPECT_EQ(path.front(), start);
  TrajectoryManager::Path straight;
  TrajectoryManager::CalculateGravityTrajectory(straight, start, target, 30);
  // Compares the middle points of the bent path and the plain gravity arc. Each index comes from
  // its own path's size, so the two need not have the same number of points.
  EXPECT_GT((path[path.size() / 2] - straight[straight.size() / 2]).magnitude(), 0.1f);
}

// Values set on the director and the pitcher are read back through the link, then calls on the
// link are checked for their effect on the camera, the fielders' spots and the ball.
TEST_F(DirectorTest, TheRulesEngineReadsAndDrivesTheFieldThroughItsLink) {
  director->Init(EGameStyle::HitBall);
  FieldRulesLink& link = director->RulesLink();
  director->defenseTypeInfield = DefenseType::InfieldIn;
  EXPECT_EQ(link.defenseTypeInfield(), DefenseType::InfieldIn);
  EXPECT_EQ(link.BatterId(), kLefty);
  ASSERT_TRUE(link.HasPitcher());
  Pitcher& pitcher = *director->Pitcher;
  pitcher.currentPitch = EPitchType::Curve;
  // A target wide enough to miss the strike zone and hit this left-handed batter, so IsStrike is
  // false and IsHitByPitch true.
  pitcher.fHorizontalTarget = 3.8f, pitcher.fVerticalTarget = 3;
  pitcher.bStrikeError = true;
  EXPECT_EQ(link.currentPitch(), EPitchType::Curve);
  EXPECT_FALSE(link.IsStrike());
  EXPECT_TRUE(link.IsHitByPitch(*director->Batter->Data()));
  EXPECT_TRUE(link.bStrikeError());
  EXPECT_EQ(link.PitchDataFor(EPitchType::Curve)->pitchStyle, EPitchStyle::SlowMovement);

  link.SetCameraBunt();
  link.SetCameraFreeze();
  EXPECT_TRUE(camera->bBunt && camera->bFreeze);
  link.SetAngleDouble(30);
  EXPECT_EQ(FM::angleDouble, sv::Quaternion::Euler(0, 30, 0));
  // angleDouble is static, so it is set back to no rotation for later tests.
  FM::angleDouble = sv::Quaternion::identity();

  // A steal turned hit-and-run: the middle infielders are reckoned from where they stand.
  director->defendingPlayers[3]->InitPosition({20, 0, 25});
  link.StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData();
  EXPECT_EQ(sim.av3InitialLocationOfFielders[3], Vector3(20, 0, 25));
  EXPECT_EQ(sim.av3InitialLocationOfFielders[5], FM::TeamDefensePositions[0][5]);

  // As with a direct launch, the ball leaves the pitcher's hand first.
  director->Pitcher->ReleaseBall();
  link.LaunchBallAfterHit({0, 1, 0}, {30, 0, 40}, 25, 1);
  EXPECT_EQ(director->Ball->state, Ball::State::FlyingTrajectory);
  EXPECT_EQ(link.BallPosition(), director->Ball->CurrentPosition());
}

}  // namespace
}  // namespace baseball

namespace baseball {
namespace {

// The developer scene's pitch cycle through the director: set-up, the computer's choice, the
// wind-up, the release 1.35 s in and the pitch's flight to the plate, again every four seconds.
TEST(PitchCycle, ThePitchLeavesTheHandOnReleaseAndReachesThePlate) {
  sv::test::TestApp t;
  // The scene is loaded by name, so it has to be registered before LoadScene is called.
  FieldViewScene::Register();
  ASSERT_TRUE(t.LoadScene(std::string_view(FieldViewScene::kPitching)));
  // Set once the scene has loaded; the references below last as long as that scene does.
  FieldingManager& director = *FieldingManager::instance;
  const Ball& ball = *director.Ball;
  // 0.2 seconds into the wind-up: the timer runs and the ball is still in hand. Release comes 1.35
  // seconds after the start, about 1.15 from here, inside the 1.5 allowed below.
  t.StepSeconds(1.2f);  // the first pitch starts at one second
  EXPECT_TRUE(director.Pitcher->HasBall());
  EXPECT_GT(director.Pitcher->throwTimer, 0);
  EXPECT_TRUE(t.StepUntil([&] { return ball.state == Ball::State::FlyingTrajectory; }, 1.5f));
  EXPECT_FALSE(director.Pitcher->HasBall());
  // The flight runs down the x axis toward home, so a small x means the ball has reached the
  // plate.
  EXPECT_TRUE(t.StepUntil([&] { return ball.CurrentPosition().x < 0.5f; }, 2));
  // The next pitch puts the ball back in his hand.
  EXPECT_TRUE(t.StepUntil([&] { return director.Pitcher->HasBall(); }, 3));
}

}  // namespace
}  // namespace baseball
