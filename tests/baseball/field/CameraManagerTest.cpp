/*
 * Checks the match camera: which view it takes between pitches, what it does on contact, how it
 * follows a ball or the fielder who has it, and how the opening is shown. The fixture gives the
 * camera an at-bat driver, hit angles and a random source whose answers a test sets by hand, so
 * each branch can be reached directly. Most checks place the ball, call one entry point and step
 * the clock, then compare position, yaw or the stored goals. Following blends toward those goals
 * over time, so the stepped durations matter as much as the inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui2d/TweenPosition.h"
#include "tests/baseball/field/FakeAtBat.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

using Cam = CameraManagerBaseBall;
using sv::Vector3;

// A random source that gives the same answer until `next` is changed. The float Range maps it
// linearly, so 0.7 over 0 to 10 gives 7; the int Range gives the lower bound whatever `next` is.
class OneDraw final : public RulesRandom {
 public:
  float next = 0;
  float value() override { return next; }
  float Range(float a, float b) override { return a + next * (b - a); }
  int Range(int a, int) override { return a; }
};

// Hit angles set by the test: `hit` ends up in the camera's fHitAngle on a bunt, and `turn` picks
// the facing of a follow.
class Angles final : public BattedBallAngles {
 public:
  float hit = 45, turn = 45;
  float fFinalHitAngleUsed() const override { return hit; }
  float fCameraRelativeHitAngle() const override { return turn; }
};

// A scene with the camera (and its near camera), its two view points and a ball; the rules
// engine and the root object are plain objects the camera is linked to.
class CameraTest : public ::testing::Test {
 protected:
  // Builds the scene first and fills in the links last, since they point at the ball made inside
  // the loader.
  void SetUp() override {
    t.LoadScene("camera", [&](sv::Scene&) {
      auto* hit = sv::GameObject::Create("CameraHit");
      hit->transform()->SetPosition({-6, 3, -6});
      hit->transform()->SetEulerAngles({10, 45, 0});
      auto* pitch = sv::GameObject::Create("CameraThrow");
      pitch->transform()->SetPosition({30, 4, 30});
      pitch->transform()->SetEulerAngles({2, 225, 0});
      auto* eye = sv::GameObject::Create("Main Camera");
      eye->AddComponent<sv::Camera>();
      // Added before the camera component, so it is already there when the camera looks for tweens
      // to hold back.
      opening = sv::TweenPosition::Begin(*eye, 2, {0, 20, 0});
      auto* near = sv::GameObject::Create("Near", eye->transform());
      nearCamera = near->AddComponent<sv::Camera>();
      camera = eye->AddComponent<Cam>();
      camera->nearCamera = nearCamera;
      camera->cameraHit = hit->transform();
      camera->cameraThrow = pitch->transform();
      auto* ballObject = sv::GameObject::Create("Ball");
      ballObject->AddComponent<sv::Rigidbody>();
      ball = ballObject->AddComponent<Ball>();
    });
    game->Scoreboard = std::make_shared<ScoreboardData>();
    // While this is true Reset may move the camera; the tests that need it to stay put clear the
    // flag.
    game->beginOfGame = true;
    app.ActiveGame = game;
    sim.links.app = &app;
    // Filled by position: app, rules engine, ball, at-bat driver, angles, random source. A change
    // to the order of the links has to be repeated here.
    camera->links = {&app, &sim, ball, &driver, &angles, &draw};
  }

  float Yaw() const { return camera->transform()->eulerAngles().y; }
  Vector3 Position() const { return camera->transform()->position(); }

  sv::test::TestApp t;
  AppManager app;
  std::shared_ptr<GameData> game = std::make_shared<GameData>();
  BaseballSim sim;
  testing::FakeAtBat driver;
  Angles angles;
  OneDraw draw;
  Cam* camera = nullptr;
  sv::Camera* nearCamera = nullptr;
  sv::TweenPosition* opening = nullptr;
  Ball* ball = nullptr;
};

TEST_F(CameraTest, BetweenPitchesTheViewFollowsWhoBats) {
  EXPECT_FALSE(opening->enabled());  // collected and held until an opening plays them
  // Both flags are raised first so that the checks show Reset clearing them.
  camera->bBunt = camera->bFreeze = true;
  driver.style = EGameStyle::ThrowBall;
  camera->Reset();
  EXPECT_EQ(camera->state, Cam::State::Batting);
  EXPECT_FALSE(camera->bBunt || camera->bFreeze);
  EXPECT_EQ(Position(), Vector3(30, 4, 30));
  // The pitching view stands far off with a narrow lens, 10 degrees against 75 for batting, and
  // the near camera is given the same angle.
  EXPECT_EQ(camera->cachedCamera->fieldOfView, 10);
  EXPECT_EQ(nearCamera->fieldOfView, 10);
  EXPECT_EQ(nearCamera->nearClipPlane, 5);

  driver.style = EGameStyle::HitBall;
  camera->Reset();
  EXPECT_EQ(Position(), Vector3(-6, 3, -6));
  EXPECT_EQ(camera->cachedCamera->fieldOfView, 75);
  EXPECT_EQ(nearCamera->nearClipPlane, 0.3f);

  // The batting challenge has no at-bat driver: always the batting view.
  camera->links.driver = nullptr;
  driver.style = EGameStyle::ThrowBall;
  camera->Reset();
  EXPECT_EQ(camera->cachedCamera->fieldOfView, 75);

  // While the opening is still to be shown the camera stays where the opening put it.
  game->beginOfGame = false;
  camera->links.driver = &driver;
  camera->transform()->SetPosition({1, 50, 1});
  camera->bBunt = true;
  camera->Reset();
  EXPECT_EQ(Position(), Vector3(1, 50, 1));
  EXPECT_FALSE(camera->bBunt);

  // SetHit moves to the batting view and leaves the state alone.
  camera->state = Cam::State::FollowingBall;
  camera->SetHit();
  EXPECT_EQ(Position(), Vector3(-6, 3, -6));
  EXPECT_EQ(camera->state, Cam::State::FollowingBall);
}

TEST_F(CameraTest, ContactChoosesInfieldFreezeOrFollow) {
  angles.hit = 30;
  angles.turn = 99;
  // A bunt goes to the infield view and keeps the hit angle of 30; the turn of 99 plays no part in
  // these checks.
  camera->bBunt = true;
  camera->StartHitBall();
  EXPECT_EQ(camera->state, Cam::State::InField);
  EXPECT_EQ(camera->fHitAngle, 30);
  EXPECT_EQ(camera->fCameraSpeed, 5);

  camera->bBunt = false;
  camera->bFreeze = true;
  camera->SetHit();
  camera->StartHitBall();
  EXPECT_EQ(camera->state, Cam::State::Freeze);
  // The ball is put far from the plate and time passes, yet a frozen camera has to stay in the
  // batting view.
  ball->InitPosition({40, 1, 40});
  t.StepSeconds(0.5f);
  EXPECT_EQ(Position(), Vector3(-6, 3, -6));

  // Without the flags: a follow toward the wall at the hit angle, turned by the camera's angle.
  camera->bFreeze = false;
  camera->StartHitBall();
  EXPECT_EQ(camera->state, Cam::State::FollowingBall);
  EXPECT_EQ(camera->ballToFollow, ball);
  // The turn of 99 lies past 98, so the follow gets the facing -30, the fast rotation and the long
  // pull-back of 105.
  EXPECT_EQ(camera->fFollowBallCameraFacingAngleDesired, -30);
  EXPECT_TRUE(camera->bFollowBallCameraAllowFastRotation);
  EXPECT_EQ(camera->BallFollowingOffsetGoal.x, -105);

  // A steal's or pick-off's throw: the match states follow the ball toward (80, 0, 80).
  camera->SetHit();
  // Emptied so that the check below proves FollowBall picked the linked ball up again by itself.
  camera->ballToFollow.reset();
  // Called through the MatchCamera interface. The wall point loses its height, 3 becoming 0, and
  // the facing returns to 45 from the -30 of the hit before.
  static_cast<MatchCamera&>(*camera).FollowBall(Vector3(80, 3, 80));
  EXPECT_EQ(camera->state, Cam::State::FollowingBall);
  EXPECT_EQ(camera->ballToFollow, ball);
  EXPECT_EQ(camera->followBallWallPoint, Vector3(80, 0, 80));
  EXPECT_EQ(camera->fFollowBallCameraFacingAngleDesired, 45);

  // Without angles the rules engine's serve: the turn is its camera-relative angle.
  camera->links.angles = nullptr;
  // The two angles have separate uses: 5 falls in the band above 0 and up to 10, which faces 90,
  // and 50 becomes the bunt's hit angle.
  sim.fFinalHitAngleUsed = 50;
  sim.fCameraRelativeHitAngle = 5;
  camera->StartHitBall();
  EXPECT_EQ(camera->fFollowBallCameraFacingAngleDesired, 90);
  camera->bBunt = true;
  camera->StartHitBall();
  EXPECT_EQ(camera->fHitAngle, 50);
}

// The rows sit on and around the edges of the bands. Zero and below face 120, 10 still faces 90,
// and 20 and 70 both face 45. Fast rotation begins outside -8 to 98, with both ends still slow,
// and goes together with the pull-back of 105 in place of 6.
TEST_F(CameraTest, HitAngleGivesTheFollowsFacingAndPullBack) {
  struct {
    float angle, facing;
    bool fast;
  } cases[] = {{-9, 120, true}, {-8, 120, false}, {0, 120, false},  {0.1f, 90, false},
               {10, 90, false}, {15, 65, false},  {20, 45, false},  {70, 45, false},
               {75, 25, false}, {80, 0, false},   {90, -30, false}, {98, -30, false},
               {98.5f, -30, true}};
  for (const auto& c : cases) {
    camera->FollowBallWithCameraRotating(ball, {70, 3, 70}, c.angle, true);
    EXPECT_EQ(camera->fFollowBallCameraFacingAngleDesired, c.facing) << c.angle;
    EXPECT_EQ(camera->bFollowBallCameraAllowFastRotation, c.fast) << c.angle;
    EXPECT_EQ(camera->BallFollowingOffsetGoal.z, c.fast ? -105 : -6) << c.angle;
    EXPECT_EQ(camera->followBallWallPoint, Vector3(70, 0, 70));
  }
  // With the last argument false, an angle of 120 keeps the short pull-back although it lies past
  // 98.
  camera->FollowBallWithCameraRotating(ball, {70, 3, 70}, 120, false);
  EXPECT_EQ(camera->BallFollowingOffsetGoal.x, -6);
}

// The batting view already looks along 45 degrees and the angle 45 asks for that same facing, so
// no turn is due. The camera settles 6 units behind the ball on x and z, 20 - 6 = 14.
TEST_F(CameraTest, AStraightFollowTrailsTheBallAndKeepsItsYaw) {
  camera->SetHit();
  const float yaw = Yaw();
  ball->InitPosition({20, 5, 20});
  camera->FollowBallWithCameraRotating(ball, {85, 0, 85}, 45, true);
  t.StepSeconds(0.5f);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  const Vector3 at = Position();
  EXPECT_NEAR(at.x, 14, 1e-3f);
  EXPECT_NEAR(at.y, 5, 1e-3f);
  EXPECT_NEAR(at.z, 14, 1e-3f);
}

TEST_F(CameraTest, ApproachingTheWallSlowsThenStopsTheCamera) {
  // The weight rises as the ball nears the wall point: 0 at 90 units away, 0.5 at 49 and 1 close
  // in.
  EXPECT_EQ(Cam::GetWallWeightForFollowingBallCamera({0, 0, 0}, {90, 0, 0}), 0);
  EXPECT_EQ(Cam::GetWallWeightForFollowingBallCamera({0, 0, 0}, {8, 5, 0}), 1);
  EXPECT_FLOAT_EQ(Cam::GetWallWeightForFollowingBallCamera({0, 0, 0}, {0, 0, 49}), 0.5f);

  // Wall weight 0.5: the speed limit is 50, one unit a physics step (25 in half a second).
  const Vector3 wall(0, 0, 100);
  // 51 along z leaves 49 to the wall point, the distance whose weight is 0.5.
  ball->InitPosition({0, 1, 51});
  camera->FollowBall(ball, wall);
  // Placed after the follow has begun, so the distance travelled is measured from a known start.
  camera->transform()->SetPosition({0, 5, 0});
  t.StepSeconds(0.5f);
  // Twenty-five steps of one unit; the tolerance lets the count be one step off either way.
  EXPECT_NEAR((Position() - Vector3(0, 5, 0)).magnitude(), 25, 1.01f);

  // Within 100 of the wall point's squared distance the camera holds still.
  ball->InitPosition({0, 1, 99.6f});
  const Vector3 held = Position();
  t.StepSeconds(0.3f);
  EXPECT_EQ(Position(), held);
}

TEST_F(CameraTest, PulledFoulTurnsFastTowardItsFacing) {
  ball->InitPosition({5, 1, -2});
  // An angle of 100 is past 98, so the goal is -30 with fast rotation.
  camera->FollowBallWithCameraRotating(ball, {90, 0, -20}, 100, true);
  t.StepSeconds(1.0f);
  EXPECT_NEAR(camera->fFollowBallCameraCurrentFacingAngle, 0, 1.0f);
  // The yaw is read as 0 to 360 while the facing may be negative. Taking the remainder by 360
  // brings the difference near zero for equal directions, as with 359 and -1.
  EXPECT_NEAR(std::remainder(Yaw() - camera->fFollowBallCameraCurrentFacingAngle, 360.0f), 0,
              0.5f);
  t.StepSeconds(1.0f);
  EXPECT_EQ(camera->fFollowBallCameraCurrentFacingAngle, -30);
}

// A ball pulled foul with the long pull-back: the camera backs away from it only as far as the
// park goes, never out behind the foul walls or the stands round home plate.
TEST_F(CameraTest, TheLongPullBackStaysInsideThePark) {
  // One angle below -8 and one above 98, the two ways into the long pull-back. Unlimited, it would
  // aim for 3 - 105 = -102 on both axes, far outside the park.
  for (const float angle : {-20.0f, 100.0f}) {
    ball->InitPosition({3, 1, 3});
    camera->SetHit();
    camera->FollowBallWithCameraRotating(ball, {90, 0, -20}, angle, true);
    t.StepSeconds(3.0f);
    const Vector3 at = Position();
    EXPECT_GT(at.x, -Ballpark::kFoulWallBehindHome) << angle;
    EXPECT_GT(at.z, -Ballpark::kFoulWallBehindHome) << angle;
    // The ball lies about 4 units from home, so more than 10 shows the limit has not pinned the
    // camera beside it.
    EXPECT_GT(std::hypot(at.x, at.z), 10) << angle << ": it still backs away from the ball";
  }
}

TEST_F(CameraTest, FollowMovesToTheFielderWhoHasTheBall) {
  ball->InitPosition({30, 1, 30});
  camera->FollowBall(ball, {90, 0, 90});
  auto* fielder = sv::GameObject::Create("Fielder");
  fielder->transform()->SetPosition({40, 0, 20});
  // Once the ball is caught the follow turns to the fielder: his weight is full within 0.06
  // seconds, and the camera then settles 6 units behind him on x and z, at 34 and 14.
  ball->Catch(fielder->transform(), fielder->transform());
  t.StepSeconds(0.06f);
  EXPECT_EQ(camera->fFollowBallCameraPlayerWeight, 1);
  t.StepSeconds(0.6f);
  EXPECT_EQ(camera->fFollowBallCameraPlayerWeight, 1);
  EXPECT_EQ(camera->playerWhoHasOrHadBallInFollowBallCamera, fielder->transform());
  EXPECT_NEAR(Position().x, 40 - 6, 1e-3f);
  EXPECT_NEAR(Position().z, 20 - 6, 1e-3f);
}

// Seen from home the three balls bear 90, 0 and 45 degrees, and the expected yaws are 75, 5 and
// 60. Four seconds let yaw, tilt and position all settle.
TEST_F(CameraTest, InfieldViewTurnsTowardTheBallsBearing) {
  struct {
    Vector3 ball;
    float yaw;
  } cases[] = {{{10, 0, 0}, 75}, {{0, 0, 10}, 5}, {{1, 0, 1}, 60}};
  for (const auto& c : cases) {
    // Starts every row from the same place and yaw.
    camera->SetHit();
    ball->InitPosition(c.ball);
    camera->SwitchToInField(ball, 30);
    t.StepSeconds(4);
    EXPECT_NEAR(Yaw(), c.yaw, 0.1f) << c.ball.x << "," << c.ball.z;
    EXPECT_NEAR(camera->transform()->eulerAngles().x, 15, 0.1f);
    EXPECT_LT((Position() - camera->v3CameraInFieldPosition).magnitude(), 0.01f);
  }
}

TEST_F(CameraTest, OpeningPlaysTheClipOrTheTweens) {
  auto& clips = *camera->gameObject()->AddComponent<sv::Animation>();
  auto sweep = std::make_shared<sv::AnimationClip>(Cam::kOpeningClip);
  sweep->SetPositionKeys("", {{0, {0, 30, 0}}, {3, {-6, 3, -6}}});
  clips.AddClip(sweep);
  // A draw of 0.2 picks the clip and 0.7 further down picks the tweens; whichever is not picked
  // has to be off.
  draw.next = 0.2f;
  // The narrow pitching lens, so that the check shows ShowStart widening it to 75.
  camera->cachedCamera->fieldOfView = 10;
  camera->ShowStart();
  EXPECT_EQ(camera->cachedCamera->fieldOfView, 75);
  EXPECT_TRUE(clips.IsPlaying(Cam::kOpeningClip));
  EXPECT_EQ(clips.GetState(Cam::kOpeningClip)->wrapMode, sv::WrapMode::PingPong);
  EXPECT_FALSE(opening->enabled());

  draw.next = 0.7f;
  camera->ShowStart();
  EXPECT_FALSE(clips.IsPlaying(Cam::kOpeningClip));
  EXPECT_TRUE(opening->enabled());
  camera->EndStart();
  EXPECT_FALSE(opening->enabled());
}

}  // namespace
}  // namespace baseball
