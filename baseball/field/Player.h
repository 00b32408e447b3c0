#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Animation;
class Transform;
}  // namespace sv

namespace baseball {

class Ball;
class PlayerData;

// A baseball figure on the field: one of the nine fielders and the base of the pitcher, the
// runners and the batter. The fielding director gives it one order (catch this fly ball, field
// this grounder, cover that base, throw there ...); the figure then carries it out by itself:
// each frame it tracks the ball and runs its state's action, each physics step it runs toward
// its goal, each late frame it turns toward what it faces. What it does with the ball it
// reports on the PlayBoard.
//
// Orders: CatchBall (a fly ball), FieldHardGrounder, FieldSofterGrounder,
// FieldSofterGrounderPoorly, CatcherCatchBall (the pitch), ThrowBallToBaseAfterDelay,
// ThrowBallToBaseNow, ThrowBallToPositionNow, RunToBaseWithBall, CoverBase,
// CoverBaseVerySlowly, CoverBaseAndPrepareToCatchThrow, SetUpRelayMan,
// InfielderFeignAtHardOutfieldSingleThenBecomeRelayMan, PursueExtraBaseHit,
// SecondaryPursueExtraBaseHit, PursueHomeRun, SecondaryPursueHomeRun, ErrorFlyBall,
// ErrorHardGrounder, ChaseAndRetrieveBallAfterErrorDelay, StopWhatYoureDoing; ForceBallToPlayer
// and ReleaseBall hand the ball over at once.
// Reports: a finished catch or pick-up sets bBallFieldedOrCaught and iFieldingPlayerWithBall;
// an error bBallErrored and iFieldingPlayerWithBall; a fielder with the ball on a base (carried
// there, or a throw caught there, which clears bBallFieldedOrCaught) bFielderTouchingBaseWithBall
// and iBaseTouchedByFielder. State() tells what it is doing, HasBall() whether it holds the ball.
//
// Field frame: the ground is the x-z plane, y up, home plate at the origin; speeds are field
// units per second.
class Player : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Player";

  enum class PlayerState : int {
    Idle = 0,
    CatchingBall = 1,
    GoToRelayLocation = 2,
    FieldHardGrounder = 3,
    FieldSofterGrounder = 4,
    HasBallIdle = 5,
    CoverBase = 6,
    RunToFirstBaseWithBall = 7,
    RunToSecondBaseWithBall = 8,
    RunToThirdBaseWithBall = 9,
    RunHomeWithBall = 10,
    CoverFirstAndCatchThrow = 11,
    CoverSecondAndCatchThrow = 12,
    CoverThirdAndCatchThrow = 13,
    CoverHomeAndCatchThrow = 14,
    AboutToThrowBallToBase = 15,
    InfielderFeignSingleForAShortTime = 16,
    InfielderFeignSingleForAShortTimeThenStop = 17,
    InfielderPursuePseudoCatchOnSingleForAShortTime = 18,
    FieldSofterGrounderPoorly = 19,
    ErrorFlyBall = 20,
    ErrorFlyBallBadly = 21,
    ErrorGroundBall = 22,
    ChaseAndRetrieveBall = 23,
    PursueHomeRun = 24,
    SecondaryPursueHomeRun = 25,
    PursueExtraBaseHit = 26,
    SecondaryPursueExtraBaseHit = 27,
    ChaseBallAfterDelay = 28,
    CatcherCatchBall = 29,
  };
  enum class FacingState : int {
    FaceRunDirection = 0,
    FaceBall = 1,
    FaceHomePlate = 2,
    FacePitchingRubber = 3,
    FaceFirstBase = 4,
    FaceConstantDirection = 5,
  };
  // The height class of the coming ball where the figure meets it: High 1.5 to 3 units up (and
  // every fly ball run to), Ground below 0.5, StretchMedium 0.5 to 1.5 or above 3; Medium is
  // only ever given, never measured.
  enum class BallTrackingType : int { None = 0, High = 1, Medium = 2, Ground = 3, StretchMedium = 4 };

  // --- What the figure is and holds ---
  const PlayerData* data = nullptr;  // a row of the data tables, which outlive every figure
  sv::Ref<Ball> ballToCatch;
  sv::Ref<Ball> caughtBall;  // present exactly while the figure has the ball
  BallTrackingType ballTrackingType = BallTrackingType::None;
  BallTrackingType forcedBallTrackingType = BallTrackingType::None;
  // The hand point a held ball sits on and throws leave from; when absent, the point the
  // figure's outfit (PlayerOutfit) takes from its body model, else the figure itself.
  sv::Ref<sv::Transform> BallCarryingPoint;
  int iFieldingIndex = 0;  // DefensePosition order: reported as the fielder with the ball

  // --- Running and facing ---
  float currentSpeed = 0;
  FacingState facingState = FacingState::FaceRunDirection;
  float facingTransitionSpeed = kMinTurnRate;
  sv::Vector3 goalDirection;
  sv::Vector3 goalFacing{0, 0, 1};
  sv::Vector3 currentDirection;
  sv::Vector3 currentFacing{0, 0, 1};
  sv::Vector3 goalPos;
  float goalSpeed = 0;
  float currentDecel = 0;
  float currentAccel = 0;
  bool shouldDecelToGoal = false;
  bool shouldStopAtGoal = false;
  float runningDelayTimer = 0;
  bool currentRunningTaskFinished = false;
  // The last physics step ended at speed 0 (false while a start delay counts down).
  bool finishedRunning = true;

  // --- Behaviour ---
  PlayerState state = PlayerState::Idle;
  float behaviorExpireTimer = 0;
  float chasingDelay = 0;
  float timeCatchingFinishes = 0;
  bool wantsToCatch = false;
  float timeTillOkToCatch = 0;
  bool handsRaised = false;
  bool isRaised = false;  // cleared only by InitPosition: keeps a grounder fielder off the idle clip
  float headAngle = 0;
  bool catchingStarted = false;
  bool useToss = false;
  float throwDelayTimer = 0;
  float fSpeedForThrowToBase = 0;
  int iBaseToThrowTo = 0;
  bool bForceBadThrow = false;  // stored with the pending throw, which does not read it
  sv::Vector3 catchFacing;
  float fCatcherTimeDelay = 0;

  static constexpr float kMinTurnRate = 3.141593f;

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  virtual void Init(const PlayerData& row) { data = &row; }
  const PlayerData* Data() const { return data; }
  FacingState Facing() const { return facingState; }
  PlayerState State() const { return state; }
  sv::Vector3 GetCurrentLocation() const;
  // The point straight below v on the ground.
  static sv::Vector3 OnGround(const sv::Vector3& v) { return {v.x, 0, v.z}; }

  // --- Movement, facing and clips ---
  void InitPosition(const sv::Vector3& worldPos);
  void RunTo(const sv::Vector3& goal, float speed, float accel, float delaySec,
             bool decelToGoal, bool stopAtGoal = false);
  void StopRunning(bool urgent = false);
  void StopRunning(float decel);
  void StopRunningGradual();
  void SetDecelerationRate(float decel) { currentDecel = decel; }
  // One physics step of the run; true when it ended standing.
  bool UpdateRunning(float dt);
  void SetFacing(FacingState facing, float transitionTime = 0.2f);
  void SetFacing(const sv::Vector3& lookAt, float transitionTime = 0.2f);
  void UpdateGoalFacing();
  void UpdateFacing(float deltaTime);
  void PlayAnimation(std::string_view name);
  // Sets the clip to loop and plays it.
  void LoopAnimation(std::string_view name);
  void CrossfadeAnimation(std::string_view name, float time = 0.2f);
  void UpdateAnimationState();

  // --- Tracking and catching ---
  void TrackBall();
  void TrackHighBall() { ballTrackingType = BallTrackingType::High; }
  void TrackMediumBall() { ballTrackingType = BallTrackingType::Medium; }
  void TrackGroundBall() { ballTrackingType = BallTrackingType::Ground; }
  void StopTrackingBall();
  float TimeToBallContact() const;
  BallTrackingType DetermineCurrentBallTrackingType(float timeToContact) const;
  void UpdateBallTracking();
  bool WantToRaiseHands(float timeToBall) const;
  void RaiseHands();
  bool WantToLowerHands() const;
  void LowerHands();
  void CatchBall(Ball& ball);
  bool ShouldCatchBall(bool bIgnoreHeight) const;
  bool TryCatchBall(bool bIgnoreHeight);
  void ForceBallToPlayer(Ball& ball);
  bool HasBall() const { return static_cast<bool>(caughtBall); }
  bool IsCatchingFinished() const;
  void ReleaseBall();
  void FaceBallOnce(float transitionTime = 0.2f);
  void InitCatchBallRunning(bool bCapTopSpeed);
  void UpdateCatchBallRunning();
  void CatcherCatchBall(float fHorizontalTarget, float fVerticalTarget, Ball& ball);
  // The catcher's clip for a pitch at that zone point.
  static std::string_view CatcherClip(float horizontal, float vertical);

  // --- Grounders ---
  void FieldHardGrounder(Ball& ball);
  void FieldSofterGrounder(Ball& ball);
  void FieldSofterGrounderPoorly(Ball& ball);
  void InitFieldHardGrounderRunning(bool bOverrideToInfielderFeigningDirection, bool flag = true);
  void UpdateFieldHardGrounderRunning();
  void UpdateFieldSofterGrounderRunning();
  sv::Vector3 OffsetGoalByHandsPositionForPickingUp(const sv::Vector3& p, bool flag = true) const;

  // --- Throws, relays, pursuit and errors ---
  void ThrowBallToBaseAfterDelay(int iBase, float fThrowSpeed, float fThrowDelay, bool bForceBad);
  void ThrowBallToBaseNow(int baseIndex, float speed, bool forceBadThrow);
  void ThrowBallToPositionNow(const sv::Vector3& pos, float speed);
  void RunToBaseWithBall(int iBase);
  // bUrgent is kept for the callers; the cover runs the same either way.
  void CoverBase(int iBase, bool bUrgent, bool shouldStopAtBase = false);
  void CoverBaseVerySlowly(int iBase);
  void CoverBaseAndPrepareToCatchThrow(int iBase, Ball& ball);
  // The two flags are kept for the callers; the relay run is the same either way.
  void SetUpRelayMan(Ball& ball, bool bRelayManShouldBeTwoBasesFromLeadRunner,
                     bool bStayShallow = false);
  void InfielderFeignAtHardOutfieldSingleThenBecomeRelayMan(Ball& ball, float fTimeBeforeChange,
                                                            bool bActuallyBecomeRelayMan);
  void UpdateInfielderFeignSingleForAShortTime(float deltaTime, bool bSwitchToRelayMan);
  void UpdateChaseBallRunning(bool force = false);
  // The ball he waits for lies still on the ground and he has not started picking it up.
  bool LooseBallStoppedShort() const;
  static sv::Vector3 CalculateBallFieldingPosition(const Ball& ball, const sv::Vector3& fielderPos,
                                                   float fielderSpeed);
  void PursueExtraBaseHit(Ball& ball);
  void SecondaryPursueExtraBaseHit(Ball& ball);
  void PursueHomeRun(Ball& ball, bool bPrimaryOutfielder = true);
  void SecondaryPursueHomeRun(Ball& ball) { PursueHomeRun(ball, false); }
  void StopWhatYoureDoing();
  void ErrorFlyBall(Ball& ball);
  void ErrorHardGrounder(Ball& ball);
  bool TryErrorBall(bool bIgnoreHeight, bool bRollEspeciallyFar);
  void ErrorBallNow(bool bRollEspeciallyFar);
  void DoErrorHighBall();
  void DoErrorGroundBall();
  void ChaseAndRetrieveBallAfterErrorDelay(Ball& ball);

 protected:
  sv::Animation* Clips() const;

 private:
  void RunStateAction(float dt);
  void StopNow();
  void GiveUp();
  void ReportCatch() const;
  bool BallWasCaught() const;
  bool FieldGrounderStep(bool hardPath);
  void ReportBaseTouch(int base) const;
  void ThrowCountdown(float dt);
  void ApplyFacingTransition(float transitionTime);
  void GoToGrounder(PlayerState grounderState, Ball& ball);
  void RunShortOfWall(Ball& ball, float margin, float speed, float accel);
  sv::Transform& CarryPoint() const;

  mutable sv::Ref<sv::Animation> clips_;
};

}  // namespace baseball
