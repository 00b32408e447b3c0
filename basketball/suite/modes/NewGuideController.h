#pragma once
#include <array>
#include <string>
#include <string_view>

#include "basketball/suite/court/GamePlayer.h"
#include "basketball/suite/court/ShotTypes.h"
#include "basketball/suite/data/GameController.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

class PanelManager;
class PlusScoreText;

// The first-run shooting lesson on court "S3", eight steps: the swipe shown, a first basket,
// three baskets, a basket off the board under the bonus, then the coin and cash bonus. Its end
// or a skip writes "New_Guide" 0.
class NewGuideController : public GameController {
 public:
  static constexpr std::string_view kClassName = "NewGuideController";
  // 1 (or absent) until the lesson has ended or been skipped; the start scene reads it.
  static constexpr const char* kGuideKey = "New_Guide";
  static constexpr int kSteps = 8;
  static constexpr float kTypeSeconds = 1;
  static constexpr float kSwipeShare = 0.3f;
  static constexpr float kFingerSeconds = 2;

  GamePlayer _player;
  sv::Ref<PlusScoreText> _plusScoreText;
  int _energyIncreaseAmp = 40;
  ShootPoint _fixPoint;
  sv::Ref<PanelManager> _panelManager;
  sv::Ref<sv::GameObject> _tipPanel, _rewardDialog, _skipDialog;
  sv::Ref<sv::Text> _guideText, _tipText;
  // What catches the tap that goes on (the hint shows on it).
  sv::Ref<sv::GameObject> _tapLayer;
  sv::Ref<sv::GameObject> _finger;
  // The finger's own place, where each slide starts.
  sv::Vector3 _fingerPos;
  sv::Ref<sv::GameObject> _ballPanel;
  std::array<sv::Ref<sv::Image>, 3> _ballImages;
  sv::Ref<sv::Text> _coinText, _cashText;
  int _coinBonus = 500;
  int _cashBonus = 5;
  std::string _playerTemplate = "Player";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void StartGame() override;
  void HoopHide() override {}
  void Step();
  void GuideLayerClick();
  void HomeButtonCallback();
  void SkipButtonCallback();
  void SkipConfirm();
  void SkipCancel();
  void OnGoal(GoalType type);
  void OnFail();
  void HoopBonusShow(bool isShow);

  int step() const { return _step; }
  bool tapEnabled() const { return _tapEnable; }

  const sv::MethodTable& Methods() const override;

 private:
  void ShowTapTip(bool shown);
  void Type(const std::string& text, bool thenTap);
  sv::Routine Typing(std::string text, bool thenTap);
  void Shooting(bool on);
  void ToFixPoint();
  void SlideFinger();
  void StopFinger();

  int _step = 0;
  bool _tapEnable = false;
  sv::Vector3 _beginPos;
  bool _pressed = false;
  int _goalCount = 0;
};

}  // namespace suite
