/*
 * Runs the shared course of a single-player game. A mode's Start comes through here and then
 * Begin, which calls the mode's StartGame; Play leads to the countdown, GameStarted and, in a
 * timed game, the clock. Shot events are filtered to the player's own shooter and passed to the
 * mode's BallShoot, OnGoal and OnFail, with the mission checked after a goal or miss. The end goes
 * from TimeOut through a one-second wait to TimeOutDoSomething, and FinishGame books it.
 * `_isTimeOut` gates energy, bonuses and the clock; `ending_` and `booked_` keep the end from
 * running twice.
 */
#include "basketball/suite/modes/SingleModelController.h"

#include <string>

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/missions/TaskManager.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/modes/ScreenWiring.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

// A collected bonus counts in its slot of the player's tally: 2, 4 and 6 points, ball, time.
void Count(GamePlayer& player, int slot) {
  // CollectBonus computes the slot from a bonus value, so one outside the tally is dropped: a
  // value of 0 would give slot -1.
  if (slot >= 0 && slot < static_cast<int>(player.hoopBonus.size())) ++player.hoopBonus[slot];
}

constexpr float kEnergyStepSeconds = 0.1f;
constexpr int kFullEnergy = 100;

GameSoundController* Sound() { return GameSoundController::share.get(); }
GameSDKManager* Sdk() { return GameSDKManager::share.get(); }

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// These events are static and carry any shooter's shots, so the three shot handlers check Mine
// first. OnDisable must drop the same four subscriptions, since the lambdas hold `this`.
void SingleModelController::OnEnable() {
  ShootBase::EventOnGoal.Subscribe(this, [this](GoalType t, ShootBase* s) { BallOnGoal(t, s); });
  ShootBase::EventOnFail.Subscribe(this, [this](ShootBase* s) { BallOnFail(s); });
  ShootBase::EventShoot.Subscribe(this, [this](ShootBase* s) { OnShoot(s); });
  HoopCore::EventBonusShow.Subscribe(this, [this](bool shown) { HoopBonusShow(shown); });
}

void SingleModelController::OnDisable() {
  ShootBase::EventOnGoal.Unsubscribe(this);
  ShootBase::EventOnFail.Unsubscribe(this);
  ShootBase::EventShoot.Unsubscribe(this);
  HoopCore::EventBonusShow.Unsubscribe(this);
}

void SingleModelController::Start() {
  _timeScale = sv::Time::timeScale();
  if (const GlobalData* data = GlobalData::share.get()) _singleType = data->_singleType;
  if (const TaskProfile* task = TaskManager::Current()) _currentTask = *task;
  sv::Debug::Log(_currentTask ? "mission: type " + std::to_string(static_cast<int>(_currentTask->targetType)) +
                                    ", target " + std::to_string(_currentTask->target)
                              : std::string("mission: none"));
  _isTaskMode = _currentTask.has_value();
  ScreenWiring<SingleModelController>::Apply(*this);
  if (sv::GameObject* shooter = sv::Templates::Instantiate(_playerTemplate)) {
    if (HoopCore::share) shooter->transform()->SetPosition(HoopCore::share->PlayerPosition());
    _player.shootor = shooter->GetComponent<ShootBase>();
  }
  _player.InitBall();
  _rewardCond = {};
}

// StartGame is virtual, so this reaches the mode's own version; the hoop's chances are set before
// it runs.
void SingleModelController::Begin(GameModel model, int scorePercent, int ballPercent, int timePercent) {
  _gameModel = model;
  if (HoopCore::share) HoopCore::share->SetPercent(scorePercent, ballPercent, timePercent);
  StartGame();
}

void SingleModelController::Update() {
  // StartGame sets this flag and GameStarted clears it, so energy and the bonus timer also stand
  // still during the countdown.
  if (_isTimeOut) return;
  EnergyStep();
  BonusStep();
}

void SingleModelController::EnergyStep() {
  if (_energyUpdateTime < kEnergyStepSeconds) {
    _energyUpdateTime += sv::Time::deltaTime();
    return;
  }
  _energyUpdateTime = 0;
  if (_player.Energy() <= 0) return;
  // With the default decrease of 10, a step takes 10 * 0.1 = 1 point, so a full 100 lasts 100
  // steps. Reaching zero ends the double score.
  _player.SetEnergy(_player.Energy() - static_cast<float>(_energyDecreaseAmp) * kEnergyStepSeconds);
  if (_player.Energy() > 0) return;
  _player.SetScoreFactor(1);
  _player.SetEnergyBonus(false);
}

void SingleModelController::BonusStep() {
  _bonusUpdateTime += sv::Time::deltaTime();
  HoopCore* hoop = HoopCore::share.get();
  if (!hoop || hoop->IsBonusShow()) return;
  if (_bonusUpdateTime >= static_cast<float>(_hoopBonusCond)) _bonusWillShow = true;
  // A bonus that falls due during a shot stays noted in `_bonusWillShow` and appears once the shot
  // is settled, so the hoop does not change under a ball in flight.
  if (!_bonusWillShow || ShotPending()) return;
  _bonusWillShow = false;
  _bonusUpdateTime = 0;
  hoop->ShowBonus();
}

void SingleModelController::ResetHoopBonusCondition() { _hoopBonusCond = sv::Random::Range(4, 8); }

void SingleModelController::HoopHide() {
  ResetHoopBonusCondition();
  _bonusUpdateTime = 0;
}

void SingleModelController::HoopBonusShow(bool shown) {
  if (!shown) {
    HoopHide();
    return;
  }
  Show(_bonusActiveTip.get(), true);
  if (Sound()) Sound()->HoopBonusShow();
}

void SingleModelController::StartGame() {
  // Stopped first, so that a countdown, clock or time-out wait of the previous game cannot run on
  // into this one.
  StopAllCoroutines();
  _isTimeOut = true;
  ending_ = booked_ = reliveOffered_ = false;
  _bonusWillShow = false;
  if (HoopCore::share) HoopCore::share->HideBonus();
  Show(_bonusActiveTip.get(), false);
  Show(_bonusGetTip.get(), false);
}

void SingleModelController::SetLeftTime(int seconds) {
  leftTime_ = seconds;
  if (_timeText) _timeText->SetText(std::to_string(seconds));
}

void SingleModelController::SetLeftBall(int balls) {
  leftBall_ = balls;
  if (_ballText) _ballText->SetText(std::to_string(balls));
}

void SingleModelController::OpenPanel(sv::GameObject* panel) {
  if (_menuManager) {
    _menuManager->OpenPanel(panel);
  } else {
    Show(panel, true);
  }
}

void SingleModelController::Play() {
  // In a mission the countdown does not start here: the mission panel opens, and the game waits
  // for PlayImmediate, which the method table offers by name.
  if (_isTaskMode && _missionDisplay) {
    OpenPanel(_missionDisplay.get());
    return;
  }
  PlayImmediate();
}

void SingleModelController::PlayImmediate() {
  EventGameStart.Raise(false);
  OpenPanel(_mainMenu.get());
  StartCoroutine(CountDown());
}

sv::Routine SingleModelController::CountDown() {
  co_await sv::WaitForEndOfFrame();
  if (Sound()) Sound()->PlayBegin();
  if (Sdk()) Sdk()->CheckHasVideo();
  Show(_countDownText ? _countDownText->gameObject() : nullptr, true);
  for (int n = kCountDown; n > 0; --n) {
    if (Sound()) Sound()->PlayCountDown();
    if (_countDownText) _countDownText->SetText(std::to_string(n));
    co_await sv::WaitForSeconds(1 * sv::Time::timeScale());
  }
  Show(_countDownText ? _countDownText->gameObject() : nullptr, false);
  GameStarted();
}

void SingleModelController::GameStarted() {
  EventGameStart.Raise(true);
  // Must be cleared before Clock starts, as its loop tests the flag at once and would end without
  // counting a second.
  _isTimeOut = false;
  if (_gameModel == GameModel::TIME) StartCoroutine(Clock());
}

sv::Routine SingleModelController::Clock() {
  while (!_isTimeOut) {
    co_await sv::WaitForSeconds(1);
    SetLeftTime(leftTime_ - 1);
    if (leftTime_ >= 1 && leftTime_ <= kAlertSeconds && Sound()) Sound()->PlayTimeAlert();
    if (leftTime_ > 0) continue;
    if (Sound()) Sound()->PlayEnd();
    _isTimeOut = true;
    // With a shot still pending the end is left to the mode: its OnGoal or OnFail sees
    // `_isTimeOut` and calls TimeOut, so a ball thrown in the last second still counts.
    if (!ShotPending()) TimeOut();
  }
}

bool SingleModelController::ShotPending() const {
  const ShootBase* shooter = _player.shootor.get();
  return shooter && shooter->ShotPending();
}

bool SingleModelController::Mine(const ShootBase* shooter) const {
  // The null test matters when the player has no shooter: two nulls would otherwise compare equal.
  return shooter && shooter == _player.shootor.get();
}

void SingleModelController::OnShoot(ShootBase* shooter) {
  if (!Mine(shooter)) return;
  ++_player.Shots;
  BallShoot();
}

void SingleModelController::BallOnGoal(GoalType type, ShootBase* shooter) {
  if (!Mine(shooter)) return;
  sv::Haptics::HeavyImpact();
  // Raised before OnGoal, which reads it for the best streak; the mission is checked last, so that
  // it judges the tally with this goal in it.
  ++_combs;
  OnGoal(type);
  TaskChecking();
}

void SingleModelController::BallOnFail(ShootBase* shooter) {
  if (!Mine(shooter)) return;
  _combs = 0;
  _player.ClearCombs = 0;
  OnFail();
  TaskChecking();
}

// Returns the points of a backboard goal and hands out the bonus shown, if there is one. A score
// bonus of 4 at factor 2 gives (4 + 2) * 2 = 12 points and counts in slot 4 / 2 - 1 = 1. Time and
// ball bonuses leave the points at 2 * f.
int SingleModelController::CollectBonus() {
  HoopCore* hoop = HoopCore::share.get();
  const int f = _player.ScoreFactor();
  if (!hoop || !hoop->IsBonusShow()) return 2 * f;
  const int value = hoop->BonusValue();
  int points = 2 * f;
  switch (hoop->BonusType()) {
    case HoopBonusType::TIME:
      SetLeftTime(leftTime_ + value);
      Count(_player, 4);
      break;
    case HoopBonusType::BALL:
      SetLeftBall(leftBall_ + value);
      Count(_player, 3);
      break;
    case HoopBonusType::SCORE:
      points = (value + 2) * f;
      Count(_player, value / 2 - 1);
      break;
    case HoopBonusType::NONE:
      break;
  }
  Show(_bonusGetTip.get(), true);
  Show(_bonusActiveTip.get(), false);
  hoop->HideBonus();
  return points;
}

void SingleModelController::OnGoal(GoalType type) {
  // Read before the energy is topped up, so the goal that fills the energy still scores at the old
  // factor and the doubling starts with the next one.
  const int f = _player.ScoreFactor();
  ++_player.Goals;
  int points = 2 * f;
  if (type == GoalType::CLEAR) {
    ++_rewardCond.clearGoals;
    ++_player.ClearGoals;
    ++_player.ClearCombs;
    points = 3 * f;
  } else if (type == GoalType::HOOP) {
    ++_rewardCond.hoopGoals;
    ++_player.HoopGoals;
    points = CollectBonus();
  }
  _player.SetScore(_player.Score() + points);
  _rewardCond.score += points;
  ShowGoalLabel(type, points);
  // While the energy bonus is on, goals add no energy, so it can only drain until EnergyStep ends
  // it.
  if (!_player.EnergyBonus()) {
    _player.SetEnergy(_player.Energy() + static_cast<float>(_energyIncreaseAmp));
    if (_player.Energy() == kFullEnergy) {
      _player.SetScoreFactor(2);
      _player.SetEnergyBonus(true);
    }
  }
  _player.MaxCombs = std::max(_player.MaxCombs, _combs);
  if (HoopCore::share) HoopCore::share->PlayGoalEffect(static_cast<int>(type));
}

void SingleModelController::ShowGoalLabel(GoalType type, int points) {
  if (!_plusScoreText) return;
  const int color = static_cast<int>(type);
  _plusScoreText->SetDesc(type == GoalType::CLEAR ? "PERFECT SHOT!" : "", color);
  _plusScoreText->SetScore(PlusScoreText::PointsText(points), color);
  // Switched off first, so that a label still showing the previous goal is switched on anew.
  _plusScoreText->gameObject()->SetActive(false);
  _plusScoreText->gameObject()->SetActive(true);
}

void SingleModelController::TaskChecking() {
  if (!_currentTask || _isTaskFinished) return;
  switch (_currentTask->Evaluate(_player)) {
    case TaskTarget::Check::Completed:
      TaskFinished();
      break;
    case TaskTarget::Check::Failed:
      TaskFailed();
      break;
    case TaskTarget::Check::None:
      break;
  }
}

void SingleModelController::TaskFinished() {
  // Stops further mission checks and keeps FinishGame from reporting a failure.
  _isTaskFinished = true;
  if (_currentTask) _currentTask->SetFinished(true);
  // Also cancels a TimeOutWait the same shot may have begun: OnGoal runs before the mission check,
  // so the last goal can both end the game and complete the mission.
  StopAllCoroutines();
  EventGameStart.Raise(false);
  OpenPanel(_missionSucceed.get());
}

void SingleModelController::TaskFailed() {
  _isTaskFinished = false;
  StopAllCoroutines();
  EventGameStart.Raise(false);
  hub::ChainResult::ShowFailed();
}

void SingleModelController::TimeOut() {
  // The clock and a mode's shot handling can both arrive here; only the first call starts the
  // wait.
  if (ending_) return;
  ending_ = true;
  _isTimeOut = true;
  // The game may end with time left, as when a mode runs out of shots, so the label is brought to
  // zero.
  SetLeftTime(0);
  StartCoroutine(TimeOutWait());
}

sv::Routine SingleModelController::TimeOutWait() {
  co_await sv::WaitForSeconds(1);
  Show(_bonusActiveTip.get(), false);
  Show(_bonusGetTip.get(), false);
  Show(_plusScoreText ? _plusScoreText->gameObject() : nullptr, false);
  TimeOutDoSomething();
}

void SingleModelController::GameOver() {
  GlobalData* data = GlobalData::share.get();
  if (data && _player.Score() > data->GetSingleRecord(_singleType)) {
    data->SingleRecordFlush(_singleType, _player.Score());
  }
}

bool SingleModelController::UseBall() {
  // With one ball left this shows 0 and returns true.
  SetLeftBall(leftBall_ - 1);
  return leftBall_ <= 0;
}

void SingleModelController::Revived() {
  reliveOffered_ = false;
  // Without this the next TimeOut would return at once and the revived game could not end.
  ending_ = false;
  _isTimeOut = false;
  _player.ClearBalls();
}

void SingleModelController::OfferRelive() {
  reliveOffered_ = true;
  OpenPanel(_extraMenu.get());
}

void SingleModelController::LevelStart(const std::string& level) {
  if (Sdk()) Sdk()->UmengStartLv(level);
}

void SingleModelController::FinishGame(const std::string& level, const std::string& event) {
  if (booked_) return;
  booked_ = true;
  reliveOffered_ = false;
  // Named with its class on purpose: a mode's GameOver override calls FinishGame, so a virtual
  // call would come back here and return without saving the record.
  SingleModelController::GameOver();
  if (Sdk()) {
    Sdk()->UmengFinishLv(level);
    Sdk()->UmengOnEventValue("score", event, std::to_string(_player.Score()), 1);
  }
  if (_isTaskMode) {
    if (!_isTaskFinished) TaskFailed();
    return;
  }
  // For example, 3 clean goals and 1 plain backboard goal at factor 1 score 3 * 3 + 2 = 11 points,
  // which pay 3 * 2 + 11 / 2 + 5 = 16 coins by the common rule. A mission returns above and pays
  // none here.
  if (GlobalData* data = GlobalData::share.get()) data->AddUserMoney(MoneyType::Coin, GetReward());
  OpenPanel(_gameOverMenu.get());
  _isTimeOut = true;
}

const sv::MethodTable& SingleModelController::Methods() const {
  using M = SingleModelController;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("StartGame", &M::StartGame)
                                           .Add("GameOver", &M::GameOver)
                                           .Add("Pause", &M::Pause)
                                           .Add("Resume", &M::Resume)
                                           .Add("PlayImmediate", &M::PlayImmediate);
  return table;
}

}  // namespace suite
