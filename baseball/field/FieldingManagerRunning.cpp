// The director's base-running scripts: for every outcome of a pitch that moves runners it fills
// the task queues of the batter and of the runners on the occupied bases. A runner the rules
// call out walks off; a runner who scores runs home and off the field.
#include "baseball/field/Batter.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Runner.h"

namespace baseball {

namespace {

using R = EHitResult;

// A run to the base, then a stop there facing home plate.
void RunAndHold(Runner* runner, int base, bool fast) {
  // Accepting null lets callers pass RunnerOn(base) straight in; an empty base then simply queues
  // nothing.
  if (!runner) return;
  runner->QueueRunToBase(base, fast, false, true);
  runner->QueueFaceHomePlate();
}

// Reset, then turned toward the base he runs to.
void Restart(Runner* runner) {
  // Unlike RunAndHold this does not test for null, so callers must check the runner first.
  runner->SetIdle();
  runner->QueueFaceRunningDirection(false);
}

}  // namespace

// Null means either that the base is empty in the game record or that no figure is set for it, and
// also answers bases 0 and 4. Callers must test the result or hand it to RunAndHold.
Runner* FieldingManager::RunnerOn(int base) const {
  if (!OnBase(base)) return nullptr;
  switch (base) {
    case 1: return FirstBaseRunner.get();
    case 2: return SecondBaseRunner.get();
    case 3: return ThirdBaseRunner.get();
    default: return nullptr;
  }
}

// The scripts use Batter without testing it, so they rely on the check here. Runners are restarted
// before the switch so that the turn toward the next base stands ahead of the script's tasks in
// their queues.
void FieldingManager::StartBaserunnersAfterBallHit() {
  if (!Batter) return;
  Batter->SetFacing(Player::FacingState::FaceRunDirection, 0.2f);
  for (int base = 1; base <= 3; ++base) {
    if (Runner* runner = RunnerOn(base)) Restart(runner);
  }
  switch (HitResult()) {
    case R::HomeRun: StartBaserunners_HomeRun(); break;
    case R::Double: StartBaserunners_Double(); break;
    case R::Single: case R::SingleOnBunt: StartBaserunners_Single(); break;
    case R::Popout: case R::BuntPopout: StartBaserunners_Popout(); break;
    case R::Lineout: StartBaserunners_LineOut(); break;
    case R::FlyOutRunnerOnThirdTags: StartBaserunners_FlyOutRunnerOnThirdTags(); break;
    case R::FlyOut: StartBaserunners_FlyOut(); break;
    case R::GroundOutPossibleDP: StartBaserunners_GroundOutPossibleDP(); break;
    case R::GroundOutPossibleFieldersChoice: StartBaserunners_GroundOutPossibleFieldersChoice(); break;
    case R::GroundOutRunnersAdvance: StartBaserunners_GroundOutRunnersAdvance(); break;
    case R::ErrorOneBaseOnFlyBall: StartBaserunners_ErrorOneBaseOnFlyBall(); break;
    case R::ErrorOneBaseOnGrounderField: case R::InfieldSingle: case R::InfieldSingleInHole:
      StartBaserunners_InfieldSingle();
      break;
    case R::Strikeout: StartBaserunners_Strikeout(); break;
    case R::SacrificeBuntRunnersAdvance: StartBaserunners_SacrificeBuntRunnersAdvance(); break;
    case R::InfieldInGrounderLeadRunnerOut: StartBaserunners_LeadRunnerOut(); break;
    default: break;
  }
}

// --- Hits ---

void FieldingManager::StartBaserunners_HomeRun() {
  Batter->AddQueueBatterHomeRun();
  for (int base = 1; base <= 3; ++base) {
    // The argument is the next base, not the one he stands on: a runner on third is given 4, home.
    // The double and the single count the same way.
    if (Runner* runner = RunnerOn(base)) runner->AddQueueRunnerHomeRun(base + 1);
  }
}

void FieldingManager::StartBaserunners_Double() {
  Batter->AddQueueBatterBase(2);
  for (int base = 1; base <= 3; ++base) {
    if (Runner* runner = RunnerOn(base)) runner->AddQueueRunnerDouble(base + 1);
  }
}

void FieldingManager::StartBaserunners_Single() {
  Batter->AddQueueBatterBase(1);
  for (int base = 1; base <= 3; ++base) {
    if (Runner* runner = RunnerOn(base)) runner->AddQueueRunnerSingle(base + 1);
  }
}

// Everyone moves up exactly one base. The runner from third scores, so he leaves the field instead
// of stopping to face the plate.
void FieldingManager::StartBaserunners_InfieldSingle() {
  Batter->AddQueueBatterBase(1);
  RunAndHold(RunnerOn(1), 2, true);
  RunAndHold(RunnerOn(2), 3, true);
  if (Runner* r3 = RunnerOn(3)) {
    r3->QueueRunToBase(4, true, false, true);
    r3->QueueReturnToBench();
  }
}

// --- Balls caught in the air ---

void FieldingManager::StartBaserunners_Popout() {
  Batter->AddQueueBatterPopOut();
  RunnersBackOrGameOver();
}

void FieldingManager::StartBaserunners_BuntPopout() { StartBaserunners_Popout(); }

void FieldingManager::StartBaserunners_LineOut() {
  Batter->AddQueueBatterLineOut();
  RunnersBackOrGameOver();
}

// With two outs the catch makes the third, so the runners run on and leave. Otherwise each returns
// to the base he started from, without hurry.
void FieldingManager::RunnersBackOrGameOver() {
  if (Outs() >= 2) {
    RunnerGameOver(true);
    return;
  }
  for (int base = 1; base <= 3; ++base) RunAndHold(RunnerOn(base), base, false);
}

void FieldingManager::StartBaserunners_FlyOut() {
  // False means RunnerGameOver has already filled the queue of the runner on third; going on would
  // add a second script behind it.
  if (!StartFlyOutRunners()) return;
  if (Runner* r3 = RunnerOn(3)) r3->AddQueueRunnerGetReadyToTagUpFromBase(3);
}

void FieldingManager::StartBaserunners_FlyOutRunnerOnThirdTags() {
  if (!StartFlyOutRunners()) return;
  if (Runner* r3 = RunnerOn(3)) {
    r3->QueueGetReadyToTagUpFromBase(3, true);
    // A runner may leave the base only once the ball is caught. Without this wait he would start
    // for home too early.
    r3->QueueDelayUntilBallCaught();
    r3->QueueRunToBase(4, true, true, true);
    r3->QueueReturnToBench();
  }
}

// The batter runs the fly out; with two outs the catch ends the inning, otherwise the runners
// from first and second go part way. False when the runner on third has nothing left to do.
bool FieldingManager::StartFlyOutRunners() {
  Batter->AddQueueBatterFlyOut();
  if (Outs() >= 2) {
    RunnerGameOver(false);
    return false;
  }
  if (Runner* r1 = RunnerOn(1)) r1->AddQueueRunnerGoHalf(2);
  if (Runner* r2 = RunnerOn(2)) r2->AddQueueRunnerGoALittle(3);
  return true;
}

// The second number is the last base of the run. The runner from first stops at second when fast
// and at third otherwise; the runner from third has only home left, so his numbers do not depend
// on bFast.
void FieldingManager::RunnerGameOver(bool bFast) {
  if (Runner* r1 = RunnerOn(1)) r1->AddQueueRunnerBaseToBench(2, bFast ? 2 : 3);
  if (Runner* r2 = RunnerOn(2)) r2->AddQueueRunnerBaseToBench(3, bFast ? 3 : 4);
  if (Runner* r3 = RunnerOn(3)) r3->AddQueueRunnerBaseToBench(4, 4);
}

// --- Ground balls ---

void FieldingManager::BatterLeavesAfterSwing() {
  Batter->QueueDelayUntilSwingEnd();
  Batter->QueueFaceRunningDirection(false);
}

// The batter is out at first: he runs the grounder out and leaves, while every runner moves up one
// base.
void FieldingManager::StartBaserunners_GroundOutRunnersAdvance() {
  BatterLeavesAfterSwing();
  Batter->QueueBatterRunToBaseALittleSlowerThanNormal();
  Batter->QueueReturnToBench();
  AllRunnersAdvance();
}

void FieldingManager::StartBaserunners_SacrificeBuntRunnersAdvance() {
  BatterLeavesAfterSwing();
  Batter->QueueRunToBase(1, false, false, true);
  Batter->QueueReturnToBench();
  AllRunnersAdvance();
}

void FieldingManager::AllRunnersAdvance() {
  for (int base = 1; base <= 3; ++base) {
    if (Runner* runner = RunnerOn(base)) runner->AddQueueRunnerBase(base + 1);
  }
}

// Three cases: a force at second with fewer than two outs, two outs already, and no runner on
// first with fewer than two outs. The batter is out at first in each of them.
void FieldingManager::StartBaserunners_GroundOutPossibleDP() {
  BatterLeavesAfterSwing();
  Batter->QueueRunToBase(1, false, false, false);
  Batter->QueueReturnToBench();
  const int outs = Outs();
  Runner* r1 = RunnerOn(1);
  Runner* r3 = RunnerOn(3);
  if (outs < 2 && r1) {
    // The runner from first is the out at second: he arrives, waits and walks off, while those
    // ahead of him move up.
    r1->QueueRunToBase(2, false, true, true);
    r1->QueueDelay(2);
    r1->QueueReturnToBench();
    RunAndHold(RunnerOn(2), 3, true);
    if (r3) {
      r3->QueueRunToBase(4, false, false, true);
      // With nobody out the double play leaves the inning alive, and the man who scored clears the
      // field. With one out it makes the third, and he gets no exit here.
      if (outs == 0) r3->QueueReturnToBench();
    }
  } else if (outs >= 2) {
    // With two outs there is nothing to wait for, so all the runners go at full speed, and none of
    // them is sent to the bench.
    if (r1) r1->QueueRunToBase(2, true, true, true);
    RunAndHold(RunnerOn(2), 3, true);
    RunAndHold(r3, 4, true);
  } else {
    // First base is empty, so nobody is forced and both runners stay at their own bases.
    RunAndHold(RunnerOn(2), 2, false);
    RunAndHold(r3, 3, false);
  }
}

// The choice depends on the runner on first. Without him there is no force at second and the
// batter is the out at first; with him the runner is out at second, and the batter holds first
// unless two are already out.
void FieldingManager::StartBaserunners_GroundOutPossibleFieldersChoice() {
  BatterLeavesAfterSwing();
  const bool twoOuts = Outs() >= 2;
  Runner* r3 = RunnerOn(3);
  Runner* r1 = RunnerOn(1);
  if (!r1) {
    Batter->QueueBatterRunToBaseALittleSlowerThanNormal();
    Batter->QueueReturnToBench();
    // With two outs the runner from second goes fast for third; with fewer he stays at second,
    // since nothing forces him.
    RunAndHold(RunnerOn(2), twoOuts ? 3 : 2, twoOuts);
    if (r3 && twoOuts) r3->QueueRunToBase(4, true, false, true);
    if (r3 && !twoOuts) RunAndHold(r3, 3, false);
    return;
  }
  if (twoOuts) {
    Batter->QueueBatterRunToBaseALittleSlowerThanNormal();
    Batter->QueueReturnToBench();
  } else {
    // The out is made at second, so the batter is safe and must end up standing on first instead
    // of walking off.
    Batter->QueueRunToBaseWithSuperAcceleration(1, false, true);
    RunAndHold(Batter.get(), 1, false);
  }
  r1->QueueRunToBase(2, false, true, true);
  r1->QueueDelay(1);
  r1->QueueReturnToBench();
  RunAndHold(RunnerOn(2), 3, true);
  if (r3) {
    r3->QueueRunToBase(4, true, false, true);
    // The out at second is the third one here, so he just stops at the plate; with fewer outs he
    // has scored and leaves.
    if (twoOuts) r3->QueueFaceHomePlate();
    else r3->QueueReturnToBench();
  }
}

void FieldingManager::StartBaserunners_LeadRunnerOut() {
  Batter->AddQueueBatterBase(1);
  // The lead runner is the one on the highest occupied base, and 0 means the bases are empty. With
  // first and third occupied, the runner from first takes second while the runner from third is
  // out at home.
  const int leadBase = OnBase(3) ? 3 : OnBase(2) ? 2 : OnBase(1) ? 1 : 0;
  if (leadBase == 0) return;
  // With the lead on first, this runner is the lead himself and gets the out script below, so he
  // must not be queued here as well.
  if (leadBase > 1) RunAndHold(RunnerOn(1), 2, true);
  if (leadBase == 3) RunAndHold(RunnerOn(2), 3, true);
  if (Runner* lead = RunnerOn(leadBase)) {
    lead->QueueRunToBase(leadBase + 1, false, true, true);
    lead->QueueDelay(1);
    lead->QueueReturnToBench();
  }
}

// --- Error on a fly ball ---

void FieldingManager::StartBaserunners_ErrorOneBaseOnFlyBall() {
  Batter->AddQueueBatterBase(1);
  Runner* r1 = RunnerOn(1);
  Runner* r2 = RunnerOn(2);
  Runner* r3 = RunnerOn(3);
  if (Outs() < 2) {
    if (r1) {
      // Halfway leaves him able to go either way; he takes second only once the ball is down.
      r1->QueueGoHalfwayToBase(2);
      r1->QueueDelayUntilBallDropsIn();
      RunAndHold(r1, 2, true);
    }
    if (r2) {
      // He steps off toward third, comes back to second to be ready to tag up, and goes on only
      // when the ball drops.
      r2->QueueGoALittleBitTowardBase(3, true);
      r2->QueueGetReadyToTagUpFromBase(2, true);
      r2->QueueDelayUntilBallDropsIn();
      RunAndHold(r2, 3, true);
    }
    if (r3) {
      r3->QueueGetReadyToTagUpFromBase(3, true);
      r3->QueueDelayUntilBallDropsIn();
      r3->QueueRunToBase(4, true, false, true);
      r3->QueueReturnToBench();
    }
    return;
  }
  for (int base = 1; base <= 2; ++base) {
    Runner* runner = RunnerOn(base);
    if (!runner) continue;
    // The runner from first rounds second, goes a little toward third, waits for the drop and
    // returns to second. The loop stops at 2 because base + 2 would be 5 for the runner on third,
    // and there is no such base.
    runner->QueueRunToBaseWithRounding(base + 1, true, false, false);
    runner->QueueRunToBase(base + 1, true, false, false);
    runner->QueueGoALittleBitTowardBase(base + 2, true);
    runner->QueueDelayUntilBallDropsIn();
    RunAndHold(runner, base + 1, false);
  }
  if (r3) {
    r3->QueueRunToBaseWithRounding(4, true, false, true);
    r3->QueueRunToBase(4, true, false, true);
    r3->QueueReturnToBench();
  }
}

// --- After the pitch ---

void FieldingManager::StartBaserunners_Strikeout() {
  Batter->QueueDelay(1);
  Batter->QueueFaceRunningDirection(false);
  Batter->QueueReturnToBench();
  for (int base = 1; base <= 3; ++base) RunAndHold(RunnerOn(base), base, false);
}

void FieldingManager::StartBaserunnersAfterStrikeout() {
  if (!Batter) return;
  BatterLeavesAfterSwing();
  Batter->QueueReturnToBenchBatter();
}

void FieldingManager::StartBaserunnersAfterWalk(bool, float batterDelay) {
  if (!Batter) return;
  Batter->QueueDelayUntilSwingEnd();
  Batter->QueueDelay(batterDelay);
  Batter->QueueFaceRunningDirection(false);
  Batter->QueueRunToBase(1, false, false, true);
  Batter->QueueFacePitchingRubber();
  // With first empty the walk forces nobody, so the other runners just turn and stay on their
  // bases.
  if (!OnBase(1)) {
    for (int base = 2; base <= 3; ++base) {
      Runner* runner = RunnerOn(base);
      if (!runner) continue;
      runner->QueueFaceRunningDirection(false);
      RunAndHold(runner, base, false);
    }
    return;
  }
  // Only forced runners move: the chain from first up to the first empty base.
  for (int base = 1; base <= 3 && OnBase(base); ++base) {
    Runner* runner = RunnerOn(base);
    if (!runner) continue;
    Restart(runner);
    // With first and third occupied the chain ends at the empty second: the runner from first
    // moves up and the one on third gets no order. Only with the bases full does the man on third
    // come home.
    if (base < 3) {
      RunAndHold(runner, base + 1, false);
    } else {
      runner->QueueRunToBase(4, false, false, false);
      runner->QueueReturnToBench();
    }
  }
}

// Only one runner goes, the one from second when that base is occupied and otherwise the one from
// first.
void FieldingManager::StartBaserunnerOnSteal(bool bSafe) {
  const bool third = OnBase(2);
  Runner* runner = RunnerOn(third ? 2 : 1);
  if (!runner) return;
  const int target = third ? 3 : 2;
  runner->QueueFaceRunningDirection(false);
  if (bSafe) {
    runner->QueueRunToBase(target, third, true, true, third);
    runner->QueueFaceHomePlate();
    runner->QueueDelay(1);
    runner->QueueCelebrate();
    return;
  }
  // The delay before the run costs him the base: he starts late, arrives, waits and walks off.
  runner->QueueDelay(1);
  runner->QueueRunToBase(target, false, true, true);
  runner->QueueDelay(1);
  runner->QueueReturnToBench();
}

// OnBase describes the bases after the hit, while the runner figures are still named for the base
// they started the pitch on. The figure must therefore be found from the bases gained, not through
// RunnerOn.
void FieldingManager::StartBaserunnerGoingForExtraBase(int iBasesGainedBefore, bool bSafe) {
  if (OnBase(3)) {
    // The play is booked: the runner now on third started on second (one base gained), on
    // third (none) or on first.
    Runner* runner = iBasesGainedBefore == 1   ? SecondBaseRunner.get()
                     : iBasesGainedBefore == 0 ? ThirdBaseRunner.get()
                                               : FirstBaseRunner.get();
    if (runner) RunnerGoExtraHomeBase(*runner, bSafe);
    return;
  }
  Runner* r1 = FirstBaseRunner.get();
  if (!r1) return;
  Restart(r1);
  // bSafe doubles as the speed flag: the runner who will make it runs fast, and the one who will
  // be out runs slower.
  r1->QueueRunToBase(3, bSafe, true, true);
  r1->QueueDelay(1.25f);
  if (bSafe) r1->QueueCelebrate();
  else r1->QueueReturnToBench();
}

// He leaves the field either way, having scored or been put out; only the celebration depends on
// bSafe.
void FieldingManager::RunnerGoExtraHomeBase(Runner& runner, bool bSafe) {
  Restart(&runner);
  runner.QueueRunToBase(4, bSafe, true, true);
  runner.QueueDelay(1.25f);
  if (bSafe) runner.QueueCelebrate();
  runner.QueueReturnToBench();
}

// Each runner takes one base and the batter gets no order. The runner from third scores, so he
// waits briefly and leaves instead of facing the plate.
void FieldingManager::StartBaserunnersOnWildPitchOrPassedBall() {
  for (int base = 1; base <= 3; ++base) {
    Runner* runner = RunnerOn(base);
    if (!runner) continue;
    Restart(runner);
    runner->QueueRunToBaseWithSuperAcceleration(base + 1, base > 1, true);
    if (base < 3) {
      runner->QueueFaceHomePlate();
    } else {
      runner->QueueDelay(1);
      runner->QueueReturnToBench();
    }
  }
}

}  // namespace baseball
