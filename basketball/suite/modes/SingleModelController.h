#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "basketball/suite/court/GamePlayer.h"
#include "basketball/suite/court/ShotTypes.h"
#include "basketball/suite/data/GameController.h"
#include "basketball/suite/missions/TaskProfile.h"
#include "basketball/suite/modes/RewardCond.h"

namespace sv {
class Text;
}

namespace suite {

class PanelManager;
class PlusScoreText;
class ShootBase;

// The base of the six single-player modes: it brings the human shooter onto the court, counts
// down, runs the clock of a timed game, turns goals into points, energy and coins, shows the
// hoop bonuses between shots, checks a mission after every shot, ends the game and books the
// best score. Each mode says what a goal, a miss and the end do.
class SingleModelController : public GameController {
 public:
  static constexpr std::string_view kClassName = "SingleModelController";
  static constexpr int kCountDown = 3;
  static constexpr int kAlertSeconds = 5;

  SingleType _singleType = SingleType::NONE;
  GamePlayer _player;
  sv::Ref<sv::Text> _countDownText;
  sv::Ref<PlusScoreText> _plusScoreText;
  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _mainMenu, _extraMenu, _gameOverMenu, _missionDisplay, _missionSucceed;
  sv::Ref<sv::Text> _timeText;
  int _gameTime = 60;
  sv::Ref<sv::Text> _ballText;
  int _ballCount = 0;
  int _energyIncreaseAmp = 40;
  int _energyDecreaseAmp = 10;
  float _energyUpdateTime = 0;
  std::optional<TaskProfile> _currentTask;
  bool _isTaskMode = false;
  bool _isTaskFinished = false;
  bool _bonusWillShow = false;
  float _bonusUpdateTime = 0;
  RewardCond _rewardCond;
  // The human shooter's template.
  std::string _playerTemplate = "Player";

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void ResetHoopBonusCondition() override;
  void HoopHide() override;
  void StartGame() override;
  void GameOver() override;
  bool ReliveOffered() const override { return reliveOffered_; }

  virtual void OnGoal(GoalType type);
  virtual void OnFail() {}
  virtual void TimeOut();
  virtual void TimeOutDoSomething() {}
  virtual void BallShoot() {}
  virtual int GetReward() const { return _rewardCond.GetReward(); }

  int LeftTime() const { return leftTime_; }
  void SetLeftTime(int seconds);
  int LeftBall() const { return leftBall_; }
  void SetLeftBall(int balls);
  void Play();
  void PlayImmediate();
  int GetScore() const { return _player.Score(); }
  void TaskFinished();
  void TaskFailed();
  // A shot is in the air, or the thrower is winding up for one.
  bool ShotPending() const;
  // The time-out has begun (its wait, or what follows it).
  bool IsEnding() const { return ending_; }

  const sv::MethodTable& Methods() const override;

 protected:
  // The rest of a mode's start: its model and hoop chances, then its StartGame.
  void Begin(GameModel model, int scorePercent, int ballPercent, int timePercent);
  void RandomSpot() { _player.ResetBallPos(); }
  void SpotAt(const ShootPoint& at) { _player.ResetBallPos(at.angle, at.z, PositionDirection::CENTER); }
  // A goal or miss: the end when `over`, else the next position by `next`.
  template <class Next>
  void EndOr(bool over, Next next) {
    if (over) {
      TimeOut();
    } else {
      next();
    }
  }
  // A counted game's miss or used ball: one ball fewer; none left is the end.
  bool UseBall();
  // The common part of a relive: play again, with the court cleared of balls.
  void Revived();
  void OfferRelive();
  void LevelStart(const std::string& level);
  // The end of a mode's game, booked once: the best score, the reports, then the coins and the
  // game-over panel (or, in a mission, the mission's failure).
  void FinishGame(const std::string& level, const std::string& event);
  void OpenPanel(sv::GameObject* panel);

 private:
  sv::Routine CountDown();
  sv::Routine Clock();
  sv::Routine TimeOutWait();
  void GameStarted();
  bool Mine(const ShootBase* shooter) const;
  void OnShoot(ShootBase* shooter);
  void BallOnGoal(GoalType type, ShootBase* shooter);
  void BallOnFail(ShootBase* shooter);
  void HoopBonusShow(bool shown);
  void TaskChecking();
  int CollectBonus();
  void EnergyStep();
  void BonusStep();
  void ShowGoalLabel(GoalType type, int points);

  int leftTime_ = 0;
  int leftBall_ = 0;
  bool reliveOffered_ = false;
  bool ending_ = false;
  bool booked_ = false;
};

}  // namespace suite
