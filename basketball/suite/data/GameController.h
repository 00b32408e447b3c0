#pragma once
#include <string_view>

#include "basketball/suite/data/SuiteTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace suite {

// The base of every match controller of a court: the game's model, the hoop-bonus delay, the
// play and pause flags the shooters obey, and the game-start event that lets them shoot.
class GameController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameController";
  static sv::Ref<GameController> share;
  static sv::Event<bool> EventGameStart;

  GameModel _gameModel = GameModel::NONE;
  int _hoopBonusCond = 5;
  sv::Ref<sv::GameObject> _bonusActiveTip;
  sv::Ref<sv::GameObject> _bonusGetTip;
  float _timeScale = 1;
  // Play has ended or not yet begun: no shots are accepted.
  bool _isTimeOut = true;
  int _combs = 0;
  bool _isPause = false;

  void Awake() override;

  virtual void ResetHoopBonusCondition();
  virtual void HoopHide() {}
  virtual void StartGame() {}
  virtual void Relive(int extra) {}
  virtual void GameOver() {}
  // A relive is on offer now (only then may the host's video revive the game).
  virtual bool ReliveOffered() const { return false; }

  bool IsPause() const { return _isPause; }
  bool IsTimeOut() const { return _isTimeOut; }
  void Pause();
  void Resume();
  void OnlinePause() { _isPause = true; }
  void OnlineResume() { _isPause = false; }

  // The court's controller lets a shooter shoot: none, or one neither timed out nor paused.
  static bool LetsShoot();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
