#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "baseball/foundation/common/EHitResult.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace sv

namespace baseball {

enum class BallStatus : int {
  InAir = 0,
  LandedFair = 1,
  WallFair = 2,
  HomeRunDouble = 3,
  HomeRun = 4,
  LandedFoul = 5,
  WallFoul = 6,
  OverWallFoul = 7,
};

// The baseball. It replays a path worked out in advance (physics off), then falls free under
// physics from the last segment's velocity, or rides in a fielder's hand. While it moves it
// keeps a landing status from what it meets: the ground (fair or foul by the spot), the fair
// and foul walls, the home-run zone and poles, the zone beyond the foul fence.
class Ball : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Ball";

  enum class State : int { Idle = 0, FlyingTrajectory = 1, FlyingFree = 2, Caught = 3 };
  using Path = std::vector<sv::Vector3>;

  static constexpr const char* kLayerNames[6] = {"CollisionGround",      "CollisionHomerun",
                                                 "CollisionPole",        "CollisionInFieldWall",
                                                 "CollisionFoul",        "CollisionFoulWall"};
  static int LAYER_GROUND, LAYER_HOMERUN, LAYER_POLE, LAYER_FAIR_WALL, LAYER_FOUL_OVER,
      LAYER_FOUL_WALL;

  // The shadow marker dragged along the ground; may be absent.
  sv::Ref<sv::GameObject> Shadow;
  // Read when the ball's ray meets the fair wall: the match's decided result of the batted
  // ball (a double bounces back off the wall), and whether a batting challenge is running
  // with a ball that is not its home run (it bounces back at half speed). Unset reads as none.
  std::function<EHitResult()> currentHitResult;
  // A double's bounce is turned by FieldingManager::angleDouble.
  std::function<bool()> challengeBouncesOffWall;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const sv::Collision& collision) override;

  void Launch(const Path& trajectory, float flightDuration, float initialTimeOffset = 0);
  void Catch(sv::Transform* parent, sv::Component* playerWhoCaughtBall);
  void Release();
  void InitPosition(const sv::Vector3& pos);
  void EnableBallPhysics(bool enable);
  void SetTrailRender(bool flag);

  bool HasLanded() const { return status != BallStatus::InAir; }
  bool IsLandingPositionFair() const;
  bool IsLandingPositionVeryCloseToHomePlate() const;
  bool HasBeenCaught() const { return state == State::Caught; }
  bool IsHomeRunOver() const { return status == BallStatus::HomeRun; }
  sv::Vector3 CurrentPosition() const { return currentPosition; }
  float CurrentTime() const { return currentTime; }
  sv::Vector3 CurrentVelocity() const;
  sv::Vector3 CurrentLandingPoint(float groundLevel) const;
  sv::Vector3 GetPositionForTime(float time) const;
  sv::Vector3 GetPosAfterTime(float time) const;
  float GetMaxElevation() const;
  float GetRemainingTimeToLanding() const { return duration - currentTime; }
  const Path& Trajectory() const { return positions; }
  float Duration() const { return duration; }
  sv::Component* Owner() const { return owner.get(); }
  BallStatus Status() const { return status; }

  static bool IsProperCollisionLayer(int layer);
  void HandleCollisionWithLayer(int hitLayer);

  Path positions;
  float duration = 0.0f;
  float currentTime = 1.0f;
  float launchTime = 0.0f;
  sv::Vector3 currentPosition, previousPosition;
  float landingSpotX = 0.0f, landingSpotZ = 0.0f;
  // The figure holding the ball.
  sv::Ref<sv::Component> owner;
  State state = State::Idle;
  BallStatus status = BallStatus::InAir;

 private:
  sv::Vector3 SegmentVelocity(int k) const;
  int SegmentAt(float time) const;
  void SetLandingSpot(const sv::Vector3& spot);
  void OnFairWallRay();
  void Detach(bool physics);
  void ShowShadow(bool shown, const char* caller);
  void ScaleVelocity(float factor);

  sv::Ref<sv::Rigidbody> body_;
};

}  // namespace baseball
