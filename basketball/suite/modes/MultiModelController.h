#pragma once
#include <string_view>
#include <vector>

#include "basketball/suite/court/GamePlayer.h"
#include "basketball/suite/court/ShotTypes.h"
#include "basketball/suite/data/GameController.h"
#include "platform/time/Routine.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

class PanelManager;
class PlusScoreText;
class ShootBase;

// A head-to-head match: the user and the computer shooter throw at one hoop at once, each with
// a ball, for a number of seconds; the higher score wins and a tie plays 10-second overtimes
// until it is broken. The classic match and the championship's sets decide what the result does.
class MultiModelController : public GameController {
 public:
  static constexpr std::string_view kClassName = "MultiModelController";
  static constexpr int kCountDown = 3;
  static constexpr int kAlertSeconds = 5;
  static constexpr int kOvertime = 10;
  static constexpr float kResultDelay = 1.5f;

  GamePlayer _player;
  GamePlayer _competitor;
  sv::Ref<sv::Text> _timeText;
  sv::Ref<sv::Image> _timeImage;
  sv::Ref<sv::Text> _countDownText;
  int _gameTime = 45;
  std::vector<ShootPoint> _shootPoints{{0, 4.2f}, {-35, 4.8f}, {35, 4.8f}, {-60, 5.6f}, {60, 5.6f}, {0, 6.2f}};
  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _mainMenu, _waitingPanel, _scorePanel;
  sv::Ref<PlusScoreText> _playerPlusScore, _competitorPlusScore;
  int _energyIncreaseAmp = 40;
  int _energyDecreaseAmp = 10;
  int _playerShoot = 0;
  int _competitorShoot = 0;
  float _energyUpdateTime = 0;
  // The shooters' templates.
  std::string _playerTemplate = "Prefabs/Player";
  std::string _competitorTemplate = "Prefabs/Competitor";

  void OnEnable() override;
  void OnDisable() override;
  // Both shooters onto the court with their balls, and the first bonus number; each kind of
  // match then starts its own way.
  void Start() override;
  void Update() override;

  void HoopHide() override;
  void InitData();
  void Play();
  // Play (or an overtime) starts: the shooters may shoot and the clock runs.
  void StartPlay();
  void TimeOut();
  virtual void OnGoal(GoalType type, GamePlayer& player);
  virtual void OnFail(GamePlayer&) {}
  virtual void OnGameOver() {}

  bool IsPlayerWin() const { return _isPlayerWin; }
  int LeftTime() const { return _leftTime; }
  void SetLeftTime(int seconds);
  // A ball of either side is in the air or on its way there.
  bool ShotPending() const;

  const sv::MethodTable& Methods() const override;

 protected:
  GamePlayer& Side(const ShootBase* shooter);
  void OpenPanel(sv::GameObject* panel);

  bool _isPlayerWin = false;

 private:
  sv::Routine CountDown();
  sv::Routine Clock();
  sv::Routine Result();
  void BallOnShoot(ShootBase* shooter);
  void BallOnGoal(GoalType type, ShootBase* shooter);
  void BallOnFail(ShootBase* shooter);
  void HoopBonusShow(bool shown);
  void AfterShot(GamePlayer& side, bool moved);
  int Points(GoalType type, GamePlayer& player);
  void EnergyUpdate();
  void PopUp(GoalType type, const GamePlayer& player, int points);

  int _leftTime = 0;
  // The result is on its way: it comes once.
  bool _ending = false;
};

}  // namespace suite
