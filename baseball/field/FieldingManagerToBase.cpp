// The director gets the ball to a base after a grounder is fielded: which base, carry or throw,
// who takes the throw, and how fast and how late it leaves the hand.
#include <algorithm>
#include <cmath>
#include <utility>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace baseball {

namespace {

using P = FieldingManager::DefensePosition;
using R = EHitResult;

// Fielder gives null for this index, so DistanceToBase turns it into kNoCoverMan.
constexpr int kNone = -1;
// Larger than a real distance on the field, so an absent man loses each comparison. With cover men
// at 30 and 100000, the first one takes the throw.
constexpr float kNoCoverMan = 100000.0f;
constexpr float kCarryDistance = 5.0f;
constexpr float kShortThrow = 15.0f;
constexpr double kFielderAccel = 35.0;

constexpr int I(P position) { return static_cast<int>(position); }

bool IsForcePlayGrounder(R result) {
  return result == R::GroundOutPossibleDP || result == R::GroundOutPossibleFieldersChoice;
}

// The primary and the secondary cover man of a base (kNone for none); the fielder with the ball
// never covers for himself.
std::pair<int, int> CoverMen(int iBase, int fielder, R result) {
  // The default case stands for first base. GetBallToBase has turned away bases outside 1 to 4
  // before it asks.
  switch (iBase) {
    case 4: return {fielder == I(P::Catcher) ? I(P::Pitcher) : I(P::Catcher), kNone};
    // A third baseman holding the ball has no cover man here, so unless a throw is forced he
    // carries it to the bag himself.
    case 3: return {fielder == I(P::ThirdBase) ? kNone : I(P::ThirdBase), kNone};
    case 2:
      if (fielder == I(P::Shortstop)) return {I(P::SecondBase), kNone};
      if (fielder == I(P::SecondBase)) return {I(P::Shortstop), kNone};
      // Both middle infielders can take second when neither has the ball. GetBallToBase later
      // picks the nearer, and the second of the pair on a tie.
      return {I(P::Shortstop), I(P::SecondBase)};
    default:
      if (IsForcePlayGrounder(result) && fielder != I(P::FirstBase)) {
        return {I(P::FirstBase), fielder == I(P::Pitcher) ? kNone : I(P::Pitcher)};
      }
      return {fielder == I(P::FirstBase) ? I(P::Pitcher) : I(P::FirstBase), kNone};
  }
}

// A zero or negative extension returns the base delay without drawing a random number.
float DelayWithExtension(float base, float fMaxDelayExtensionTime) {
  return fMaxDelayExtensionTime > 0 ? base + sv::Random::Range(0.0f, fMaxDelayExtensionTime) : base;
}

}  // namespace

// The base index is not checked, so callers must pass a valid one. A missing fielder is answered
// before the base is looked up.
float FieldingManager::DistanceToBase(int position, int iBase) const {
  const Player* fielder = Fielder(position);
  if (!fielder) return kNoCoverMan;
  return Player::OnGround(BasePositions[iBase] - fielder->GetCurrentLocation()).magnitude();
}

// Undoes the hiding that GetBallToBase does when a fielder carries the ball.
void FieldingManager::ShowBall() {
  if (Ball) Ball->gameObject()->SetActive(true);
}

void FieldingManager::StartFieldersAfterGrounderFielded(int iFielderWithBall) {
  const R result = HitResult();
  const bool firstTaken = OnBase(1);
  switch (result) {
    case R::GroundOutPossibleDP: case R::GroundOutPossibleFieldersChoice:
      // With two out and no hit-and-run, one out at either base will do, so a runner on first
      // opens a choice of bases. Otherwise the ball goes to second if first was taken, and to
      // first on a hit-and-run or with first empty.
      if (Outs() >= 2 && !PlayBoard::isHitAndRun) {
        if (firstTaken && iFielderWithBall == I(P::ThirdBase) && OnBase(2)) {
          // A third baseman 12 from his bag weighs first against third; at 25 he weighs first
          // against second.
          const int other = DistanceToBase(iFielderWithBall, 3) < 20 ? 3 : 2;
          GetBallToEasiestBase(1, other, iFielderWithBall);
        } else if (firstTaken) {
          GetBallToEasiestBase(1, 2, iFielderWithBall);
        } else {
          GetBallToBase(1, iFielderWithBall, false, 0);
        }
      } else {
        GetBallToBase(!PlayBoard::isHitAndRun && firstTaken ? 2 : 1, iFielderWithBall, false, 0);
      }
      break;
    case R::GroundOutRunnersAdvance: case R::SacrificeBuntRunnersAdvance:
      GetBallToBase(1, iFielderWithBall, false, 0);
      break;
    case R::InfieldInGrounderLeadRunnerOut:
      // Goes for the runner furthest along, at the base ahead of him: a man on third means home
      // (4), and men on first and second mean third (3).
      GetBallToBase(OnBase(3) ? 4 : OnBase(2) ? 3 : firstTaken ? 2 : 1, iFielderWithBall, false, 0);
      break;
    default: break;
  }
}

// One order only, the one that decides where the ball goes: the base much nearer than the
// other, else first (second for the first baseman), else the nearer. (Giving the fielder a
// first order for the nearer base as well would leave a carried ball hidden in his hand for
// the throw the second order makes.)
void FieldingManager::GetBallToEasiestBase(int iBase1, int iBase2, int iFielderWithBall) {
  GetBallToBase(EasiestBase(iBase1, iBase2, iFielderWithBall), iFielderWithBall, false, 0);
}

// Much nearer means less than half the other distance. For a shortstop 110 from first and 30 from
// second, 30 is below 55 and second wins. At 90 and 60, 60 is not below 45, so he goes to first.
int FieldingManager::EasiestBase(int iBase1, int iBase2, int iFielderWithBall) const {
  const float d1 = DistanceToBase(iFielderWithBall, iBase1);
  const float d2 = DistanceToBase(iFielderWithBall, iBase2);
  const int nearer = d1 < d2 ? iBase1 : iBase2;
  if (d1 < 0.5f * d2) return iBase1;
  if (d2 < 0.5f * d1) return iBase2;
  if (iBase1 != 1 && iBase2 != 1) return nearer;
  if (iFielderWithBall != I(P::FirstBase)) return 1;
  return iBase1 == 2 || iBase2 == 2 ? 2 : nearer;
}

void FieldingManager::GetBallToBase(int iBase, int iFielderWithBall,
                                    bool bMustThrowAndThrowPoorlyForError,
                                    float fMaxDelayExtensionTime) {
  Player* fielder = Fielder(iFielderWithBall);
  if (!fielder || !Ball || iBase < 1 || iBase > 4) return;
  const bool mustThrow = bMustThrowAndThrowPoorlyForError;
  const auto [c1, c2] = CoverMen(iBase, iFielderWithBall, HitResult());
  float h = DistanceToBase(iFielderWithBall, iBase);
  // The fielder is exactly on the base point. The touch is posted on PlayBoard and the method
  // ends, even if a throw was demanded.
  if (h == 0) {
    PlayBoard::bFielderTouchingBaseWithBall = true;
    PlayBoard::iBaseTouchedByFielder = iBase;
    PlayBoard::iFieldingPlayerWithBall = iFielderWithBall;
    return;
  }
  const float d1 = DistanceToBase(c1, iBase);
  const float d2 = DistanceToBase(c2, iBase);
  // A first baseman far off his bag sends the pitcher over and throws to him.
  if (iBase == 1 && iFielderWithBall == I(P::FirstBase) && c1 == I(P::Pitcher) &&
      ((h > 25 && h + 20 > d1) || (h > 15 && h + 8 > d1))) {
    // Raising h above the pitcher's distance and to at least 5 makes both carry tests below fail,
    // so a throw follows. With h at 30 and the pitcher 45 away, 50 exceeds 45 and h becomes 46,
    // which also sets the flight time.
    if (Player* pitcher = Fielder(c1)) pitcher->CoverBase(1, true, false);
    h = std::max(d1 + 1, 5.0f);
  }
  // He carries when he is within 5, or nearer than both cover men: 12 against 20 and no second man
  // means he runs. The ball is hidden for the run and the primary cover man is called off.
  if (!mustThrow && (h < kCarryDistance || (h < d1 && h < d2))) {
    fielder->RunToBaseWithBall(iBase);
    Ball->gameObject()->SetActive(false);
    if (Player* cover = Fielder(c1)) cover->StopWhatYoureDoing();
    return;
  }
  const int r = d1 < d2 ? c1 : c2;
  Player* receiver = Fielder(r);
  if (!receiver) return;
  // The receiver's running time sets how long the throw must wait for him.
  const float t = GetLongestPossibleTimeForFielderToGetToSpotFromCurrentLocation(r, BasePositions[iBase], true);
  // On a forced poor throw the receiver gets no order to cover the base.
  if (!mustThrow) receiver->CoverBaseAndPrepareToCatchThrow(iBase, *Ball);
  float speed = 20, delay = 0;
  if (h < kShortThrow) {
    speed = 10;
    const float flight = h / speed;
    // A short toss waits at least 0.6. For h of 10 the flight is 1; a receiver needing 1.2 leaves
    // the delay at 0.6, while one needing 2 raises it to 1.76, so the ball arrives at 2.76.
    delay = t < flight + 0.6f ? 0.6f : (t - flight + 0.6f) * 1.1f;
  } else {
    const float flight = h / speed;
    delay = DelayWithExtension(0.4f, fMaxDelayExtensionTime);
    // If the ball would beat the receiver, a second random draw may give enough delay before it is
    // computed from his time. For h of 60 the flight is 3; with no extension and a receiver
    // needing 4, the delay becomes 1.54.
    if (t >= flight + delay) {
      delay = DelayWithExtension(0.4f, fMaxDelayExtensionTime);
      if (t >= flight + delay) delay = (t - flight + delay) * 1.1f;
    }
  }
  ShowBall();
  fielder->ThrowBallToBaseAfterDelay(iBase, speed, delay, mustThrow);
}

// Estimates a run as a speeding-up stretch followed by a steady one. With bCanGoSuperFast the
// first covers 17.5 in one second: a distance of 10 takes about 0.76, and 52.5 takes 2. A missing
// fielder gives 0.
float FieldingManager::GetLongestPossibleTimeForFielderToGetToSpotFromCurrentLocation(
    int iFielder, const sv::Vector3& v3Spot, bool bCanGoSuperFast) const {
  const Player* fielder = Fielder(iFielder);
  if (!fielder) return 0;
  const double c = bCanGoSuperFast ? 1.0 : 2.592592;
  const double reach = c * kFielderAccel * 0.5;
  const double dist = Player::OnGround(v3Spot - fielder->GetCurrentLocation()).magnitude();
  if (dist < reach) return static_cast<float>(std::sqrt(2 * dist / kFielderAccel));
  return static_cast<float>(c + (dist - reach) / kFielderAccel);
}

// Sends the ball on to first once it has reached second on a force-play grounder. Other bases,
// other results and two outs end the play here without an order.
void FieldingManager::RestartFieldersWhenBallAtBase(int iBase, int iFieldingPlayerWithBall) {
  const R result = HitResult();
  if (iBase != 2 || !IsForcePlayGrounder(result) || Outs() >= 2) return;
  // The possible double play uses the full choice of carry or throw. The fielder's choice below
  // throws at once, with no delay and no wait for the cover man.
  if (result == R::GroundOutPossibleDP) {
    GetBallToBase(1, iFieldingPlayerWithBall, false, 0);
    return;
  }
  Player* thrower = Fielder(iFieldingPlayerWithBall);
  if (!thrower || !Ball) return;
  ShowBall();
  thrower->ThrowBallToBaseAfterDelay(1, 120, 0, false);
  // The fielders' spot on first is the base point itself.
  const bool firstBaseman = DistanceToBase(I(P::FirstBase), 1) < DistanceToBase(I(P::Pitcher), 1);
  // The nearer of first baseman and pitcher takes the throw, the pitcher on a tie.
  if (Player* cover = Fielder(firstBaseman ? P::FirstBase : P::Pitcher)) {
    cover->CoverBaseAndPrepareToCatchThrow(1, *Ball);
  }
}

}  // namespace baseball
