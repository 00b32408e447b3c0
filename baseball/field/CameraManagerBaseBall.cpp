/*
 * Runs the match camera as a set of states: public calls choose the state, and the physics step
 * moves the camera for it. StartHitBall picks the infield view, a freeze or a follow from bBunt
 * and bFreeze, which must be set beforehand and are cleared by Reset. In a follow, the ball or its
 * holder gives a ground point, a turned offset is added, and the result is kept inside the park
 * and approached under a speed limit. LateUpdate then hides the figures that the view's bottom
 * edge would cut.
 */
#include "baseball/field/CameraManagerBaseBall.h"

#include <algorithm>
#include <cmath>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {

namespace {

using sv::Vector3;

constexpr float kTiny = 0.00001f;
// How far inside the walls a follow that backs away from the ball stops.
constexpr float kParkMargin = 3;

// A squared distance with height ignored, so it may be compared only with other squares.
float Ground(const Vector3& v) { return v.x * v.x + v.z * v.z; }

// The desired yaw of a follow by hit angle, and whether a ball pulled that far foul turns the
// camera fast and pulls it back.
struct Facing {
  float yaw;
  bool fast;
};

// The tests rely on their order, and the edges matter: 10 still gives yaw 90, while 20 already
// gives 45. Fast turning starts beyond -8 and 98, so exactly -8 turns at the standard rate.
Facing FacingForHitAngle(float a) {
  if (a <= 0) return {120, a < -8};
  if (a <= 10) return {90, false};
  if (a < 20) return {65, false};
  if (a <= 70) return {45, false};
  if (a < 80) return {25, false};
  if (a < 90) return {0, false};
  return {-30, a > 98};
}

}  // namespace

// The linked component wins over the scene's instance. Both can be null, so callers check the
// result.
AppManager* CameraManagerBaseBall::App() const {
  return links.app ? links.app.get() : AppManager::instance.get();
}

BaseballSim* CameraManagerBaseBall::Sim() const {
  return links.sim ? links.sim.get() : BaseballSim::instance.get();
}

void CameraManagerBaseBall::Awake() {
  MonoInstance::Awake();
  state = State::Batting;
  cachedCamera = gameObject()->GetComponent<sv::Camera>();
  cachedTransform = transform();
  BallFollowingOffsetBat = {-1, 2, -1};
  tweens.clear();
  for (sv::UITweener* tween : sv::UITweener::Collect(*gameObject(), false)) {
    // Off until ShowStart plays them, so no tween moves the camera before the opening.
    tween->SetEnabled(false);
    tweens.emplace_back(tween);
  }
}

// The views and moves a script or a scene's button may ask for.
const sv::MethodTable& CameraManagerBaseBall::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<CameraManagerBaseBall>()
                                           .Add("Reset", &CameraManagerBaseBall::Reset)
                                           .Add("SetHit", &CameraManagerBaseBall::SetHit)
                                           .Add("ShowStart", &CameraManagerBaseBall::ShowStart)
                                           .Add("EndStart", &CameraManagerBaseBall::EndStart)
                                           .Add("SwitchToFreeze", &CameraManagerBaseBall::SwitchToFreeze);
  return table;
}

void CameraManagerBaseBall::SetFov(int num) {
  if (cachedCamera) cachedCamera->fieldOfView = static_cast<float>(num);
  if (nearCamera) {
    nearCamera->fieldOfView = static_cast<float>(num);
    // The near camera draws from 0.3 in the batting view and from 5 at other fields of view.
    nearCamera->nearClipPlane = num == kBattingFov ? 0.3f : 5.0f;
  }
}

void CameraManagerBaseBall::View(const sv::Transform* at, int fov) {
  // Without a place to stand, the camera stays put and just the field of view changes.
  if (at) {
    transform()->SetPosition(at->position());
    transform()->SetRotation(at->rotation());
  }
  SetFov(fov);
}

void CameraManagerBaseBall::Reset() {
  bBunt = bFreeze = false;
  const AppManager* app = App();
  // The flags above are cleared even when this returns; the view and state then stay as they were.
  if (app && app->ActiveGame && !app->ActiveGame->beginOfGame) return;
  if (!links.driver || links.driver->gameStyle() == EGameStyle::HitBall) {
    View(cameraHit.get(), static_cast<int>(kBattingFov));
  } else {
    View(cameraThrow.get(), static_cast<int>(kPitchingFov));
  }
  state = State::Batting;
}

void CameraManagerBaseBall::SetHit() { View(cameraHit.get(), static_cast<int>(kBattingFov)); }

void CameraManagerBaseBall::ShowStart() {
  SetFov(static_cast<int>(kBattingFov));
  RulesRandom& random = links.random ? *links.random : EngineRandom::Shared();
  auto* clips = gameObject()->GetComponent<sv::Animation>();
  // Half of the openings play the clip, the other half the tweens.
  if (random.value() < 0.5f) {
    if (clips) {
      if (sv::AnimationState* opening = clips->GetState(kOpeningClip)) {
        // Plays back and forth, so the opening lasts until EndStart stops it.
        opening->wrapMode = sv::WrapMode::PingPong;
      }
      clips->Play(kOpeningClip);
    }
    return;
  }
  // Stopped first, or the clip and the tweens would both be moving the camera.
  if (clips) clips->Stop(kOpeningClip);
  for (const auto& tween : tweens) {
    if (!tween) continue;
    // Rewound because a tween may still stand where an earlier opening left it.
    tween->ResetToBeginning();
    tween->Play(true);
  }
}

void CameraManagerBaseBall::EndStart() {
  // Which opening was drawn is not remembered, so both kinds are ended.
  if (auto* clips = gameObject()->GetComponent<sv::Animation>()) clips->Stop(kOpeningClip);
  for (const auto& tween : tweens) {
    if (tween) tween->SetEnabled(false);
  }
}

void CameraManagerBaseBall::StartHitBall() {
  const BaseballSim* sim = Sim();
  // The linked angles come first, then the rules engine. With neither, 45 serves as both angles
  // and the camera looks straight out.
  const float hitAngle =
      links.angles ? links.angles->fFinalHitAngleUsed() : sim ? sim->fFinalHitAngleUsed : 45;
  const float turn = links.angles ? links.angles->fCameraRelativeHitAngle()
                     : sim        ? sim->fCameraRelativeHitAngle
                                  : hitAngle;
  // A bunt wins if both flags are set.
  if (bBunt) {
    SwitchToInField(links.ball.get(), hitAngle);
  } else if (bFreeze) {
    state = State::Freeze;
  } else {
    // The hit angle finds the wall point, while the relative angle decides how far the camera
    // turns.
    FollowBallWithCameraRotating(links.ball.get(), FieldingManager().GetWallPosAndHeight(hitAngle),
                                 turn, true);
  }
}

void CameraManagerBaseBall::FollowBall(Ball* ball, const Vector3& v3WallPoint) {
  ballToFollow = ball;
  state = State::FollowingBall;
  // Height is dropped because distances to the wall are measured along the ground.
  followBallWallPoint = {v3WallPoint.x, 0, v3WallPoint.z};
  playerWhoHasOrHadBallInFollowBallCamera.reset();
  // Only x and z are reset; the height in the goal offset stays as it was set.
  BallFollowingOffsetGoal.x = BallFollowingOffsetGoal.z = -6;
  currentFollowingOffset = BallFollowingOffsetBat;
  fFollowBallCameraCurrentFacingAngle = fFollowBallCameraFacingAngleDesired = 45;
  fFollowBallCameraPlayerWeight = 0;
}

void CameraManagerBaseBall::FollowBallWithCameraRotating(Ball* ball, const Vector3& v3WallPoint,
                                                         float angle,
                                                         bool bAllowLongerPullBackOnRotation) {
  // Has to come first: it resets the yaw to 45 and the offset to -6, which the lines below
  // replace. An angle of -10 gives yaw 120, a fast turn and, if allowed, an offset of -105; an
  // angle of 5 gives yaw 90 at the standard rate and keeps -6.
  FollowBall(ball, v3WallPoint);
  const Facing facing = FacingForHitAngle(angle);
  fFollowBallCameraFacingAngleDesired = facing.yaw;
  bFollowBallCameraAllowFastRotation = facing.fast;
  if (facing.fast && bAllowLongerPullBackOnRotation) {
    BallFollowingOffsetGoal.x = BallFollowingOffsetGoal.z =
        BALL_FOLLOWING_OFFSET_PULL_BACK_FAR_X_OR_Z_GOAL;
  }
}

float CameraManagerBaseBall::GetWallWeightForFollowingBallCamera(const Vector3& v3BallPos,
                                                                 const Vector3& v3WallPos) {
  const float d = std::sqrt(Ground(v3BallPos - v3WallPos));
  if (d >= STARTING_TO_GET_CLOSE_TO_WALL_DIST) return 0;
  if (d <= CLOSE_TO_WALL_DIST) return 1;
  // Falls in a straight line from 1 at distance 8 to 0 at 90: at 49 it is 1 - 41 / 82 = 0.5.
  return 1 - (d - CLOSE_TO_WALL_DIST) / (STARTING_TO_GET_CLOSE_TO_WALL_DIST - CLOSE_TO_WALL_DIST);
}

// Changes just the ball and the state, so the wall point, yaw and offsets of the last follow carry
// on.
void CameraManagerBaseBall::FollowBall(Ball* ball) {
  ballToFollow = ball;
  state = State::FollowingBall;
}

void CameraManagerBaseBall::SwitchToInField(Ball* ball, float fAngle) {
  ballToFollow = ball;
  state = State::InField;
  fCameraSpeed = 5;
  fHitAngle = fAngle;
}

void CameraManagerBaseBall::SwitchToGoExtraBase(Ball* ball) {
  ballToFollow = ball;
  state = State::GoExtraBase;
  fCameraSpeed = 3;
}

void CameraManagerBaseBall::LateUpdate() {
  const PlayerOutfitManager* figures = PlayerOutfitManager::instance.get();
  if (!cachedCamera || !figures) return;
  // Called outside a follow too, since passing false is what makes the hidden figures drawn again.
  bottomEdge_.Update(*cachedCamera, state == State::FollowingBall, figures->Figures());
}

void CameraManagerBaseBall::FixedUpdate() {
  const float dt = sv::Time::fixedDeltaTime();
  switch (state) {
    case State::InField: StepInField(dt); break;
    case State::GoExtraBase: StepGoExtraBase(dt); break;
    case State::FollowingBall: StepFollowingBall(dt); break;
    default: break;
  }
}

void CameraManagerBaseBall::StepInField(float dt) {
  sv::Transform& t = *transform();
  // The share of the remaining way covered in one step: 0.02 s at speed 5 gives 0.1, so the camera
  // slows as it nears its place.
  const float blend = dt * fCameraSpeed;
  t.SetPosition(Vector3::Lerp(t.position(), v3CameraInFieldPosition, blend));
  float a = fHitAngle;
  if (ballToFollow) {
    const Vector3 ball = ballToFollow->CurrentPosition();
    // Near the plate the ball's direction swings widely for small moves, so the hit angle is used
    // until the ball is more than 2 units out on x or z. A ball at (10, 10) gives 45.
    if (ball.x > 2 || ball.z > 2) a = std::atan2(ball.z, ball.x) * sv::Mathf::Rad2Deg;
  }
  // The angles blend one by one, as the view always has: a turn across 0/360 goes the long way.
  const Vector3 euler = t.eulerAngles();
  // Yaw runs opposite to the hit angle and is held between 5 and 75: an angle of 45 gives 45, and
  // 100 gives -10, raised to 5.
  const Vector3 goal(15, std::clamp(90 - a, 5.0f, 75.0f), euler.z);
  t.SetEulerAngles(Vector3::Lerp(euler, goal, blend));
}

void CameraManagerBaseBall::StepGoExtraBase(float dt) {
  sv::Transform& t = *transform();
  const float blend = dt * fCameraSpeed;
  // Without a ball the camera keeps its rotation but still moves to its place.
  if (ballToFollow) {
    const Vector3 look = ballToFollow->CurrentPosition() - t.position();
    t.SetRotation(sv::Quaternion::Lerp(t.rotation(), sv::Quaternion::LookRotation(look), blend));
  }
  t.SetPosition(Vector3::Lerp(t.position(), v3CaneraExtraBasePosition, blend));
}

// The point the follow trails: the ball, blended within 0.05 s toward the figure who picks it
// up (and back when he lets it go).
Vector3 CameraManagerBaseBall::FollowedPoint(float dt) {
  // At 0.02 s a step the weight changes by 0.4, so it goes 0.4, 0.8, 1 and the blend is complete
  // on the third step.
  const float rate = dt / FOLLOW_BALL_TO_FOLLOW_PLAYER_COMPLETE_TIME_DELTA;
  const sv::Component* owner = ballToFollow ? ballToFollow->Owner() : nullptr;
  if (owner) {
    // Kept after he lets the ball go, so the blend back still has a figure to start from.
    playerWhoHasOrHadBallInFollowBallCamera = owner->transform();
    fFollowBallCameraPlayerWeight = std::min(1.0f, fFollowBallCameraPlayerWeight + rate);
  } else {
    fFollowBallCameraPlayerWeight = std::max(0.0f, fFollowBallCameraPlayerWeight - rate);
  }
  Vector3 t = ballToFollow ? ballToFollow->CurrentPosition() : Vector3();
  if (fFollowBallCameraPlayerWeight > 0 && playerWhoHasOrHadBallInFollowBallCamera) {
    const float w = fFollowBallCameraPlayerWeight;
    t = t * (1 - w) + playerWhoHasOrHadBallInFollowBallCamera->position() * w;
  }
  // Height is left out, so a high ball doesn't lift the camera; its height comes from the offset.
  return {t.x, 0, t.z};
}

void CameraManagerBaseBall::StepFollowingBall(float dt) {
  sv::Transform& camera = *transform();
  const Vector3 t = FollowedPoint(dt);
  const float wallWeight = GetWallWeightForFollowingBallCamera(t, followBallWallPoint);
  // Copied afresh on each step, because the turn below rotates it in place and would otherwise add
  // up from step to step.
  currentFollowingOffset = BallFollowingOffsetGoal;

  bool rotating = false;
  if (fFollowBallCameraCurrentFacingAngle != fFollowBallCameraFacingAngleDesired) {
    const float rate = bFollowBallCameraAllowFastRotation
                           ? MAX_FOLLOW_BALL_CAMERA_ROTATION_FAST_RATE
                           : MAX_FOLLOW_BALL_CAMERA_ROTATION_STANDARD_RATE;
    // At the standard rate, 25 degrees a second, a turn from 45 to 90 takes 1.8 s. MoveTowards
    // does not overshoot, so the two angles become equal and the turn ends.
    fFollowBallCameraCurrentFacingAngle = sv::Mathf::MoveTowards(
        fFollowBallCameraCurrentFacingAngle, fFollowBallCameraFacingAngleDesired, rate * dt);
    // Also true on the step that reaches the goal, so the final yaw still gets written to the
    // camera.
    rotating = true;
  }
  if (fFollowBallCameraFacingAngleDesired != 45) {
    // The offset is laid out for yaw 45, so it is rotated by the difference. At yaw 90, (-6, 5,
    // -6) becomes about (-8.5, 5, 0), which is behind the ball when looking along x.
    const float turn = (fFollowBallCameraCurrentFacingAngle - 45) * sv::Mathf::Deg2Rad;
    const Vector3 o = currentFollowingOffset;
    currentFollowingOffset = {std::cos(turn) * o.x + std::sin(turn) * o.z, o.y,
                              -std::sin(turn) * o.x + std::cos(turn) * o.z};
  }
  // The 100 is in squared units: with the wall point 100 from the origin, the followed point
  // counts as inside up to about 99.5.
  const bool inside = Ground(t) + 100 <= Ground(followBallWallPoint);
  if (inside && rotating) {
    const Vector3 euler = camera.eulerAngles();
    camera.SetEulerAngles({euler.x, fFollowBallCameraCurrentFacingAngle, euler.z});
  }
  // Zero holds the camera still once the followed point is no longer inside. Near the wall the
  // limit shrinks with the weight: 0.5 allows 50, and 1 stops the camera unless it is turning.
  float limit = 0;
  if (inside) {
    limit = rotating ? CAMERA_INSANE_MAX_SPEED_WHILE_ROTATING
                     : CAMERA_FOLLOW_BALL_TYPICAL_MAX_SPEED * (wallWeight > 0 ? 1 - wallWeight : 1);
  }
  // A long pull-back would take the camera out behind the walls and stands: it backs away only
  // as far as the park goes.
  const Vector3 goal = Ballpark::KeepInside(t + currentFollowingOffset, kParkMargin);
  const Vector3 toGoal = goal - camera.position();
  // The two floors keep the divisions below defined when the camera is already at its goal or no
  // time has passed.
  const float distance = std::max(toGoal.magnitude(), kTiny);
  const float step = std::max(dt, kTiny);
  // Compares the speed needed with the limit. Covering 3 units in 0.02 s needs 150; under a limit
  // of 100 the camera goes two thirds of the way, 2 units.
  if (distance / step <= limit) {
    camera.SetPosition(goal);
  } else {
    camera.SetPosition(camera.position() + toGoal * (limit * step / distance));
  }
}

}  // namespace baseball
