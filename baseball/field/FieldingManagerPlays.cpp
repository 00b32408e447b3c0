// The director's orders to the fielders for each hit result, base coverage, and the plays
// around a pitch: steals, the pick-off, the throw on an extra-base attempt, the retrieval of an
// erred ball.
#include <initializer_list>

#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Player.h"
#include "baseball/field/Runner.h"

namespace baseball {

namespace {

using P = FieldingManager::DefensePosition;
using R = EHitResult;
using sv::Vector3;

// The play parameters and the choosers use plain ints, with -1 for nobody, so positions are
// converted before they are compared.
constexpr int I(P position) { return static_cast<int>(position); }

}  // namespace

// The scripts below dereference Ball without testing it, so this check protects them all. A result
// without a case, such as a strikeout, gives the fielders no orders.
void FieldingManager::StartFieldersAfterBallHit() {
  if (!Ball) return;
  switch (HitResult()) {
    case R::HomeRun: StartFielders_HomeRun(); break;
    case R::Double: StartFielders_TripleOrDouble(); break;
    case R::Single: StartFielders_Single(); break;
    case R::Popout: case R::Lineout: case R::BuntPopout: StartFieldersOnOut(); break;
    case R::FlyOutRunnerOnThirdTags: case R::FlyOut: StartFielders_FlyOut(); break;
    case R::GroundOutPossibleDP: StartFielders_GroundOutPossibleDP(); break;
    case R::GroundOutPossibleFieldersChoice: case R::GroundOutRunnersAdvance:
    case R::SacrificeBuntRunnersAdvance: case R::InfieldInGrounderLeadRunnerOut:
      StartFielders_GroundOut();
      break;
    case R::ErrorOneBaseOnFlyBall: StartFielders_ErrorOneBaseOnFlyBall(); break;
    case R::ErrorOneBaseOnGrounderField: StartFielders_ErrorOneBaseOnGrounderField(); break;
    case R::SingleOnBunt: case R::InfieldSingle: StartFielders_SingleOnBunt(); break;
    case R::InfieldSingleInHole: StartFielders_InfieldSingleInHole(); break;
    default: break;
  }
}

// The relay man is sought among idle infielders only. Asking after CoverAllBases lets the search
// pass over those whose cover order has already taken them out of Idle.
void FieldingManager::StartFielders_HomeRun() {
  if (Player* chaser = Fielder(iPrimaryFielderForHomeRun)) chaser->PursueHomeRun(*Ball, true);
  CoverAllBases(iPrimaryFielderForHomeRun, false);
  if (Player* relay = Fielder(DeterminePositionOfRelayMan(iPrimaryFielderForHomeRun))) {
    relay->SetUpRelayMan(*Ball, false, false);
  }
}

void FieldingManager::StartFielders_TripleOrDouble() {
  if (Player* chaser = Fielder(iPrimaryFielderForHomeRun)) chaser->PursueExtraBaseHit(*Ball);
  if (Player* second = Fielder(iSecondaryFielderForHomeRun)) second->SecondaryPursueExtraBaseHit(*Ball);
  CoverAllBases(iPrimaryFielderForHomeRun, false);
  const int r = DeterminePositionOfRelayMan(iPrimaryFielderForHomeRun);
  if (Player* relay = Fielder(r)) {
    // The choice is stored as well as ordered, so the shared parameters name the same man and the
    // same 1.5 that he is given here. When no relay man qualifies, the earlier values stay.
    SetInfielderToFeignAtOutfieldSingle(r, 1.5f);
    relay->InfielderFeignAtHardOutfieldSingleThenBecomeRelayMan(*Ball, 1.5f, true);
  }
}

// Two men play the ball: one fields it and an infielder feints at it before turning relay man. The
// last argument is false only when the feinting man is the pitcher.
void FieldingManager::StartFielders_Single() {
  if (Player* fielder = Fielder(iPrimaryFielderForGrounder)) fielder->FieldHardGrounder(*Ball);
  if (Player* feint = Fielder(iInfielderForOutfieldSingle)) {
    feint->InfielderFeignAtHardOutfieldSingleThenBecomeRelayMan(
        *Ball, fTimeToGoForOutfieldSingle, iInfielderForOutfieldSingle != I(P::Pitcher));
  }
  // The feinting infielder is the one left out, so a cover order does not replace his feint. If he
  // is the second baseman, for example, the shortstop takes second.
  CoverAllBases(iInfielderForOutfieldSingle, false);
}

// If nobody can be chosen, c is -1: no catch is ordered, and CoverAllBases(-1) excludes no one.
void FieldingManager::StartFieldersOnOut() {
  const int c = DeterminePositionWhoShouldCatchFlyBallOrPopup();
  if (Player* catcher = Fielder(c)) catcher->CatchBall(*Ball);
  CoverAllBases(c, false);
}

// No bases are covered here. The nearest outfielder other than the catching man backs up; when an
// infielder makes the catch, the exclusion matches no outfielder and the nearest of all three
// comes.
void FieldingManager::StartFielders_FlyOut() {
  const int c = DeterminePositionWhoShouldCatchFlyBallOrPopup();
  if (Player* catcher = Fielder(c)) catcher->CatchBall(*Ball);
  if (Player* backUp = Fielder(DetermineSecondaryOutfieldPositionWhoShouldCatchFlyBall(c))) {
    backUp->SetUpRelayMan(*Ball, false, false);
  }
}

void FieldingManager::StartFielders_GroundOutPossibleDP() { StartFielders_GroundOut(); }

// The bases are covered urgently because a throw to one of them is expected to follow; the hits
// above pass false.
void FieldingManager::StartFielders_GroundOut() {
  if (Player* fielder = Fielder(iPrimaryFielderForGrounder)) fielder->FieldHardGrounder(*Ball);
  CoverAllBases(iPrimaryFielderForGrounder, true);
}

// The same man is chosen as for a real out, but he gets the error script instead of the catch.
void FieldingManager::StartFielders_ErrorOneBaseOnFlyBall() {
  const int c = DeterminePositionWhoShouldCatchFlyBallOrPopup();
  if (Player* catcher = Fielder(c)) catcher->ErrorFlyBall(*Ball);
  CoverAllBases(c, false);
}

void FieldingManager::StartFielders_ErrorOneBaseOnGrounderField() {
  if (Player* fielder = Fielder(iPrimaryFielderForGrounder)) fielder->ErrorHardGrounder(*Ball);
  CoverAllBases(iPrimaryFielderForGrounder, true);
  TurnPitcherIfPrimary();
}

void FieldingManager::StartFielders_SingleOnBunt() {
  if (Player* fielder = Fielder(iPrimaryFielderForGrounder)) fielder->FieldSofterGrounderPoorly(*Ball);
  CoverAllBases(iPrimaryFielderForGrounder, false);
  TurnPitcherIfPrimary();
}

void FieldingManager::StartFielders_InfieldSingleInHole() {
  if (Player* fielder = Fielder(iPrimaryFielderForGrounder)) fielder->FieldSofterGrounder(*Ball);
  CoverAllBases(iPrimaryFielderForGrounder, false);
  TurnPitcherIfPrimary();
}

// Called after CoverAllBases, which sends the pitcher to a base only when the first baseman or the
// catcher is excluded. A pitcher who fields the ball himself therefore has no cover order to clash
// with this turn.
void FieldingManager::TurnPitcherIfPrimary() {
  if (iPrimaryFielderForGrounder != I(P::Pitcher)) return;
  if (Player* pitcher = Fielder(P::Pitcher)) pitcher->SetFacing(Player::FacingState::FaceRunDirection, 0.2f);
}

// The nearest candidate to the point (squared distance, strictly nearer wins, so the first in
// DefensePosition order takes a tie); -1 when none qualifies.
int FieldingManager::NearestTo(const Vector3& point, std::initializer_list<P> candidates,
                               int iPositionToExclude, bool idleOnly) const {
  // While best is -1 the first qualifying candidate is taken outright, so the starting 0 in
  // bestDistance is never compared.
  int best = -1;
  float bestDistance = 0;
  for (P position : candidates) {
    const Player* fielder = Fielder(position);
    // The null test must come before the state and location are read.
    if (!fielder || I(position) == iPositionToExclude) continue;
    if (idleOnly && fielder->State() != Player::PlayerState::Idle) continue;
    // Squared distances sort the same way as real ones: 3 against 4 becomes 9 against 16.
    const float distance = (fielder->GetCurrentLocation() - point).sqrMagnitude();
    if (best == -1 || distance < bestDistance) {
      best = I(position);
      bestDistance = distance;
    }
  }
  return best;
}

int FieldingManager::DeterminePositionWhoShouldCatchFlyBallOrPopup() const {
  if (!Ball) return -1;
  return NearestTo(Ball->CurrentLandingPoint(2),
                   {P::Pitcher, P::Catcher, P::FirstBase, P::SecondBase, P::ThirdBase,
                    P::Shortstop, P::LeftField, P::CenterField, P::RightField},
                   -1, false);
}

int FieldingManager::DetermineSecondaryOutfieldPositionWhoShouldCatchFlyBall(
    int iPositionToExclude) const {
  if (!Ball) return -1;
  return NearestTo(Ball->CurrentLandingPoint(2), {P::LeftField, P::CenterField, P::RightField},
                   iPositionToExclude, false);
}

// The pitcher and the catcher are not candidates. With idleOnly set, an infielder who is already
// busy is passed over even if he is nearest, and the result is -1 when all are busy or excluded.
int FieldingManager::DeterminePositionOfRelayMan(int iPositionToExclude) const {
  if (!Ball) return -1;
  return NearestTo(Ball->CurrentLandingPoint(3),
                   {P::FirstBase, P::SecondBase, P::ThirdBase, P::Shortstop}, iPositionToExclude,
                   true);
}

// The excluded man plays the ball, so his base goes to someone else or gets no order. The pitcher
// stands in at first for the first baseman or at home for the catcher; ex can name only one of
// them, so he never gets both orders.
void FieldingManager::CoverAllBases(int iPositionToExclude, bool bUrgent) {
  const int ex = iPositionToExclude;
  if (ex == I(P::FirstBase)) {
    // The pitcher has farther to go than the first baseman, so his order is urgent whatever
    // bUrgent says.
    CoverBase(1, P::Pitcher, true);
    if (Player* pitcher = Fielder(P::Pitcher)) pitcher->SetFacing(Player::FacingState::FaceRunDirection, 0.2f);
  } else {
    CoverBase(1, P::FirstBase, bUrgent);
  }
  CoverBase(2, SecondBaseCoverMan(ex), bUrgent);
  // With the third baseman on the ball, no order is given for third.
  if (ex != I(P::ThirdBase)) CoverBase(3, P::ThirdBase, bUrgent);
  if (ex == I(P::Catcher)) {
    CoverBaseVerySlowly(4, P::Pitcher);
    return;
  }
  CoverBase(4, P::Catcher, bUrgent);
}

// Never returns the excluded man: each shift test first checks that its own man is free, and the
// later lines pick the other middle infielder. The shifts are tested first and so outrank the
// rules below them.
FieldingManager::DefensePosition FieldingManager::SecondBaseCoverMan(int ex) const {
  if (ex != I(P::SecondBase) && defenseTypeInfield == DefenseType::ShiftForRighty) return P::SecondBase;
  if (ex != I(P::Shortstop) && defenseTypeInfield == DefenseType::ShiftForLefty) return P::Shortstop;
  if (ex == I(P::FirstBase) || ex == I(P::SecondBase) || ex == I(P::RightField)) return P::Shortstop;
  if (ex == I(P::Catcher) || ex == I(P::CenterField)) {
    // A ball coming down on the first-base side of the field.
    const Vector3 landing = Ball ? Ball->CurrentLandingPoint(0) : Vector3();
    // A landing point of (40, 0, 20) lies on the first-base side, so the shortstop covers; (20, 0,
    // 40) leaves second to the second baseman.
    if (landing.x > landing.z) return P::Shortstop;
  }
  return P::SecondBase;
}

void FieldingManager::CoverBase(int iBase, DefensePosition defensePosition, bool bUrgent) {
  if (Player* fielder = Fielder(defensePosition)) fielder->CoverBase(iBase, bUrgent, false);
}

void FieldingManager::CoverBaseVerySlowly(int iBase, DefensePosition defensePosition) {
  if (Player* fielder = Fielder(defensePosition)) fielder->CoverBaseVerySlowly(iBase);
}

void FieldingManager::StartFieldersAtBeginningOfSteal() {
  if (!Ball) return;
  const bool lefty = Batter && Batter->Handedness() == EHandedness::Left;
  // A runner on second makes third the target, even if first is occupied too.
  // HaveCatcherThrowBallOnStealAttempt and StartBaserunnerOnSteal make the same choice, and all
  // three must agree or the throw, the cover man and the runner part ways.
  const int base = OnBase(2) ? 3 : 2;
  const P cover = base == 3 ? P::ThirdBase : lefty ? P::Shortstop : P::SecondBase;
  if (Player* fielder = Fielder(cover)) fielder->CoverBaseAndPrepareToCatchThrow(base, *Ball);
}

void FieldingManager::HaveCatcherThrowBallOnStealAttempt() {
  Player* catcher = Fielder(P::Catcher);
  if (!catcher || !Ball) return;
  // The catcher has to hold the ball before he can be told to throw it.
  catcher->ForceBallToPlayer(*Ball);
  catcher->ThrowBallToBaseAfterDelay(OnBase(2) ? 3 : 2, 20, 0.67f, false);
}

void FieldingManager::StartPickOff(bool bSafe) {
  if (!Ball) return;
  if (Player* pitcher = Fielder(P::Pitcher)) pitcher->ThrowBallToBaseAfterDelay(1, 30, 0.67f, false);
  if (CameraManagerBaseBall* camera = CameraManagerBaseBall::instance.get()) {
    camera->FollowBall(Ball.get(), Vector3(80, 0, 80));
  }
  if (Player* first = Fielder(P::FirstBase)) first->CoverBaseAndPrepareToCatchThrow(1, *Ball);
  Runner* runner = FirstBaseRunner.get();
  // The throw, the camera and the cover man are already under way, so a missing runner only leaves
  // out his dive.
  if (!runner) return;
  runner->QueueFaceRunningDirection(true);
  if (bSafe) {
    runner->QueueDiveIntoBase(1);
    return;
  }
  // The runner who is out waits before diving, which gives the throw time to beat him; the safe
  // runner dives at once.
  runner->QueueDelay(1);
  runner->QueueDiveIntoBase(1);
  runner->QueueDelay(1);
  runner->QueueReturnToBench();
}

void FieldingManager::StartFieldersAndHaveFielderThrowBallOnExtraBaseAttempt(
    int iFielder, float, int) {
  if (!Ball) return;
  // Third occupied means the play is at the plate, so the target is base 4 with the catcher
  // covering. The cover man is sent before the thrower is looked up, so he goes even when iFielder
  // names nobody.
  const bool home = OnBase(3);
  const int target = home ? 4 : 3;
  if (Player* cover = Fielder(home ? P::Catcher : P::ThirdBase)) {
    cover->CoverBaseAndPrepareToCatchThrow(target, *Ball);
  }
  Player* thrower = Fielder(iFielder);
  if (!thrower) return;
  thrower->ForceBallToPlayer(*Ball);
  thrower->ThrowBallToBaseAfterDelay(target, 22, 1.5f, false);
}

void FieldingManager::RestartFieldersAfteError(int iFielderWhoErroredIt) {
  Player* fielder = Fielder(iFielderWhoErroredIt);
  if (fielder && Ball) fielder->ChaseAndRetrieveBallAfterErrorDelay(*Ball);
}

}  // namespace baseball
