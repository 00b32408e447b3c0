// The at-bat driver's pitch: the decisions before it, the throw along its path, the swings and
// the contact, and the special pitches.
#include "baseball/play/GameplayManager.h"

#include <algorithm>

#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/SwingGeometry.h"
#include "baseball/field/TargetBox.h"
#include "baseball/field/TestMesh.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/TestHit.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/screen/PlayerCard.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

using sv::Vector3;

// Goes to DetermineHitResult in the place of the user's innings when the computer is batting.
constexpr int kComputerBatterInnings = 200;
constexpr float kComputerContactLead = 0.1f;
constexpr float kHitAngleLow = -2, kHitAngleHigh = 92;
constexpr float kBackAwayDistance = 6, kBackAwayHeight = 3;
constexpr float kHitByPitchReach = 3, kHitByPitchContact = 0.5f;
constexpr float kHitByPitchAngle = 45, kBatterWalkDelay = 1.4f;
constexpr float kSpeedBase = 90;
constexpr int kTutorialSwingPitch = 2;
const Vector3 kTestHitPosition{0.6f, 1.2f, 0.6f};
constexpr float kTestHitTime = 0.5f;

// One axis is enough: a ball at x 2, z 8 is near for a reach of 3. The (100, 0, 100) that
// BallPosition gives without a ball fails for every reach used here.
bool Near(const Vector3& ball, float reach) { return ball.x < reach || ball.z < reach; }

}  // namespace

// The first manager wins. A second one destroys its own object and returns before attaching, so
// the match view stays with the first.
void GameplayManager::Awake() {
  if (Instance && Instance.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  MatchPlayView::Attach(*this, atBat_);
}

void GameplayManager::OnDestroy() {
  MatchPlayView::Detach(atBat_);
  // A rejected duplicate comes through here as well, so the instance is cleared only when it is
  // this object.
  if (Instance.get() == this) Instance.reset();
}

const sv::MethodTable& GameplayManager::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<GameplayManager>().Add("WaitForFalse", &GameplayManager::WaitForFalse);
  return table;
}

// Field, Sim, Screen and Camera prefer the object set on this component and fall back on the
// class's instance. The result can still be null; methods that use it without a test need that
// object in the scene.
FieldingManager* GameplayManager::Field() const {
  return field ? field.get() : FieldingManager::instance.get();
}
BaseballSim* GameplayManager::Sim() const { return sim ? sim.get() : BaseballSim::instance.get(); }
UIPlaying* GameplayManager::Screen() const {
  return screen ? screen.get() : UIPlaying::instance.get();
}
CameraManagerBaseBall* GameplayManager::Camera() const {
  return camera ? camera.get() : CameraManagerBaseBall::instance.get();
}

bool GameplayManager::IsTutorial() { return AppManager::instance->isTutorials; }
GameData& GameplayManager::Game() { return *AppManager::instance->ActiveGame; }

int GameplayManager::UserInnings() const {
  return AppManager::instance->StoreManager->myTeamData->InningsPlayed;
}

void GameplayManager::PlaySound(SoundIds id) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(id);
}

void GameplayManager::Request(Transition trans) {
  if (match && match->control) match->control->SetTransition(trans);
}

const PlayerData& GameplayManager::PitcherData() const {
  // The method returns a reference, so the empty record for a missing figure has to outlive the
  // call.
  static const PlayerData nobody;
  const ::baseball::Pitcher* figure = Field() ? Field()->Pitcher.get() : nullptr;
  return figure && figure->Data() ? *figure->Data() : nobody;
}

const PlayerData& GameplayManager::BatterData() const {
  static const PlayerData nobody;
  const Batter* figure = Field() ? Field()->Batter.get() : nullptr;
  return figure && figure->Data() ? *figure->Data() : nobody;
}

Vector3 GameplayManager::BallPosition() const {
  const Ball* ball = Field() ? Field()->Ball.get() : nullptr;
  return ball ? ball->CurrentPosition() : Vector3(100, 0, 100);
}

void GameplayManager::Update() {
  const float dt = sv::Time::deltaTime();
  // Time left until bat meets ball. The last step may carry it just below zero, where it stays:
  // 0.010 less a frame of 0.016 ends at -0.006.
  if (fDidHitTime > 0) fDidHitTime -= dt;
  gameTime += dt;
  RelayPlayBoard();
  TapToThrow();
}

// The fielders write their report on the play's blackboard; the match states read and clear
// the driver's copy, so each raised flag is handed over once.
void GameplayManager::RelayPlayBoard() {
  if (PlayBoard::bBallFieldedOrCaught) {
    bBallFieldedOrCaught = true;
    PlayBoard::bBallFieldedOrCaught = false;
  }
  if (PlayBoard::bBallErrored) {
    bBallErrored = true;
    PlayBoard::bBallErrored = false;
  }
  if (PlayBoard::bFielderTouchingBaseWithBall) {
    bFielderTouchingBaseWithBall = true;
    iBaseTouchedByFielder = PlayBoard::iBaseTouchedByFielder;
    PlayBoard::bFielderTouchingBaseWithBall = false;
  }
  // Unlike the flags, the holder is not cleared on the board and is copied again each frame. A
  // negative index means nobody has the ball and leaves the driver's last holder in place.
  if (PlayBoard::iFieldingPlayerWithBall >= 0) {
    iFieldingPlayerWithBall = PlayBoard::iFieldingPlayerWithBall;
  }
}

// Wait is the lock: the first tap starts a pitch, and later taps are ignored until WaitForFalse
// lifts it after kTapThrowLock. The target box's tween stands still for the same time.
void GameplayManager::TapToThrow() {
  if (Wait || !sv::Input::GetMouseButtonDown(0)) return;
  StartThrowPitch();
  if (targetBoxTween) targetBoxTween->SetEnabled(false);
  Wait = true;
  Invoke("WaitForFalse", kTapThrowLock);
}

void GameplayManager::WaitForFalse() {
  if (targetBoxTween) targetBoxTween->SetEnabled(true);
  Wait = false;
}

// Starts a new count of the pitch types that earned a strike; StrikePitchTypeCount counts the
// flags raised since this call.
void GameplayManager::InitPitch() { pitchFlag.fill(false); }

// Settles what kind of pitch comes before anything moves. Outside the tutorial a steal ends the
// method early, and otherwise at most one of wild pitch, passed ball and hit by pitch is newly
// drawn: each draw is made only if the one before it failed, so their order affects how often each
// occurs.
void GameplayManager::BeforeThrowBall() {
  BaseballSim& rules = *Sim();
  ::baseball::Pitcher& figure = *Field()->Pitcher;
  const PlayerData& pitcherData = PitcherData();
  const PlayerData& batterData = BatterData();
  rules.ComputeAndSetAtBatExpectedStyle(pitcherData, batterData, UserInnings());
  // With the user batting, the pitch is picked here. With the user pitching, type and target wait
  // for StartThrowPitchInThrow, and only the steal is decided now.
  if (UserBats()) {
    figure.determinePitchTypeAndTarget(UserInnings());
  } else {
    isStealing = rules.ShouldStealInThrow();
  }
  flagWildPitch = flagPassedBall = false;
  isHitAndRun = PlayBoard::isHitAndRun = false;
  if (!IsTutorial()) {
    if (isStealing) {
      rules.DetermineIfRunnerStealsSafely();
      return;
    }
    if (rules.ShouldThePitcherThrowAWildPitch(pitcherData)) {
      flagWildPitch = true;
    } else if (rules.ShouldTheCatcherAllowAPassedBall()) {
      flagPassedBall = true;
    } else if (rules.ShouldBatterBeHitByAPitch(pitcherData, batterData, false)) {
      isHitByPitch = true;
    }
  }
  // Outside the tutorial a steal has already returned, so this branch serves the tutorial. The
  // others turn the flag drawn above into a result or a new target.
  if (isStealing) {
    rules.DetermineIfRunnerStealsSafely();
  } else if (flagWildPitch) {
    rules.hitResult = EHitResult::WildPitch;
  } else if (flagPassedBall) {
    rules.hitResult = EHitResult::PassedBall;
  } else if (isHitByPitch && Field()->Batter) {
    figure.OverridePitchTypeAndTargetForHitByPitch(*Field()->Batter);
  }
}

// With the user batting there is nothing to choose, so the pitch goes at once. A pending pick-off
// takes its place and leaves the screen's panels as they are.
void GameplayManager::StartPrePitchInHit() {
  if (isPickOff) {
    StartPickOff();
    return;
  }
  StartThrowPitch();
  // The last pitch's speed panel goes as the next pitch comes.
  UIPlaying* ui = Screen();
  if (!ui) return;
  ui->HideSpeedAndBox();
  if (ui->dialogGame.spriteBoxInHit) ui->dialogGame.spriteBoxInHit->SetActive(true);
}

void GameplayManager::StartPrePitchInThrow() {
  // Marks that the pitch choice is open; the throw itself waits for StartThrowPitchInThrow, which
  // clears it.
  isStartInThrow = true;
  UIPlaying* ui = Screen();
  if (!ui) return;
  ui->HideSpeedAndBox();
  ui->ShowChoicePitch();
}

void GameplayManager::StartThrowPitchInThrow() {
  isStartInThrow = false;
  ::baseball::Pitcher& figure = *Field()->Pitcher;
  // The next call is given only the timing offset, so the chosen pitch has to be on the figure
  // before it.
  figure.iPitch = static_cast<int>(chosen_);
  figure.determinePitchTypeAndTargetInThrow(Sim()->fThrowOffset);
  StartThrowPitch();
}

// Stores the target as given, without the mirroring in AimMarker::SetTargetXY, so targetX must
// already be on the pitcher's scale.
void GameplayManager::StartThrowPitchInThrow(float targetX, float targetY) {
  marker_.x = targetX;
  marker_.y = targetY;
  StartThrowPitchInThrow();
}

void GameplayManager::StartThrowPitch() { StartCoroutine(ThrowAfterAFrame()); }

// One frame's wait lets the state that leaves on the user's release make its decisions first.
sv::Routine GameplayManager::ThrowAfterAFrame() {
  co_await sv::NextFrame();
  // The pitcher may call back well after this routine has ended, so the callback holds a Ref and
  // tests it in case the manager has been destroyed by then.
  sv::Ref<GameplayManager> self(this);
  if (pitcher) {
    pitcher->StartThrowPitch([self] {
      if (self) self->PitcherThrewBall();
    });
  }
}

void GameplayManager::PitcherThrewBall() {
  // The fielding pitcher's count: the scoreboard shows it, the tutorial's steps follow it.
  ++Game().PitchingTeam()->pitchesNum;
  FieldingManager& director = *Field();
  if (director.Ball) director.Ball->SetTrailRender(true);
  const int arm = Sim()->GetModifiedArmRatingDueToCurrentPitcherFatigue(kArmRating);
  ::baseball::Pitcher& figure = *director.Pitcher;
  ThrowPitch(figure.fHorizontalTarget, figure.fVerticalTarget, figure.currentPitch,
             figure.Handedness(), arm);
  // ThrowPitch has just filled the path and the flight time; launching before it would send the
  // ball along the previous pitch's path.
  director.LaunchBall(targetTrajectory, targetTime);
  sv::Debug::Log("GameplayManager: pitch released at " + std::to_string(sv::Time::unscaledTime()) +
                 " s, flight " + std::to_string(targetTime) + " s");
  figure.ReleaseBall();
  if (isStealing) director.StartFieldersAtBeginningOfSteal();
}

void GameplayManager::ThrowPitch(float targetX, float targetY, EPitchType type, EHandedness,
                                 int iArmRating) {
  const Vector3 start = ::baseball::Pitcher::GetReleasePosition();
  const float curve = Field()->Pitcher ? Field()->Pitcher->GetCurveMultiplier() : 0;
  targetPitchType = type;
  targetWorldPoint = targetBox ? targetBox->CalculateTargetWorldPoint(targetX, targetY) : Vector3();
  // Integer division, so the rating counts in full tens: 70 and 79 both give 7, and a speed of (2
  // * 0.035 + 0.79) * 90 * 0.25 = 19.35. Each further ten adds about 0.79.
  const int a = iArmRating / 10;
  const float speed = ((a - 5) * 0.035f + 0.79f) * kSpeedBase * 0.25f;
  targetTrajectory.clear();
  targetTime = TrajectoryManager::CalculateTrajectory(targetTrajectory, start, targetWorldPoint,
                                                      targetPitchType, curve, speed);
  if (testMesh) testMesh->initSprite(targetTrajectory);
}

void GameplayManager::SwingOrBunt() {
  // Raised even when there is no batter figure, because IsBackAway and the strike call go by the
  // swing and not by the animation.
  didSwing = true;
  Batter* batter = Field()->Batter.get();
  if (!batter) return;
  if (isBunting) {
    batter->StartBunt();
  } else {
    batter->StartSwing();
  }
}

// The user's swing, settled in stages. The collision test yields contact time, angle and place,
// the contact check can still turn that into a miss, and only then is a result drawn. The ball is
// not launched here: fDidHitTime holds the wait until contact, and StartHitBall does the launch. A
// batter who has backed away or been hit cannot swing.
void GameplayManager::Hit() {
  if (didBackAway || didHitByPitch) return;
  sv::Debug::Log("GameplayManager: swing at " + std::to_string(sv::Time::unscaledTime()) + " s");
  SwingOrBunt();
  FieldingManager& director = *Field();
  BaseballSim& rules = *Sim();
  Ball* ball = director.Ball.get();
  Batter* batter = director.Batter.get();
  didHit = false;
  if (ball && batter && batter->bat()) {
    didHit = rules.CalculateBatBallCollision(SwingGeometry(*ball, *batter->bat()), hitBallTime,
                                             hitAngle, hitPosition, hitDirection);
  }
  if (didHit) {
    hitPosX = targetBox ? targetBox->GetHorizontalPos(hitPosition) : 2;
    hitPosY = targetBox ? targetBox->GetVerticalPos(hitPosition) : 2;
    didHit = rules.DetrmineContactType(hitPosX, hitPosY, hitAngle, PitcherData(), BatterData());
    if (didHit) {
      if (QualityManager::CurrentQuality() > Quality::Low && director.hitEffect) {
        director.hitEffect->SetActive(true);
      }
      rules.DetermineHitResult(PitcherData(), BatterData(), hitAngle, UserInnings());
      // The collision time is on the ball's own clock, so what has already passed is taken off:
      // contact at 0.42 with the ball at 0.30 leaves 0.12 s.
      fDidHitTime = hitBallTime - (ball ? ball->CurrentTime() : 0);
    } else {
      isEarly = false;
    }
  } else {
    const Vector3 at = BallPosition();
    // On a miss, the ball's place tells the timing: 1 or more out on both axes means it had not
    // arrived. A ball at (3, 4) makes the swing early, one at (0.5, 2) does not.
    isEarly = at.x >= 1 && at.z >= 1;
  }
  if (IsTutorial() && !AppManager::instance->StoreManager->myTeamData->isFirst &&
      Game().PitchingTeam()->pitchesNum == kTutorialSwingPitch) {
    // Step 30 is a hit, 31 an early miss and 32 any other miss. The count went up at release, so
    // it already includes the pitch being swung at.
    LogFlurryEvent(Flurry::Tutorial, FlurryType::Step, didHit ? 30 : isEarly ? 31 : 32);
  }
  PlaySound(rules.IsGoodHitResult() ? SoundIds::BatterSwingStrong : SoundIds::BatterSwingWeak);
}

// The computer's swing while the user pitches. The rules engine's odds stand in for the collision
// test, so the contact time and the angle are made up here.
void GameplayManager::HitInThrow() {
  BaseballSim& rules = *Sim();
  if (didBackAway || didHitByPitch || !rules.ShouldSwingInThrow(PitcherData(), BatterData())) {
    return;
  }
  isBunting = rules.ShouldBuntingInThorw(PitcherData(), BatterData());
  SwingOrBunt();
  // The swing has already started, so the batter is seen chasing a pitch outside the zone, but he
  // cannot connect with it.
  if (!Field()->Pitcher || !Field()->Pitcher->IsStrike()) return;
  didHit = rules.ShouldDidHitInThrow(PitcherData(), BatterData());
  if (!didHit) return;
  fDidHitTime = kComputerContactLead;
  hitAngle = sv::Random::Range(kHitAngleLow, kHitAngleHigh);
  // Set by hand because this path skips DetrmineContactType, which the user's swing goes through
  // before its result is drawn.
  rules.contactType = BaseballSim::EContactType::GoodContact;
  rules.DetermineHitResult(PitcherData(), BatterData(), hitAngle, kComputerBatterInnings);
}

void GameplayManager::CatcherCatchBall() {
  FieldingManager& director = *Field();
  const ::baseball::Pitcher& figure = *director.Pitcher;
  const EPitchStyle style =
      TrajectoryManager::pitchData()[static_cast<int>(figure.currentPitch)].pitchStyle;
  PlaySound(style == EPitchStyle::FastMovement ? SoundIds::CatcherMitt3 : SoundIds::CatcherMitt);
  // Slot 1 is the catcher, so the list needs at least two entries before it is read.
  if (director.defendingPlayers.size() > 1 && director.defendingPlayers[1] && director.Ball) {
    director.defendingPlayers[1]->CatcherCatchBall(figure.fHorizontalTarget, figure.fVerticalTarget,
                                                   *director.Ball);
  }
}

bool GameplayManager::WasPitchAStrike() const {
  // A swing and a miss is a strike wherever the pitch went, so it is tested before the zone.
  if (DidBatterSwingAndMiss()) return true;
  const FieldingManager* director = Field();
  return director && director->Pitcher && director->Pitcher->IsStrike();
}

// True once a pitch aimed above kBackAwayHeight comes within 6 units. A batter who has swung, has
// already backed away or is due to be hit does not step back.
bool GameplayManager::IsBackAway() {
  if (isHitByPitch || didSwing || didBackAway) return false;
  return Near(BallPosition(), kBackAwayDistance) && Field()->Pitcher &&
         Field()->Pitcher->fVerticalTarget > kBackAwayHeight;
}

// isHitByPitch is the plan made before the throw and didHitByPitch says that it is under way. This
// holds from 3 units in until that second flag goes up; DidHitByPitch then waits for the ball to
// come within 0.5.
bool GameplayManager::IsHitByPitch() {
  return isHitByPitch && !didHitByPitch && Near(BallPosition(), kHitByPitchReach);
}

bool GameplayManager::DidHitByPitch() {
  return didHitByPitch && Near(BallPosition(), kHitByPitchContact);
}

void GameplayManager::StartHitByPitch() {
  BaseballSim& rules = *Sim();
  // The launch below works from the hit result, so the result is forced, and the direction and
  // place set, before it.
  rules.ForceHitResultToHitByPitch();
  hitDirection = Vector3(1, 0, 1);
  hitPosition = BallPosition();
  rules.DetermineHitBallPhysicsFromHitResultThenLaunchBall(kHitByPitchAngle);
  Field()->StartBaserunnersAfterWalk(true, kBatterWalkDelay);
}

// Launches the ball first, then sets the camera, the fielders and the runners going, since they
// respond to a ball already in play.
void GameplayManager::StartHitBall() {
  BaseballSim& rules = *Sim();
  sv::Debug::Log("GameplayManager: batted ball, result " +
                 std::to_string(static_cast<int>(rules.hitResult)) + " at " +
                 std::to_string(static_cast<int>(hitAngle)) + " degrees");
  rules.DetermineHitBallPhysicsFromHitResultThenLaunchBall(hitAngle);
  if (CameraManagerBaseBall* view = Camera()) view->StartHitBall();
  Field()->StartFieldersAfterBallHit();
  Field()->StartBaserunnersAfterBallHit();
  SoundIds bat = SoundIds::Batting;
  switch (rules.hitResult) {
    case EHitResult::FlyOut:
    case EHitResult::ErrorOneBaseOnFlyBall:
    case EHitResult::ErrorOneBaseOnGrounderField: bat = SoundIds::BattingBigHit; break;
    case EHitResult::GroundOutPossibleDP:
    case EHitResult::GroundOutPossibleFieldersChoice:
    case EHitResult::GroundOutRunnersAdvance: bat = SoundIds::BattingTip; break;
    default: break;
  }
  // A bunt overrides the bat sound picked from the result.
  PlaySound(isBunting ? SoundIds::BattingBunt : bat);
  PlaySound(UserBats() ? SoundIds::CrowdBatting2 : SoundIds::CrowdBooShort);
}

void GameplayManager::StartPickOff() {
  isPickOff = true;
  Game().PitchingTeam()->CurrentPitcherVitality -= 1;
  Request(Transition::BallInAir);
  if (CameraManagerBaseBall* view = Camera()) view->SetHit();
  BaseballSim& rules = *Sim();
  // The outcome is drawn before the field starts, because StartPickOff is told whether the runner
  // will be safe.
  rules.DetermineIfRunnerPickOffSafely();
  Field()->StartPickOff(rules.hitResult == EHitResult::SafeOnPickoff);
}

void GameplayManager::UpdateStatesAfterWildPitchOrPassedBall() {
  // On the fielding side a loose pitch is played with the same opening moves as a steal.
  Field()->StartBaserunnersOnWildPitchOrPassedBall();
  Field()->StartFieldersAtBeginningOfSteal();
}

void GameplayManager::TestHit() {
  const ::baseball::TestHit* hook = AppManager::instance->testHit.get();
  if (!hook) return;
  isBunting = hook->isBunt;
  // The real swing runs first for its animation and sounds. If it misses, a contact 0.5 s away at
  // a fixed place is put in; the angle and the result are replaced last, since Hit may have
  // written its own.
  Hit();
  if (!didHit) {
    fDidHitTime = kTestHitTime;
    didHit = true;
    hitPosition = kTestHitPosition;
  }
  hitAngle = hook->hitAngle;
  Sim()->hitResult = hook->hitResult;
}

// --- What the screen reads and sets of the user's pitch ---

std::vector<EPitchType> GameplayManager::PitchTypes() const {
  const PlayerData& row = PitcherData();
  // A pitcher without a list of pitches still offers a fastball, so the choice is not empty for
  // want of one.
  return row.PitchTypes ? *row.PitchTypes : std::vector<EPitchType>{EPitchType::Fastball};
}

const PlayerData* GameplayManager::CurrentBatter() const {
  const FieldingManager* director = Field();
  return director && director->Batter ? director->Batter->Data() : nullptr;
}

void GameplayManager::ChoosePitch(EPitchType type) { chosen_ = type; }

EPitchType GameplayManager::ChosenPitch() const { return chosen_; }

void GameplayManager::SetThrowOffset(float timing) { Sim()->fThrowOffset = timing; }

PitchShown GameplayManager::LastPitch() const {
  PitchShown shown;
  // Name and speed follow the pitch last thrown, not chosen_, which may already hold the next
  // choice.
  shown.name = PitchName(targetPitchType);
  const BaseballSim* rules = Sim();
  const int arm = rules ? rules->GetModifiedArmRatingDueToCurrentPitcherFatigue(kArmRating) : 0;
  shown.speed = rules ? static_cast<int>(rules->CalculatePitchSpeedForPitchTypeAndArmRating(
                            targetPitchType, arm))
                      : 0;
  if (const FieldingManager* director = Field(); director && director->Pitcher) {
    shown.targetX = director->Pitcher->fHorizontalTarget;
    shown.targetY = director->Pitcher->fVerticalTarget;
  }
  return shown;
}

void GameplayManager::AimMarker::SetTargetXY(float markerX, float markerY) {
  // Mirrors the marker about 2, so 1 is stored as 3 and 2 stays 2. The screen is given the
  // marker's own value, unmirrored.
  x = 4 - markerX;
  y = markerY;
  if (UIPlaying* ui = owner_.Screen()) ui->SetTargetXY(markerX, markerY);
}

// --- The rules engine's view ---

EGameStyle GameplayAtBat::gameStyle() const { return owner_.gameStyle; }
bool GameplayAtBat::isBunting() const { return owner_.isBunting; }
bool GameplayAtBat::isStealing() const { return owner_.isStealing; }
bool GameplayAtBat::WasPitchAStrike() const { return owner_.WasPitchAStrike(); }

void GameplayAtBat::StartHitAndRun() {
  // A hit-and-run replaces the steal, so both are never set by this call. The driver's flag and
  // the play board's copy change together here, as they do in BeforeThrowBall.
  owner_.isStealing = false;
  owner_.isHitAndRun = PlayBoard::isHitAndRun = true;
}

bool GameplayAtBat::IsUserBatting() const { return owner_.UserBats(); }

int GameplayAtBat::StrikePitchTypeCount() const {
  // Counts types and not pitches: three strikes with the same pitch add up to one.
  return static_cast<int>(std::count(owner_.pitchFlag.begin(), owner_.pitchFlag.end(), true));
}

void GameplayAtBat::MarkStrikePitch(EPitchType pitch) {
  const int index = static_cast<int>(pitch);
  // A type outside the flag array is ignored instead of writing past its end.
  if (index >= 0 && index < GameplayManager::kPitchTypes) owner_.pitchFlag[index] = true;
}

}  // namespace baseball
