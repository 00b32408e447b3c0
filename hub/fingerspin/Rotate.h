#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animator;
class Collider;
class Rigidbody;
class Slider;
class Text;
}  // namespace sv

namespace hub {

// Game 2 of the chain, a ball spun on a fingertip: the level's side of it. It shows this
// visit's ball, checks the gauge for the win at each good swipe and hands over to game 3.
// The swipes, the spin and the tilt are the ball's own (BasketballScript).
class Rotate : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Rotate";
  static constexpr float kWinAbove = 99;
  static constexpr float kLostPanelDelay = 1;
  // The winning spin's celebration shows before the win panel covers it.
  static constexpr float kWinPanelDelay = 0.6f;
  static constexpr int kCoinsForWin = 50;
  static constexpr const char* kBallKey = "FingerRotation";
  static constexpr const char* kTooSlow = "Low Power Early Lost of Ball But Try Hard Next Time";
  static constexpr const char* kTooHard = "More Power Lost the Bal because no control";
  static sv::Ref<Rotate> instance;
  // Set on the first frame, for the ball.
  static sv::Ref<Rotate> Instance;

  sv::Ref<sv::Slider> SpeedSlide;
  sv::Ref<sv::Animator> FingerAnim;
  sv::Ref<sv::Text> WinLoseText;
  sv::Ref<sv::Collider> FingerCollider;
  int currentScene = 1;
  sv::Ref<sv::Rigidbody> football;
  sv::Ref<sv::Text> coinsText;
  std::vector<sv::Ref<sv::GameObject>> Balls;
  int ballCount = 0;
  sv::Ref<sv::GameObject> particlework;

  void Awake() override;
  void Start() override;

  void slideValue();
  void Slidevalueset();
  // Celebrates at once and shows the win panel kWinPanelDelay later; once won, a drop of the
  // ball no longer loses the level.
  void WinCall();
  void ShowWinPanel();
  bool won() const { return won_; }
  void LessSpeed();
  void MorePower();
  // Hooks the hand's animation may call; nothing hangs on them.
  void Handmeshmax() {}
  void Handmeshmin() {}
  void handmeshcenter() {}
  void next();
  const sv::MethodTable& Methods() const override;

 private:
  void DropBall(const char* message);
  sv::Routine FailLater();

  bool won_ = false;
};

}  // namespace hub
