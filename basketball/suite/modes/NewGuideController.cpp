/*
 * Leads a new player through numbered steps. Step raises _step, switches shooting off, then runs
 * that number's case, which may switch shooting back on. What calls it depends on the number: a
 * tap after 1, 4 and 6, the swipe measured by Update in 2, and goals in 3, 5 and 7. Step 8 pays
 * the bonus and stores the key. Typing runs beside this as a coroutine and opens the tap layer
 * once its line is complete.
 */
#include "basketball/suite/modes/NewGuideController.h"

#include <algorithm>

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/PanelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Analytics(const char* what) {
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->UmengOnEventValue("tutorial", "tutorial", what, 1);
}

}  // namespace

void NewGuideController::Awake() { share = this; }

void NewGuideController::OnEnable() {
  // The shooter is compared when the event arrives, not when subscribing, so it does not matter
  // that Start fills in _player.shootor later.
  ShootBase::EventOnGoal.Subscribe(this, [this](GoalType type, ShootBase* shooter) {
    if (shooter == _player.shootor.get()) OnGoal(type);
  });
  ShootBase::EventOnFail.Subscribe(this, [this](ShootBase* shooter) {
    if (shooter == _player.shootor.get()) OnFail();
  });
  HoopCore::EventBonusShow.Subscribe(this, [this](bool shown) { HoopBonusShow(shown); });
}

void NewGuideController::OnDisable() {
  ShootBase::EventOnGoal.Unsubscribe(this);
  ShootBase::EventOnFail.Unsubscribe(this);
  HoopCore::EventBonusShow.Unsubscribe(this);
}

void NewGuideController::Start() {
  _timeScale = sv::Time::timeScale();
  // All the weight is on the first kind, score, so the bonus shown in step 7 is meant to pay
  // points.
  if (HoopCore::share) HoopCore::share->SetPercent(100, 0, 0);
  // Step counts up before it acts, so from 0 the call at the end of StartGame runs case 1.
  _step = 0;
  if (sv::GameObject* shooter = sv::Templates::Instantiate(_playerTemplate)) {
    if (HoopCore::share) shooter->transform()->SetPosition(HoopCore::share->PlayerPosition());
    _player.shootor = shooter->GetComponent<ShootBase>();
  }
  _player.InitBall();
  // Kept before any slide moves the finger; SlideFinger returns to this place.
  if (_finger) _fingerPos = _finger->transform()->localPosition();
  if (_coinText) _coinText->SetText(std::to_string(_coinBonus));
  if (_cashText) _cashText->SetText(std::to_string(_cashBonus));
  StartGame();
  Analytics("enter");
}

void NewGuideController::StartGame() {
  // Stops a line that is still being typed, which would otherwise go on writing over the new
  // step's text.
  StopAllCoroutines();
  _isTimeOut = false;
  if (HoopCore::share) HoopCore::share->HideBonus();
  Show(_bonusActiveTip.get(), false);
  Show(_bonusGetTip.get(), false);
  _player.Reset();
  ToFixPoint();
  Step();
}

void NewGuideController::ToFixPoint() { _player.ResetBallPos(_fixPoint.angle, _fixPoint.z, PositionDirection::CENTER); }

void NewGuideController::Shooting(bool on) { EventGameStart.Raise(on); }

void NewGuideController::Type(const std::string& text, bool thenTap) {
  if (_guideText) _guideText->SetText("");
  // Typing takes its text by value, because the coroutine outlives this call and the caller's
  // temporary string.
  StartCoroutine(Typing(text, thenTap));
}

// The line appears letter by letter over a second; a step that waits for a tap then says so.
sv::Routine NewGuideController::Typing(std::string text, bool thenTap) {
  const float start = sv::Time::time();
  while (sv::Time::time() - start < kTypeSeconds) {
    const float share = (sv::Time::time() - start) / kTypeSeconds;
    // The part shown follows elapsed time, not frames: a quarter of a second into a 20-character
    // line, 5 characters are visible.
    if (_guideText) _guideText->SetText(text.substr(0, static_cast<size_t>(share * static_cast<float>(text.size()))));
    co_await sv::NextFrame();
  }
  // The loop ends without having shown the whole line, so it is set in full here.
  if (_guideText) _guideText->SetText(text);
  if (!thenTap) co_return;
  // Taps count only from now on, so a line cannot be cut short by tapping.
  ShowTapTip(true);
}

// Hint, tap layer and flag change together; GuideLayerClick relies on the flag.
void NewGuideController::ShowTapTip(bool shown) {
  if (_tipText) _tipText->gameObject()->SetActive(shown);
  Show(_tapLayer.get(), shown);
  _tapEnable = shown;
}

// The finger shows the swipe: from its place up by the swipe's share of the screen, again and
// again until the player swipes.
void NewGuideController::SlideFinger() {
  if (!_finger) return;
  _finger->SetActive(true);
  sv::Transform& finger = *_finger->transform();
  // An earlier slide has to end before the position is reset, or it would go on moving the finger
  // alongside the new one.
  sv::Tweens::Kill(finger);
  finger.SetLocalPosition(_fingerPos);
  const sv::Canvas* canvas = _finger->GetComponentInParent<sv::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  // Screen pixels are divided by the canvas scale to get local units: on a screen 1000 high at
  // scale 2 the finger rises 0.3 * 1000 / 2 = 150.
  const float rise = kSwipeShare * static_cast<float>(sv::Screen::height()) / scale;
  sv::Tweens::LocalMoveY(finger, _fingerPos.y + rise, kFingerSeconds)
      .SetEase(sv::Ease::OutQuad)
      .SetLoops(-1, sv::LoopType::Restart);
}

void NewGuideController::StopFinger() {
  if (!_finger) return;
  sv::Tweens::Kill(*_finger->transform());
  _finger->SetActive(false);
}

void NewGuideController::Step() {
  // While paused the call is dropped, not remembered; whatever triggered it has to happen again.
  if (_isPause) return;
  // Closed before the step changes, so a second tap cannot advance the lesson twice.
  ShowTapTip(false);
  ++_step;
  sv::Debug::Log("tutorial step " + std::to_string(_step));
  // Off by default; cases 3, 5 and 7 turn it on again once their own set-up is done.
  Shooting(false);
  switch (_step) {
    case 1:
      if (_panelManager) _panelManager->OpenPanel(_tipPanel.get());
      Type("Hey! Let's shoot!", true);
      break;
    case 2:
      Type("Press your finger at the ball! THEN swing the ball straight forward!", false);
      SlideFinger();
      // A finger already down when the step begins is measured from where it is then, not from an
      // older press.
      _pressed = false;
      break;
    case 3:
      Type("Adjust the angle and strength , then release!", false);
      StopFinger();
      // Update gets here in mid-swipe with the finger still down, so aiming and release can follow
      // from the same press.
      Shooting(true);
      break;
    case 4:
      Type("Well done! You already know how to shoot, let's shoot 3 baskets!", true);
      break;
    case 5:
      Show(_guideText ? _guideText->gameObject() : nullptr, false);
      Show(_ballPanel.get(), true);
      Shooting(true);
      break;
    case 6:
      Show(_ballPanel.get(), false);
      Show(_guideText ? _guideText->gameObject() : nullptr, true);
      Type("Good job! Let's try to get a backboard bonus!", true);
      break;
    case 7:
      if (HoopCore::share) HoopCore::share->ShowBonus();
      Type("Shoot the ball to the basket after hitting the backboard!", false);
      Shooting(true);
      break;
    case 8:
      Type("Perfect! Let\u2019s try other game mode!", false);
      if (GlobalData* data = GlobalData::share.get()) {
        data->AddUserMoney(MoneyType::Coin, _coinBonus);
        data->AddUserMoney(MoneyType::Cash, _cashBonus);
      }
      if (_panelManager) _panelManager->OpenSubPanel(_rewardDialog.get());
      // Written at the end of the lesson as well as by SkipConfirm, but only this path pays the
      // coins and cash.
      sv::Prefs::SetInt(NewGuideController::kGuideKey, 0);
      Analytics("finish");
      break;
    default:
      break;
  }
}

// Step 2 waits for the finger, held down, to travel up a share of the screen.
void NewGuideController::Update() {
  if (_step != 2) return;
  if (!sv::Input::GetMouseButton(0)) {
    // Lifting the finger discards the distance so far, so two short swipes do not add up.
    _pressed = false;
    return;
  }
  const sv::Vector3 now = sv::Input::mousePosition();
  if (!_pressed) {
    _pressed = true;
    _beginPos = now;
    return;
  }
  // Measured in screen pixels from the press: on a screen 1000 high the finger has to rise 300.
  // Moving back down lowers the distance again.
  if (now.y - _beginPos.y >= kSwipeShare * static_cast<float>(sv::Screen::height())) Step();
}

void NewGuideController::GuideLayerClick() {
  if (_tapEnable) Step();
}

void NewGuideController::OnGoal(GoalType type) {
  const int f = _player.ScoreFactor();
  ++_player.Goals;
  int points = 2 * f;
  HoopCore* hoop = HoopCore::share.get();
  // Worked out before HideBonus, because the check for step 7 further down still needs to know
  // that the bonus was showing.
  const bool bonusGoal = type == GoalType::HOOP && hoop && hoop->IsBonusShow();
  if (type == GoalType::CLEAR) points = 3 * f;
  if (bonusGoal) {
    // With a bonus value of 3 at factor 1 this gives 5 in place of the plain 2.
    if (hoop->BonusType() == HoopBonusType::SCORE) points = (hoop->BonusValue() + 2) * f;
    Show(_bonusGetTip.get(), true);
    hoop->HideBonus();
  }
  _player.SetScore(_player.Score() + points);
  if (_plusScoreText) {
    _plusScoreText->SetDesc(type == GoalType::CLEAR ? "PERFECT SHOT!" : "", static_cast<int>(type));
    _plusScoreText->SetScore(PlusScoreText::PointsText(points), static_cast<int>(type));
    _plusScoreText->gameObject()->SetActive(false);
    _plusScoreText->gameObject()->SetActive(true);
  }
  if (!_player.EnergyBonus()) {
    // From empty, goals of 40 bring 40, 80 and then 120 capped to 100, so the third fills the bar.
    // Its points are already added, so the factor of 2 begins with the fourth. The cap also makes
    // the equality test below hold.
    _player.SetEnergy(std::min(GamePlayer::kMaxEnergy, _player.Energy() + static_cast<float>(_energyIncreaseAmp)));
    if (_player.Energy() == GamePlayer::kMaxEnergy) {
      _player.SetScoreFactor(2);
      _player.SetEnergyBonus(true);
    }
  }
  if (hoop) hoop->PlayGoalEffect(static_cast<int>(type));
  // The ball is put back before the step changes, so the next step starts with it in place.
  ToFixPoint();
  // In step 7 an ordinary goal still scores, but the lesson waits for one made under the bonus.
  if (_step == 3 || (_step == 7 && bonusGoal)) {
    Step();
  } else if (_step == 5) {
    if (_goalCount < static_cast<int>(_ballImages.size()) && _ballImages[_goalCount]) {
      _ballImages[_goalCount]->SetColor(sv::Color::white());
    }
    // With three images the counts 1 and 2 stay in step 5 and 3 moves on.
    if (++_goalCount >= static_cast<int>(_ballImages.size())) Step();
  }
}

void NewGuideController::OnFail() {
  ToFixPoint();
  if (_step != 3) return;
  // Step raises this to 2, so a miss on the first try shows the swipe again. Misses in later steps
  // just put the ball back.
  _step = 1;
  Step();
}

void NewGuideController::HoopBonusShow(bool isShow) {
  if (isShow) {
    Show(_bonusActiveTip.get(), true);
  } else {
    // HoopHide is empty in this class, so the end of a bonus changes nothing here.
    HoopHide();
  }
}

void NewGuideController::HomeButtonCallback() {
  if (GameSceneManager* scenes = GameSceneManager::share.get()) scenes->GotoMainMenuScene(MenuType::Main);
}

void NewGuideController::SkipButtonCallback() {
  if (_panelManager) _panelManager->OpenSubPanel(_skipDialog.get());
  // The pause also makes Step return early, so the lesson cannot move on behind the dialog.
  Pause();
}

void NewGuideController::SkipConfirm() {
  // Undoes the Pause of SkipButtonCallback before the scene is left.
  Resume();
  sv::Prefs::SetInt(NewGuideController::kGuideKey, 0);
  Analytics("skip");
  HomeButtonCallback();
}

void NewGuideController::SkipCancel() {
  Resume();
  // The dialog is switched off directly, without the closing animation CloseSubPanel would play.
  Show(_skipDialog.get(), false);
}

const sv::MethodTable& NewGuideController::Methods() const {
  using M = NewGuideController;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("GuideLayerClick", &M::GuideLayerClick)
                                           .Add("HomeButtonCallback", &M::HomeButtonCallback)
                                           .Add("SkipButtonCallback", &M::SkipButtonCallback)
                                           .Add("SkipConfirm", &M::SkipConfirm)
                                           .Add("SkipCancel", &M::SkipCancel)
                                           .Add("Step", &M::Step);
  return table;
}

}  // namespace suite
