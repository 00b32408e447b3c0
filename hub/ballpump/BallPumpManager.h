#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace sv {
class Animator;
class AudioSource;
class Button;
class ParticleSystem;
class SkinnedMeshRenderer;
class Slider;
class Text;
}  // namespace sv

namespace hub {

// Game 1 of the chain: while the pump button is held the ball inflates and the air gauge
// rises; letting go with the gauge between 140 and 170 wins, letting go above 170 or holding
// on to the top of 250 bursts the ball. The steps are per frame, as the pump strokes are.
class BallPumpManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallPumpManager";
  static constexpr float kAirPerFrame = 5.2f;
  static constexpr float kDeflatePerFrame = 3.5f;
  static constexpr float kWinAbove = 140;
  static constexpr float kBurstAbove = 170;
  static constexpr float kSwellAbove = 220;
  static constexpr float kTop = 250;
  static constexpr float kResultDelay = 1;  // seconds of game time before a panel shows
  static constexpr float kSwellSeconds = 2;
  static constexpr float kPumpingTimeScale = 0.5f;
  static constexpr int kCoinsForWin = 30;
  static constexpr const char* kBallKey = "BallPump";
  static constexpr const char* kFirstRunKey = "Firstrun";
  static constexpr const char* kBallTag = "Ball";
  static sv::Ref<BallPumpManager> instance;

  bool PumpBool = false;
  sv::Ref<sv::Animator> Pump;
  sv::Ref<sv::Slider> Airslide;
  sv::Ref<sv::Button> PumpButton;
  sv::Ref<sv::SkinnedMeshRenderer> BlendBall;
  std::vector<sv::Ref<sv::GameObject>> Balls;
  std::vector<sv::Ref<sv::GameObject>> Burst;
  int currentScene = 0;
  int Ballcount = 0;
  sv::Ref<sv::GameObject> TutorialCanvas;
  sv::Ref<sv::GameObject> MainPump;
  sv::Ref<sv::GameObject> particlework;
  sv::Ref<sv::Text> CoinText;
  sv::Ref<sv::ParticleSystem> star;
  sv::Ref<sv::GameObject> TutorialText;
  // The air's sound, playing while the pump runs.
  sv::Ref<sv::AudioSource> PumpSound;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void PumpbuttonDown();
  void PumpbuttonUp();
  void Bursting();
  void Bursted();
  void Down();
  void next();
  void Retry();

  float blendCount() const { return BlendCount; }
  // The attempt is won or burst; the pump takes no more air.
  bool decided() const { return decided_; }
  const sv::MethodTable& Methods() const override;

 private:
  float Gauge() const;
  void RunPump(bool pumping);
  void BurstBall();
  void Swell();
  sv::Transform* BallTransform() const;
  sv::GameObject* Shown(const std::vector<sv::Ref<sv::GameObject>>& set) const;
  void HidePumpButton();

  float BlendCount = 100;
  bool decided_ = false;
  sv::Tween swell_;
};

}  // namespace hub
