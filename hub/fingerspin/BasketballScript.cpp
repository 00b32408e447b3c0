#include "hub/fingerspin/BasketballScript.h"

#include <algorithm>
#include <string>

#include "hub/ballpump/ChainResult.h"
#include "hub/fingerspin/Rotate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Slider.h"

namespace hub {

sv::Ref<BasketballScript> BasketballScript::instance;

void BasketballScript::Start() { instance = this; }

void BasketballScript::OnMouseDown() {
  if (StopSpinning) return;
  held_ = true;
  startTime = sv::Time::time();
  startPos = PointerInWorld();
  sv::Haptics::HeavyImpact();
}

void BasketballScript::OnMouseUp() {
  held_ = false;
  if (StopSpinning) return;
  sv::Debug::Log("Swipe released");
  const sv::Vector3 d = PointerInWorld() - startPos;
  const float seconds = sv::Time::time() - startTime;
  // A press and a release within the same instant of game time (a frozen clock) measure no
  // speed at all: dividing by the zero would spin the ball without end.
  if (seconds <= 0) {
    sv::Debug::Log("Swipe took no time: no spin");
    return;
  }
  const sv::Vector3 velocity = sv::Vector3(d.magnitude(), d.y, d.z) / seconds;
  forcefootball = velocity.x;
  sv::Debug::Log("Swipe speed " + std::to_string(forcefootball));
  if (velocity.x > kMinSwipeSpeed) Spin(velocity);
}

void BasketballScript::Spin(const sv::Vector3& velocity) {
  if (football) football->AddTorque(-velocity * factor);
  Say(SpinSound);
  Rotate* level = Rotate::Instance.get();
  if (level) level->slideValue();
  StartCoroutine(RaiseGauge());
  StartCoroutine(ReturnBall());
  // The swipe that wins stops the tilting for good, before its panel shows too.
  SpinningStart = !ChainResult::Won() && !(level && level->won());
  TiltTime = kTiltAfter;
  if (Parent) {
    sv::TweenAnimation::PauseById(*Parent, kRightSide);
    sv::TweenAnimation::PauseById(*Parent, kLeftSide);
    sv::TweenAnimation::RestartById(*Parent, kResetSide);
  }
  if (TutorialText) TutorialText->SetActive(false);
}

void BasketballScript::Update() {
  if (!SpinningStart) return;
  if (TiltTime > 0) {
    TiltTime -= sv::Time::deltaTime();
    return;
  }
  if (Parent) {
    const bool right = sv::Random::Range(0, 2) == 0;
    sv::TweenAnimation::RestartById(*Parent, right ? kRightSide : kLeftSide);
  }
  Say(TiltSound);
  SpinningStart = false;
}

void BasketballScript::DoneWithTheBall() {
  if (football) {
    football->SetUseGravity(true);
    football->SetConstraints(sv::RigidbodyConstraints::None);
  }
  StopSpinning = true;
  Say(DropSound);
  Invoke("LevelFailed", kFailPanelDelay);
}

void BasketballScript::LevelFailed() { ChainResult::ShowFailed(); }

void BasketballScript::TiltTheBall(float time) { StartCoroutine(CountDown(time)); }

// Where the pointer is in the world, at the depth of the ball before the camera.
sv::Vector3 BasketballScript::PointerInWorld() const {
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return {};
  const float depth = transform()->position().z - camera->transform()->position().z;
  const sv::Vector2 pointer = sv::Input::mousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

// 0.5 more every 0.02 s of game time until 10 more; at a low frame rate several steps fall in
// one frame. The gauge's top ends the rise early, as the slider cannot go past it.
sv::Routine BasketballScript::RaiseGauge() {
  if (!Score) co_return;
  Say(GaugeSound);
  const float target = std::min(Score->value() + kGaugeRise, Score->maxValue());
  double due = sv::Time::timeAsDouble() + kGaugeStepSeconds;
  while (Score && Score->value() < target) {
    co_await sv::NextFrame();
    for (; Score && Score->value() < target && sv::Time::timeAsDouble() >= due - 1e-6;
         due += kGaugeStepSeconds) {
      Score->SetValue(Score->value() + kGaugeStep);
    }
  }
}

sv::Routine BasketballScript::ReturnBall() {
  co_await sv::WaitForSeconds(kReturnAfter);
  transform()->SetPosition(sv::Vector3::zero());
  if (football) football->SetVelocity(sv::Vector3::zero());
  sv::Debug::Log("ReturnBall");
}

// Counted a frame at a time, so even a stopped clock never holds up the game.
sv::Routine BasketballScript::CountDown(float time) {
  while (time > 0) {
    sv::Debug::Log("time " + std::to_string(time));
    co_await sv::NextFrame();
    time -= sv::Time::deltaTime();
  }
  if (football) football->SetConstraints(sv::RigidbodyConstraints::None);
  sv::Debug::Log("TiltTheBall");
}

void BasketballScript::Say(const std::shared_ptr<const sv::AudioClip>& sound) {
  if (Voice && sound) Voice->PlayOneShot(sound);
}

const sv::MethodTable& BasketballScript::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<BasketballScript>()
          .Add("DoneWithTheBall", &BasketballScript::DoneWithTheBall)
          .Add("LevelFailed", &BasketballScript::LevelFailed)
          .Add("TiltTheBall", &BasketballScript::TiltTheBall);
  return table;
}

}  // namespace hub
