/*
 * Keeps the level's state around the ball: which look is shown, whether the game is won, and which
 * panel follows. BasketballScript::Spin calls slideValue at each good swipe and then reads won()
 * to decide whether tilting may go on. A win runs from WinCall to ShowWinPanel, a loss from
 * DropBall to FailLater, each after a short delay. `next` is the hand-off registered with the
 * chain.
 */
#include "hub/fingerspin/Rotate.h"

#include <string>

#include "hub/CasualProgress.h"
#include "hub/ballpump/ChainResult.h"
#include "hub/fingerspin/BasketballScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hub {

sv::Ref<Rotate> Rotate::instance;
sv::Ref<Rotate> Rotate::Instance;

void Rotate::Awake() { instance = this; }

void Rotate::Start() {
  // Time scale and gravity are global, so the level sets its own values instead of relying on what
  // an earlier scene left.
  sv::Time::SetTimeScale(1);
  sv::Physics::SetGravity({0, -9.81f, 0});
  ballCount = CasualProgress::Layout(kBallKey, static_cast<int>(Balls.size()));
  Instance = this;
  if (coinsText) coinsText->SetText(std::to_string(CasualProgress::Coins()));
  for (auto& ball : Balls) {
    if (ball) ball->SetActive(false);
  }
  // Needs ballCount below Balls.size(), the count given to Layout above.
  if (!Balls.empty() && Balls[ballCount]) Balls[ballCount]->SetActive(true);
}

void Rotate::slideValue() { Slidevalueset(); }

// Spin calls this before it starts RaiseGauge, so the check sees the gauge without the current
// swipe's rise. The mark itself is not enough: 99 plays on, 99.5 wins.
void Rotate::Slidevalueset() {
  if (FingerAnim) FingerAnim->SetEnabled(true);
  if (SpeedSlide && SpeedSlide->value() > kWinAbove) WinCall();
}

void Rotate::WinCall() {
  if (particlework) particlework->SetActive(true);
  if (BasketballScript* ball = BasketballScript::instance.get()) ball->SpinningStart = false;
  // A second call may restart the celebration but must not schedule the win panel again.
  if (won_) return;
  won_ = true;
  // The string must match the name listed in Methods.
  Invoke("ShowWinPanel", kWinPanelDelay);
}

void Rotate::ShowWinPanel() { ChainResult::ShowWon(); }

void Rotate::LessSpeed() { DropBall(kTooSlow); }

void Rotate::MorePower() { DropBall(kTooHard); }

void Rotate::next() {
  // FingerSpinScene sets currentScene to 1, so this loads scene 3.
  sv::SceneManager::LoadScene(currentScene + 2);
  CasualProgress::AddCoins(kCoinsForWin);
  // Moves on the layout that Start reads under the same key, so a later visit can show another
  // ball.
  CasualProgress::AdvanceLayout(kBallKey, static_cast<int>(Balls.size()));
  ballCount += 1;
}

// The ball falls through the finger with the reason on screen. The attempt is lost, so the
// fail panel follows, not the win panel.
void Rotate::DropBall(const char* message) {
  // A won level cannot be lost while its win panel is still on the way.
  if (won_) return;
  if (football) football->SetUseGravity(true);
  // A trigger no longer blocks the body, so the finger stops holding the ball up.
  if (FingerCollider) FingerCollider->SetIsTrigger(true);
  if (WinLoseText) WinLoseText->SetText(message);
  StartCoroutine(FailLater());
}

sv::Routine Rotate::FailLater() {
  co_await sv::WaitForSeconds(kLostPanelDelay);
  ChainResult::ShowFailed();
}

// Lists the methods that can be reached by name. The empty hand hooks are included so that an
// animation calling them finds a target.
const sv::MethodTable& Rotate::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<Rotate>()
                                           .Add("slideValue", &Rotate::slideValue)
                                           .Add("Slidevalueset", &Rotate::Slidevalueset)
                                           .Add("WinCall", &Rotate::WinCall)
                                           .Add("ShowWinPanel", &Rotate::ShowWinPanel)
                                           .Add("LessSpeed", &Rotate::LessSpeed)
                                           .Add("MorePower", &Rotate::MorePower)
                                           .Add("Handmeshmax", &Rotate::Handmeshmax)
                                           .Add("Handmeshmin", &Rotate::Handmeshmin)
                                           .Add("handmeshcenter", &Rotate::handmeshcenter)
                                           .Add("next", &Rotate::next);
  return table;
}

}  // namespace hub
