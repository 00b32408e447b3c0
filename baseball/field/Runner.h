#pragma once
#include <deque>
#include <string_view>

#include "baseball/field/Player.h"

namespace baseball {

// A figure that runs the bases: a base runner, or the batter once he has hit. The director
// fills its queue of small tasks (run or round to a base, lead off, wait, turn, dive back,
// celebrate, walk off), task by task or through the ready-made scripts; the runner then works
// through them one after another by itself. Two shared flags, set when the batted ball is
// caught or lands, release the runners waiting for them.
//
// Bases: 0 home plate (the batter's start), 1 first, 2 second, 3 third, 4 home plate as the
// scoring point. Every target base lies in 0..4.
class Runner : public Player {
 public:
  static constexpr std::string_view kClassName = "Runner";

  enum class RunnerState : int {
    Idle = 0,
    RunReady = 1,
    RunToBaseStraight = 2,
    RunToBaseStraightWithSuperAcceleration = 3,
    RunToBaseWithRounding = 4,
    DelayUntilBallCaught = 5,
    DelayUntilBallDropsIn = 6,
    DelayTime = 7,
    GoHalfwayToBase = 8,
    GoALittleBitTowardBase = 9,
    ReturnToBench = 10,
    ReadyToTagUpFromBase = 11,
    FaceBall = 12,
    FaceRunningDirection = 13,
    FaceHomePlate = 14,
    FaceFirstBase = 15,
    FacePitchingRubber = 16,
    DelayUntilSwingEnd = 17,
    DiveIntoBase = 18,
    Celebrate = 19,
  };

  // One task. It keeps a quarter of the speed it is given: the speed the run is made at.
  struct StateInfo {
    RunnerState state = RunnerState::Idle;
    int targetBase = 0;
    float speed = 0;
    float duration = 0;  // a DelayTime's length; 0 marks an instant FaceRunningDirection
    bool slide = false;
    bool stopOnTarget = false;

    StateInfo() = default;
    StateInfo(RunnerState state, float givenSpeed, int targetBase, float duration, bool slide,
              bool stopOnTarget)
        : state(state), targetBase(targetBase), speed(givenSpeed / 4), duration(duration),
          slide(slide), stopOnTarget(stopOnTarget) {}
  };

  // Set by the director when the batted ball is caught on the fly and when it lands; both are
  // cleared before every pitch. A runner waits for them without a time limit.
  static inline bool bBallCaught = false;
  static inline bool bBallDroppedIn = false;
  static constexpr float kBenchX = -55, kBenchZ = 15;

  std::deque<StateInfo> statesQueue;
  StateInfo currentState;
  int currentBase = 0;
  int lastBaseTouched = 0;  // 0 while the batter has not left home plate
  float delayStartTime = 0;
  float swingTime = 0;
  float celebrateTime = 0;
  bool slideStarted = false;  // cleared only by Init and InitPosition
  bool isBatter = false;
  int baseRunningCurvePosLast = 0;

  void Update() override;
  void Init(const PlayerData& row) override;
  using Player::InitPosition;
  // At his lead-off point on that base, idle, with an empty queue.
  virtual void InitPosition(int baseIndex);
  void SetIdle();
  bool IsRunningOver() const;
  int GetLastTargetBase() const;

  // --- Single tasks ---
  void QueueRunReady();
  void QueueRunToBase(int targetBase, bool bFast, bool bSlide, bool bStopOnTarget,
                      bool isStealThird = false);
  void QueueRunToBaseWithRounding(int targetBase, bool bFast, bool bSlide, bool bStopOnTarget);
  void QueueRunToBaseWithSuperAcceleration(int targetBase, bool bSlide, bool bStopOnTarget);
  void QueueBatterRunToBaseALittleSlowerThanNormal();
  void QueueGetReadyToTagUpFromBase(int targetBase, bool bFast);
  void QueueGoALittleBitTowardBase(int targetBase, bool bFast);
  void QueueGoHalfwayToBase(int targetBase);
  void QueueDiveIntoBase(int iBase);
  void QueueDelay(float duration);
  void QueueDelayUntilBallCaught();
  void QueueDelayUntilBallDropsIn();
  void QueueDelayUntilSwingEnd();
  void QueueFaceBall();
  void QueueFaceRunningDirection(bool instant);
  void QueueFaceHomePlate();
  void QueueFaceFirstBase();
  void QueueFacePitchingRubber();
  void QueueReturnToBench();
  void QueueReturnToBenchBatter();
  void QueueCelebrate();

  // --- Ready-made scripts ---
  void AddQueueBatterFlyOut();
  void AddQueueBatterLineOut();
  void AddQueueBatterPopOut();
  void AddQueueBatterHomeRun();
  void AddQueueBatterBase(int iBase);
  void AddQueueRunnerBase(int iBase);
  void AddQueueRunnerGoHalf(int iBase);
  void AddQueueRunnerGoALittle(int iBase);
  void AddQueueRunnerGetReadyToTagUpFromBase(int iBase);
  void AddQueueRunnerBaseToBench(int iBase1, int iBase2);
  void AddQueueRunnerHomeRun(int iBase);
  void AddQueueRunnerSingle(int iBase);
  void AddQueueRunnerDouble(int iBase);

 private:
  void Queue(RunnerState state, float givenSpeed, int targetBase, float duration = 0,
             bool slide = false, bool stopOnTarget = false);
  void QueueAtLast(RunnerState state, float duration = 0);
  void StartSlideOrDive();
  bool IsCurrentTaskFinished();
  void OnNewState();
  void StartRunToBase();
  void BatterStartsOff(bool bFastRunningDirectionTurn);
  void RoundAndRun(int base, bool bFast);
};

}  // namespace baseball
