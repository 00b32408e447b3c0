/*
 * Keeps score, clock, energy and shooting positions for two shooters at the same hoop. InitData
 * prepares a round, Play counts down, and StartPlay opens the shooting and starts the clock.
 * ShootBase's events then arrive with a shooter, which Side turns into one of the two GamePlayers.
 * When the clock reaches zero, TimeOut waits for pending shots, then starts either the delayed
 * result or, on a tie, an overtime. _isTimeOut links the two halves: while it is set, AfterShot
 * calls TimeOut again after a late shot.
 */
#include "basketball/suite/modes/MultiModelController.h"

#include <string>

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/modes/ScreenWiring.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

constexpr float kEnergyStepSeconds = 0.1f;
constexpr float kFullEnergy = 100;
// How the hoop's bonus kinds are drawn in a match (score, ball, time): a ball or time bonus
// scores nothing here, so most bonuses are points.
constexpr int kScorePercent = 80, kBallPercent = 10, kTimePercent = 10;

GameSoundController* Sound() { return GameSoundController::share.get(); }

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives null when the template yields no object. Without a HoopCore the shooter stays where it was
// instantiated.
ShootBase* Bring(const std::string& name) {
  sv::GameObject* shooter = sv::Templates::Instantiate(name);
  if (!shooter) return nullptr;
  if (HoopCore::share) shooter->transform()->SetPosition(HoopCore::share->PlayerPosition());
  return shooter->GetComponent<ShootBase>();
}

}  // namespace

void MultiModelController::OnEnable() {
  ShootBase::EventOnGoal.Subscribe(this, [this](GoalType t, ShootBase* s) { BallOnGoal(t, s); });
  ShootBase::EventOnFail.Subscribe(this, [this](ShootBase* s) { BallOnFail(s); });
  ShootBase::EventShoot.Subscribe(this, [this](ShootBase* s) { BallOnShoot(s); });
  HoopCore::EventBonusShow.Subscribe(this, [this](bool shown) { HoopBonusShow(shown); });
}

void MultiModelController::OnDisable() {
  ShootBase::EventOnGoal.Unsubscribe(this);
  ShootBase::EventOnFail.Unsubscribe(this);
  ShootBase::EventShoot.Unsubscribe(this);
  HoopCore::EventBonusShow.Unsubscribe(this);
}

void MultiModelController::Start() {
  _gameModel = GameModel::TIME;
  _timeScale = sv::Time::timeScale();
  ScreenWiring<MultiModelController>::Apply(*this);
  _player.shootor = Bring(_playerTemplate);
  _competitor.shootor = Bring(_competitorTemplate);
  _player.InitBall();
  _competitor.InitBall();
  ResetHoopBonusCondition();
  if (HoopCore::share) HoopCore::share->SetPercent(kScorePercent, kBallPercent, kTimePercent);
}

void MultiModelController::Update() { EnergyUpdate(); }

// Drains both sides in steps of at least a tenth of a second. With _energyDecreaseAmp at 10 a step
// takes 10 * 0.1 = 1, so a full 100 lasts about ten seconds. The timer restarts from zero, so one
// long frame still costs a single step.
void MultiModelController::EnergyUpdate() {
  _energyUpdateTime += sv::Time::deltaTime();
  if (_energyUpdateTime < kEnergyStepSeconds) return;
  _energyUpdateTime = 0;
  for (GamePlayer* side : {&_player, &_competitor}) {
    // A side already at zero is skipped, so the factor and bonus flag are reset once, in the step
    // that empties it.
    if (side->Energy() <= 0) continue;
    side->SetEnergy(side->Energy() - static_cast<float>(_energyDecreaseAmp) * kEnergyStepSeconds);
    if (side->Energy() > 0) continue;
    side->SetScoreFactor(1);
    side->SetEnergyBonus(false);
  }
}

// Both counts restart along with the condition, so shots made before the bonus went away do not
// count towards the next one.
void MultiModelController::HoopHide() {
  _playerShoot = 0;
  _competitorShoot = 0;
  ResetHoopBonusCondition();
}

void MultiModelController::InitData() {
  // Shooting is closed before anything is reset; StartPlay opens it again.
  EventGameStart.Raise(false);
  _ending = false;
  SetLeftTime(_gameTime);
  _isTimeOut = false;
  for (GamePlayer* side : {&_player, &_competitor}) {
    side->SetScore(0);
    side->PosIndex = 0;
    side->SetEnergy(0);
    side->SetEnergyBonus(false);
    side->SetScoreFactor(1);
  }
  if (_shootPoints.empty()) return;
  const ShootPoint& first = _shootPoints.front();
  _player.ResetBallPos(first.angle, first.z, PositionDirection::RIGHT);
  _competitor.ResetBallPos(first.angle, first.z);
}

void MultiModelController::OpenPanel(sv::GameObject* panel) {
  if (_menuManager) {
    _menuManager->OpenPanel(panel);
  } else {
    Show(panel, true);
  }
}

void MultiModelController::Play() {
  OpenPanel(_mainMenu.get());
  StartCoroutine(CountDown());
}

sv::Routine MultiModelController::CountDown() {
  co_await sv::WaitForEndOfFrame();
  if (Sound()) Sound()->PlayBegin();
  sv::GameObject* label = _countDownText ? _countDownText->gameObject() : nullptr;
  Show(label, true);
  for (int n = kCountDown; n > 0; --n) {
    if (Sound()) Sound()->PlayCountDown();
    if (_countDownText) _countDownText->SetText(std::to_string(n));
    // The wait grows with the time scale: at scale 2 it asks for 2 seconds per number.
    co_await sv::WaitForSeconds(1 * sv::Time::timeScale());
  }
  Show(label, false);
  StartPlay();
}

void MultiModelController::StartPlay() {
  EventGameStart.Raise(true);
  StartCoroutine(Clock());
}

// Ends itself at zero, and an overtime starts a fresh one through StartPlay. The wait comes first,
// so the opening value stays up for a full second.
sv::Routine MultiModelController::Clock() {
  while (true) {
    co_await sv::WaitForSeconds(1);
    SetLeftTime(_leftTime - 1);
    if (_leftTime <= kAlertSeconds && Sound()) Sound()->PlayTimeAlert();
    if (_leftTime > 0) continue;
    if (Sound()) Sound()->PlayEnd();
    // Must be set before TimeOut, which clears it again for an overtime; the other way round the
    // overtime would run as if already over.
    _isTimeOut = true;
    TimeOut();
    co_return;
  }
}

bool MultiModelController::ShotPending() const {
  for (const GamePlayer* side : {&_player, &_competitor}) {
    const ShootBase* shooter = side->shootor.get();
    if (shooter && shooter->ShotPending()) return true;
  }
  return false;
}

// Can run several times for one expiry: first from Clock, then from AfterShot for shots that end
// late. With both balls in the air at zero, the first landing may still find the other pending and
// return; the second gets through to the comparison.
void MultiModelController::TimeOut() {
  // Once the result is on its way, a further late shot must not start a second Result.
  if (_ending) return;
  if (ShotPending()) {
    if (_menuManager && _waitingPanel && !_waitingPanel->activeSelf()) _menuManager->OpenSubPanel(_waitingPanel.get());
    return;
  }
  if (_waitingPanel && _waitingPanel->activeSelf()) {
    if (_menuManager) {
      _menuManager->CloseSubPanel(_waitingPanel.get());
    } else {
      _waitingPanel->SetActive(false);
    }
  }
  if (_player.Score() != _competitor.Score()) {
    _ending = true;
    StartCoroutine(Result());
    return;
  }
  // The bar is still measured against _gameTime, so with 45 seconds an overtime begins at 10 / 45,
  // about 0.22 full.
  SetLeftTime(kOvertime);
  _isTimeOut = false;
  for (GamePlayer* side : {&_player, &_competitor}) {
    if (_shootPoints.empty()) break;
    // PosIndex is kept, so each side goes on from the position it had reached.
    const ShootPoint& at = _shootPoints[side->PosIndex];
    side->ResetBallPos(at.angle, at.z);
  }
  StartPlay();
}

sv::Routine MultiModelController::Result() {
  co_await sv::WaitForSeconds(kResultDelay);
  OnGameOver();
}

void MultiModelController::SetLeftTime(int seconds) {
  _leftTime = seconds;
  if (_timeText) _timeText->SetText(std::to_string(seconds));
  // The cast keeps the division from being a whole-number one, which would give 0 for anything
  // below the full time. A _gameTime of zero or less empties the bar.
  if (_timeImage) _timeImage->SetFillAmount(_gameTime > 0 ? static_cast<float>(seconds) / static_cast<float>(_gameTime) : 0);
}

// Anything that is not the user's shooter, null included, counts as the competitor.
GamePlayer& MultiModelController::Side(const ShootBase* shooter) {
  return shooter && shooter == _player.shootor.get() ? _player : _competitor;
}

void MultiModelController::BallOnShoot(ShootBase* shooter) {
  GamePlayer& side = Side(shooter);
  int& shots = &side == &_player ? _playerShoot : _competitorShoot;
  ++shots;
  HoopCore* hoop = HoopCore::share.get();
  // The test is for the exact shot number and each side has its own count, so two shots from each
  // side do not add up to a condition of 4.
  if (hoop && !hoop->IsBonusShow() && shots == _hoopBonusCond) hoop->ShowBonus();
}

void MultiModelController::HoopBonusShow(bool shown) {
  if (!shown) {
    HoopHide();
    return;
  }
  Show(_bonusActiveTip.get(), true);
  if (Sound()) Sound()->HoopBonusShow();
}

void MultiModelController::BallOnGoal(GoalType type, ShootBase* shooter) {
  GamePlayer& side = Side(shooter);
  OnGoal(type, side);
  AfterShot(side, true);
}

void MultiModelController::BallOnFail(ShootBase* shooter) {
  GamePlayer& side = Side(shooter);
  OnFail(side);
  AfterShot(side, false);
}

// A goal moves its side on to the next shooting position, a miss leaves it; a goal or miss
// after the clock has run out may be the one the result was waiting for.
void MultiModelController::AfterShot(GamePlayer& side, bool moved) {
  if (_shootPoints.empty()) return;
  // Wraps round the list: with six points, index 5 is followed by 0.
  if (moved) side.PosIndex = (side.PosIndex + 1) % static_cast<int>(_shootPoints.size());
  // Comes after the index has moved, so an overtime started here already places this side at its
  // new position.
  if (_isTimeOut) TimeOut();
  const ShootPoint& at = _shootPoints[side.PosIndex];
  side.ResetBallPos(at.angle, at.z);
}

// Also uses up the hoop's bonus when this goal earns it. At factor 2 a CLEAR gives 6, a plain goal
// 4, and a HOOP goal under a score bonus of 3 gives (3 + 2) * 2 = 10. A ball or time bonus
// replaces the usual points with 0.
int MultiModelController::Points(GoalType type, GamePlayer& player) {
  const int f = player.ScoreFactor();
  if (type == GoalType::CLEAR) return 3 * f;
  HoopCore* hoop = HoopCore::share.get();
  if (type != GoalType::HOOP || !hoop || !hoop->IsBonusShow()) return 2 * f;
  const int points = hoop->BonusType() == HoopBonusType::SCORE ? (hoop->BonusValue() + 2) * f : 0;
  if (&player == &_player) Show(_bonusGetTip.get(), true);
  // Either side's goal takes the shared bonus away, so this tip goes for both, while the one above
  // is for the user alone.
  Show(_bonusActiveTip.get(), false);
  hoop->HideBonus();
  return points;
}

void MultiModelController::OnGoal(GoalType type, GamePlayer& player) {
  // Points are settled before the energy changes, so the goal that fills the bar still counts at
  // the old factor.
  const int points = Points(type, player);
  // While the bonus runs, goals add no energy, so it cannot be prolonged: the drain in
  // EnergyUpdate brings it to its end.
  if (!player.EnergyBonus()) {
    player.SetEnergy(player.Energy() + static_cast<float>(_energyIncreaseAmp));
    if (player.Energy() == kFullEnergy) {
      player.SetScoreFactor(2);
      player.SetEnergyBonus(true);
      if (&player == &_player && Sound()) Sound()->PlayComboFire();
    }
  }
  player.SetScore(player.Score() + points);
  PopUp(type, player, points);
  if (HoopCore::share) HoopCore::share->PlayGoalEffect(static_cast<int>(type));
}

void MultiModelController::PopUp(GoalType type, const GamePlayer& player, int points) {
  const bool user = &player == &_player;
  PlusScoreText* pop = user ? _playerPlusScore.get() : _competitorPlusScore.get();
  if (!pop) return;
  const int color = static_cast<int>(type);
  if (user) pop->SetDesc(type == GoalType::CLEAR ? "PERFECT SHOT!" : "", color);
  pop->SetScore(PlusScoreText::PointsText(points), color);
  // Off and on again, so that a pop-up still showing from the last goal is enabled anew.
  pop->gameObject()->SetActive(false);
  pop->gameObject()->SetActive(true);
}

const sv::MethodTable& MultiModelController::Methods() const {
  using M = MultiModelController;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("Play", &M::Play)
                                           .Add("Pause", &M::Pause)
                                           .Add("Resume", &M::Resume);
  return table;
}

}  // namespace suite
