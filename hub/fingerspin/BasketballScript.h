#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class AudioClip;
class AudioSource;
class Rigidbody;
class Slider;
}  // namespace sv

namespace hub {

// The spinning ball of the finger spin: a press and a release on it make a swipe; a fast enough
// swipe spins it, raises the gauge by 10 and straightens it, and one second later it starts to
// tilt toward a random side again. The tilt tweens of `Parent` end, unless a swipe comes first,
// by dropping the ball (DoneWithTheBall).
class BasketballScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BasketballScript";
  static constexpr float kMinSwipeSpeed = 0.6f;  // world units a second
  static constexpr float kGaugeRise = 10;
  static constexpr float kGaugeStep = 0.5f;
  static constexpr float kGaugeStepSeconds = 0.02f;
  static constexpr float kReturnAfter = 1;
  static constexpr float kTiltAfter = 1;
  static constexpr float kFailPanelDelay = 2;
  static constexpr const char* kRightSide = "RightSide";
  static constexpr const char* kLeftSide = "LeftSide";
  static constexpr const char* kResetSide = "ResetSide";
  static sv::Ref<BasketballScript> instance;

  sv::Ref<sv::Rigidbody> football;
  sv::Ref<sv::Slider> Score;
  sv::Ref<sv::GameObject> Parent;
  sv::Ref<sv::GameObject> TutorialText;
  bool SpinningStart = false;
  // The ball's voice and what it says: a spin, the gauge rising, the start of a tilt, a drop.
  sv::Ref<sv::AudioSource> Voice;
  std::shared_ptr<const sv::AudioClip> SpinSound;
  std::shared_ptr<const sv::AudioClip> GaugeSound;
  std::shared_ptr<const sv::AudioClip> TiltSound;
  std::shared_ptr<const sv::AudioClip> DropSound;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  void DoneWithTheBall();
  void LevelFailed();
  void TiltTheBall(float time);

  float swipeSpeed() const { return forcefootball; }
  // A press that began on the ball is held now.
  bool held() const { return held_; }
  bool ballLost() const { return StopSpinning; }
  float tiltTime() const { return TiltTime; }
  const sv::MethodTable& Methods() const override;

 private:
  sv::Vector3 PointerInWorld() const;
  void Spin(const sv::Vector3& velocity);
  sv::Routine RaiseGauge();
  sv::Routine ReturnBall();
  sv::Routine CountDown(float time);
  void Say(const std::shared_ptr<const sv::AudioClip>& sound);

  float factor = 2000;
  float startTime = 0;
  sv::Vector3 startPos;
  float forcefootball = 0;
  bool StopSpinning = false;
  float TiltTime = 0;
  bool held_ = false;
};

}  // namespace hub
