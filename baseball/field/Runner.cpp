/*
 * Plays a base runner's part in a play as a queue of small tasks: runs, waits, turns, a dive, a
 * celebration, the way to the bench. The Queue methods append single tasks, and the AddQueue
 * scripts string them into whole plays. Update asks IsCurrentTaskFinished about the current task,
 * takes the next one off the front when it is done, and has OnNewState start it. Finished runs
 * record their base in lastBaseTouched and in FieldingManager's flags. InitPosition empties the
 * queue, so it must come before a script is queued. As a target, home is base 4; 0 is where the
 * batter starts.
 */
#include "baseball/field/Runner.h"

#include "baseball/field/AnimationName.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/foundation/root/AudioManager.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

using S = Runner::RunnerState;
using FM = FieldingManager;

// The speeds the tasks are given; each task keeps a quarter of it.
constexpr float kFast = 35, kSlowRounding = 17, kSlow = 20, kStealThird = 29, kSuper = 45,
                kALittleSlower = 25.5f, kDive = 10, kBench = 20;
constexpr float kSlideReachSqr = 16;
// Seconds, counted from the start of the waiting task and not from the swing itself.
constexpr float kSwingEnd = 0.5f;
constexpr float kCelebration = 2;

// The tasks that end on a base and so mark it as reached. Going halfway, taking a small lead and
// returning to the bench are moves too, but they end off a base and must stay out of this list.
bool IsRun(S state) {
  return state == S::RunToBaseStraight || state == S::RunToBaseStraightWithSuperAcceleration ||
         state == S::RunToBaseWithRounding || state == S::ReadyToTagUpFromBase ||
         state == S::DiveIntoBase;
}

}  // namespace

// Keeps the address of the row, so the row must outlive its use here. The queue is left as it is;
// InitPosition clears it.
void Runner::Init(const PlayerData& row) {
  data = &row;
  currentBase = lastBaseTouched = 0;
  slideStarted = false;
  currentState = StateInfo();
}

// currentBase has to be set before SetIdle, which copies it into the idle task as its target.
// Clearing slideStarted allows one more slide or dive.
void Runner::InitPosition(int baseIndex) {
  currentBase = baseIndex;
  Player::InitPosition(FM::LeadingPositions[baseIndex]);
  SetIdle();
  slideStarted = false;
  lastBaseTouched = baseIndex;
}

// Drops the tasks still waiting as well as the current one, so a script cut short this way does
// not resume.
void Runner::SetIdle() {
  statesQueue.clear();
  StopRunning(false);
  currentState = StateInfo(S::Idle, 0, currentBase, 0, false, false);
}

// Looks at the current task alone: a runner still on the way to the bench counts as done, and so
// does an idle one whose new script has not yet been taken up by Update.
bool Runner::IsRunningOver() const {
  return currentState.state == S::Idle || currentState.state == S::ReturnToBench;
}

// The base the runner will be at or heading for once the queue as it stands has played out.
int Runner::GetLastTargetBase() const {
  return statesQueue.empty() ? currentState.targetBase : statesQueue.back().targetBase;
}

void Runner::Queue(RunnerState state, float givenSpeed, int targetBase, float duration, bool slide,
                   bool stopOnTarget) {
  statesQueue.emplace_back(state, givenSpeed, targetBase, duration, slide, stopOnTarget);
}

// For tasks without a base of their own: they inherit the last target, so that later tasks and the
// slide test still find the right base.
void Runner::QueueAtLast(RunnerState state, float duration) {
  Queue(state, 0, GetLastTargetBase(), duration);
}

void Runner::QueueRunReady() { QueueAtLast(S::RunReady); }

// A slide forces a stop on the base. Stealing third overrides bFast: with both set the speed is
// 29, not 35.
void Runner::QueueRunToBase(int targetBase, bool bFast, bool bSlide, bool bStopOnTarget,
                            bool isStealThird) {
  QueueRunReady();
  Queue(S::RunToBaseStraight, isStealThird ? kStealThird : bFast ? kFast : kSlow, targetBase, 0,
        bSlide, bSlide || bStopOnTarget);
}

void Runner::QueueRunToBaseWithRounding(int targetBase, bool bFast, bool bSlide, bool bStopOnTarget) {
  QueueRunReady();
  Queue(S::RunToBaseWithRounding, bFast ? kFast : kSlowRounding, targetBase, 0, bSlide,
        bSlide || bStopOnTarget);
}

// No RunReady goes in front, so the run clip is not crossfaded in first as it is for
// QueueRunToBase.
void Runner::QueueRunToBaseWithSuperAcceleration(int targetBase, bool bSlide, bool bStopOnTarget) {
  Queue(S::RunToBaseStraightWithSuperAcceleration, kSuper, targetBase, 0, bSlide,
        bSlide || bStopOnTarget);
}

void Runner::QueueBatterRunToBaseALittleSlowerThanNormal() {
  Queue(S::RunToBaseStraight, kALittleSlower, 1);
}

void Runner::QueueGetReadyToTagUpFromBase(int targetBase, bool bFast) {
  Queue(S::ReadyToTagUpFromBase, bFast ? kFast : kSlowRounding, targetBase);
}

// The lead is always run at speed 17 (see OnNewState); the stored speed is kept as given.
void Runner::QueueGoALittleBitTowardBase(int targetBase, bool bFast) {
  Queue(S::GoALittleBitTowardBase, bFast ? kFast : kSlowRounding, targetBase);
}

// The speeds stored by this task, the dive and the return to the bench do not set their pace:
// OnNewState runs them at 5, 35 and 5.
void Runner::QueueGoHalfwayToBase(int targetBase) { Queue(S::GoHalfwayToBase, kFast, targetBase); }
void Runner::QueueDiveIntoBase(int iBase) { Queue(S::DiveIntoBase, kDive, iBase); }
void Runner::QueueDelay(float duration) { QueueAtLast(S::DelayTime, duration); }
void Runner::QueueDelayUntilBallCaught() { QueueAtLast(S::DelayUntilBallCaught); }
void Runner::QueueDelayUntilBallDropsIn() { QueueAtLast(S::DelayUntilBallDropsIn); }
void Runner::QueueDelayUntilSwingEnd() { QueueAtLast(S::DelayUntilSwingEnd); }
void Runner::QueueFaceBall() { QueueAtLast(S::FaceBall); }
void Runner::QueueFaceRunningDirection(bool instant) {
  // The duration serves as a flag here, not as a wait: 0 turns at once, 1 turns over 0.2 s.
  QueueAtLast(S::FaceRunningDirection, instant ? 0.0f : 1.0f);
}
void Runner::QueueFaceHomePlate() { QueueAtLast(S::FaceHomePlate); }
void Runner::QueueFaceFirstBase() { QueueAtLast(S::FaceFirstBase); }
void Runner::QueueFacePitchingRubber() { QueueAtLast(S::FacePitchingRubber); }
void Runner::QueueReturnToBench() { Queue(S::ReturnToBench, kBench, GetLastTargetBase()); }

// The flag is read when a bench task starts, not now; that is the moment the bat is dropped.
void Runner::QueueReturnToBenchBatter() {
  isBatter = true;
  QueueReturnToBench();
}

void Runner::QueueCelebrate() { Queue(S::Celebrate, 0, 0); }

// --- Scripts ---

void Runner::BatterStartsOff(bool bFastRunningDirectionTurn) {
  QueueDelayUntilSwingEnd();
  QueueFaceRunningDirection(bFastRunningDirectionTurn);
}

// Two legs per base: through the rounding point without stopping, then straight to the base
// itself. The base is marked at the end of both, which does no harm.
void Runner::RoundAndRun(int base, bool bFast) {
  QueueRunToBaseWithRounding(base, bFast, false, false);
  QueueRunToBase(base, bFast, false, false);
}

void Runner::AddQueueBatterFlyOut() {
  BatterStartsOff(false);
  RoundAndRun(1, false);
  // If the ball has already been caught by now, this wait ends on the next frame.
  QueueDelayUntilBallCaught();
  QueueReturnToBench();
}

void Runner::AddQueueBatterLineOut() {
  BatterStartsOff(false);
  QueueGoHalfwayToBase(1);
  QueueDelayUntilBallCaught();
  QueueReturnToBench();
}

void Runner::AddQueueBatterPopOut() {
  BatterStartsOff(false);
  QueueRunToBase(1, true, false, false);
  QueueDelayUntilBallCaught();
  QueueReturnToBench();
}

void Runner::AddQueueBatterHomeRun() {
  BatterStartsOff(false);
  for (int base = 1; base <= 3; ++base) RoundAndRun(base, true);
  // The last leg is spelled out because here the rounding run stops on its target, unlike those of
  // RoundAndRun.
  QueueRunToBaseWithRounding(4, true, false, true);
  QueueRunToBase(4, true, false, false);
  QueueReturnToBench();
}

// For a double, iBase 2: around first, on to second, a small lead toward third, back to second at
// the slow speed, then face home.
void Runner::AddQueueBatterBase(int iBase) {
  BatterStartsOff(false);
  if (iBase == 2) {
    RoundAndRun(1, true);
    QueueRunToBaseWithRounding(2, true, false, false);
  }
  // Other bases get no run: the script ends after the swing wait and the turn.
  if (iBase != 1 && iBase != 2) return;
  QueueRunToBase(iBase, true, false, false);
  QueueGoALittleBitTowardBase(iBase + 1, false);
  QueueRunToBase(iBase, false, false, true);
  QueueFaceHomePlate();
}

void Runner::AddQueueRunnerBase(int iBase) {
  QueueRunToBase(iBase, true, false, true);
  if (iBase == 4) QueueReturnToBench();
  else QueueFaceHomePlate();
}

// iBase is the base ahead. With 2 the runner waits midway between first and second, then goes back
// to first.
void Runner::AddQueueRunnerGoHalf(int iBase) {
  QueueGoHalfwayToBase(iBase);
  QueueDelayUntilBallCaught();
  QueueRunToBase(iBase - 1, false, false, true);
  QueueFaceHomePlate();
}

void Runner::AddQueueRunnerGoALittle(int iBase) {
  QueueGoALittleBitTowardBase(iBase, true);
  QueueGetReadyToTagUpFromBase(iBase - 1, true);
  QueueDelayUntilBallCaught();
  QueueFaceHomePlate();
}

void Runner::AddQueueRunnerGetReadyToTagUpFromBase(int iBase) {
  QueueGetReadyToTagUpFromBase(iBase, true);
  QueueDelayUntilBallCaught();
  QueueFaceHomePlate();
}

// With 2 and 4: second and third are rounded fast, home is reached at the slow speeds, then the
// bench. When iBase1 is not below iBase2, the slow last leg is all that runs.
void Runner::AddQueueRunnerBaseToBench(int iBase1, int iBase2) {
  for (int base = iBase1; base < iBase2; ++base) RoundAndRun(base, true);
  QueueRunToBaseWithRounding(iBase2, false, false, false);
  QueueRunToBase(iBase2, false, false, true);
  QueueReturnToBench();
}

// iBase is the next base to reach, so a runner on second passes 3 and covers third and home.
void Runner::AddQueueRunnerHomeRun(int iBase) {
  for (int base = iBase; base <= 4; ++base) RoundAndRun(base, true);
  QueueReturnToBench();
}

void Runner::AddQueueRunnerSingle(int iBase) {
  if (iBase == 4) {
    QueueRunToBase(4, true, false, true);
    QueueCelebrate();
    QueueReturnToBench();
    return;
  }
  RoundAndRun(iBase, true);
  QueueGoALittleBitTowardBase(iBase + 1, false);
  QueueRunToBase(iBase, false, false, true);
  QueueFaceHomePlate();
}

// iBase is the first base reached, and the runner goes one further: 2 ends on third, 3 scores.
// With 4 he is already heading home and stops there.
void Runner::AddQueueRunnerDouble(int iBase) {
  if (iBase == 3) {
    RoundAndRun(3, true);
    QueueRunToBaseWithRounding(4, true, false, false);
    QueueRunToBase(4, true, false, true);
    QueueReturnToBench();
  } else if (iBase == 4) {
    QueueRunToBaseWithRounding(4, true, false, true);
    QueueRunToBase(4, true, false, true);
    QueueReturnToBench();
  } else {
    RoundAndRun(iBase, true);
    QueueRunToBaseWithRounding(iBase + 1, true, false, false);
    QueueRunToBase(iBase + 1, true, false, true);
    QueueFaceHomePlate();
  }
}

// --- Working through the queue ---

void Runner::Update() {
  Player::Update();
  const float dt = sv::Time::deltaTime();
  if (swingTime > 0) swingTime -= dt;
  if (celebrateTime > 0) celebrateTime -= dt;
  // Must come before the task can change, as afterwards currentState would name the next target
  // base.
  StartSlideOrDive();
  // One task a frame: a task that ends at once lets the next start on the following frame.
  if (!IsCurrentTaskFinished()) return;
  if (statesQueue.empty()) {
    // An idle task counts as finished, so this repeats each frame until something is queued.
    SetIdle();
  } else {
    currentState = statesQueue.front();
    statesQueue.pop_front();
  }
  OnNewState();
}

// The slide or dive clip starts once per placement, on the first frame within 4 units.
void Runner::StartSlideOrDive() {
  if (slideStarted) return;
  const bool near = (GetCurrentLocation() - FM::RunnerBasePositions[currentState.targetBase])
                        .sqrMagnitude() < kSlideReachSqr;
  if (!near) return;
  if (currentState.state == S::DiveIntoBase) {
    PlayAnimation(AnimationName::dive);
    slideStarted = true;
  } else if (currentState.slide) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(SoundIds::FielderSliding);
    PlayAnimation(AnimationName::slide);
    slideStarted = true;
  }
}

// Not a plain query: it marks bases and starts the run clip as tasks end, so it should be asked
// once a frame, from Update.
bool Runner::IsCurrentTaskFinished() {
  const StateInfo& task = currentState;
  if (IsRun(task.state)) {
    if (!currentRunningTaskFinished) return false;
    // A rounding run marks its base as soon as it reaches the rounding point.
    lastBaseTouched = task.targetBase;
    // This raises the flag for the base reached and leaves that of the base behind alone.
    FM::currentManOnBase[task.targetBase] = true;
    return true;
  }
  switch (task.state) {
    case S::RunReady:
      // Started as the task ends, so the crossfade falls on the same frame as the start of the run
      // queued behind it.
      CrossfadeAnimation(AnimationName::run, 0.2f);
      return true;
    case S::GoHalfwayToBase: case S::GoALittleBitTowardBase: case S::ReturnToBench:
      return currentRunningTaskFinished;
    case S::DelayUntilBallCaught: return bBallCaught;
    case S::DelayUntilBallDropsIn: return bBallDroppedIn;
    case S::DelayTime: return sv::Time::time() > delayStartTime + task.duration;
    case S::DelayUntilSwingEnd: return swingTime < 0;
    case S::Celebrate: return celebrateTime <= 0;
    // Idle and the facing tasks end at once, so a 0.2 s turn goes on while the next task begins.
    default: return true;
  }
}

void Runner::StartRunToBase() {
  const StateInfo& task = currentState;
  // Leaving home comes first in the test: until a base is marked, acceleration is 45 even for a
  // super run. From first on it is 13.5 for a super run and 12 otherwise.
  const float accel = lastBaseTouched == 0                                      ? 45.0f
                      : task.state == S::RunToBaseStraightWithSuperAcceleration ? 13.5f
                                                                                : 12.0f;
  RunTo(FM::RunnerBasePositions[task.targetBase], task.speed, accel, 0, task.stopOnTarget, false);
  // Harder braking for the slide; the queueing methods pair a slide with a stop on the base.
  if (task.slide) currentDecel = 80;
}

void Runner::OnNewState() {
  const StateInfo& task = currentState;
  const int target = task.targetBase;
  switch (task.state) {
    case S::Idle: case S::RunReady: break;
    case S::RunToBaseStraight: case S::RunToBaseStraightWithSuperAcceleration:
    case S::ReadyToTagUpFromBase:
      StartRunToBase();
      break;
    case S::RunToBaseWithRounding:
      baseRunningCurvePosLast = FM::Base_Running_Start_Index[target];
      RunTo(FM::BaseRunningTrajectory[baseRunningCurvePosLast], task.speed,
            lastBaseTouched == 0 ? 45.0f : 12.0f, 0, false, false);
      break;
    case S::DelayUntilBallCaught: case S::DelayUntilBallDropsIn:
      PlayAnimation(AnimationName::idlePlayer);
      // Fly-out and pop-out scripts run to first without stopping, so it is this wait that halts
      // the batter.
      StopRunning(true);
      break;
    // The clock starts when the task does, not when it was queued.
    case S::DelayTime: delayStartTime = sv::Time::time(); break;
    case S::GoHalfwayToBase: {
      // Target 0 is taken as home: midway between 3 and 4, the same spot as target 4. Target 2
      // gives the middle of first and second.
      const int from = target == 0 ? 3 : target - 1;
      const int to = target == 0 ? 4 : target;
      RunTo((FM::RunnerBasePositions[to] + FM::RunnerBasePositions[from]) / 2, 5, 5, 0, true, false);
      break;
    }
    case S::GoALittleBitTowardBase:
      // Kept as it has always been: the lead is run at 17 whether it was queued fast or slow.
      RunTo(FM::ALittleBitTowardBase[target], 17, 12, 0, true, false);
      break;
    case S::ReturnToBench:
      if (isBatter) {
        // Cleared so that a later trip to the bench does not drop the bat again.
        isBatter = false;
        if (Batter* batter = PlayBoard::batter.get()) batter->DropBat();
      }
      RunTo({kBenchX, 0, kBenchZ}, 5, 12, 0, true, false);
      break;
    case S::FaceBall: SetFacing(FacingState::FaceBall, 0.2f); break;
    case S::FaceRunningDirection:
      SetFacing(FacingState::FaceRunDirection, task.duration == 0 ? 0.0f : 0.2f);
      break;
    case S::FaceHomePlate:
      SetFacing(FacingState::FaceHomePlate, 0.2f);
      // Unlike the other turns this one also returns to the idle clip, which is why scripts that
      // leave a runner on base end with it.
      CrossfadeAnimation(AnimationName::idlePlayer, 0.2f);
      break;
    case S::FaceFirstBase: SetFacing(FacingState::FaceFirstBase, 0.2f); break;
    case S::FacePitchingRubber: SetFacing(FacingState::FacePitchingRubber, 0.2f); break;
    case S::DelayUntilSwingEnd: swingTime = kSwingEnd; break;
    case S::DiveIntoBase:
      RunTo(FM::RunnerBasePositions[target], 35, 45, 0, false, true);
      SetFacing(FacingState::FaceRunDirection, 0.2f);
      break;
    case S::Celebrate:
      CrossfadeAnimation(AnimationName::celebrate, 0.2f);
      celebrateTime = kCelebration;
      break;
  }
}

}  // namespace baseball
