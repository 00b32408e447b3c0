#pragma once
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "sports/tennis/TennisFigure.h"

namespace sv {
class AudioSource;
class GameObject;
class Slider;
class Text;
}  // namespace sv

namespace tennis {

class CameraMovement;
class EncouragingText;
class TennisGameManager;

// The user's figure. It runs on its own to where the opponent's ball is going. To serve, a
// power bar runs up and down; the touch takes its fill and a swipe serves. In a rally, a touch
// while the ball is within reach (the ring at its feet shows) freezes the ball in the air, and
// a swipe across sends it back: sideways by the swipe, at the opponent's depth. A touch that
// does not become a swipe in time lets the ball fly on.
class TennisPlayer : public TennisFigure {
 public:
  static constexpr std::string_view kClassName = "TennisPlayer";

  // Template settings.
  float ballRange = 1.4f;
  float force = 11;
  float upForce = 6;
  float moveRange = 2.5f;
  float powerbarSpeedMin = 1.2f, powerbarSpeedMax = 1.8f;
  float powerbarMaxSlowdown = 3;
  float maxDragTime = 0.6f;
  float dragDistance = 40;
  float swipeSensitivity = 0.05f;
  sv::Ref<sv::GameObject> indicator;  // the power bar, shown while it runs
  sv::Ref<sv::Slider> indicatorFill;
  sv::Ref<sv::GameObject> maxFlash;   // "MAX" over the bar while the fill is high
  sv::Ref<sv::GameObject> rangeCircle;
  sv::Ref<sv::Transform> opponent;
  sv::Ref<sv::AudioSource> fireBallAudio;
  sv::Ref<sv::GameObject> swipeLabel;
  sv::Ref<sv::GameObject> startPanel, gamePanel, scoreTexts;
  sv::Ref<sv::Transform> racket;
  sv::Template brokenRacket;
  sv::Ref<sv::GameObject> diamondEffect;
  sv::Ref<CameraMovement> cameraMovement;
  sv::Ref<sv::Transform> arrowHolder;
  sv::Ref<EncouragingText> encouragingTexts;

  // Run-time state.
  bool showBar = false;
  int swipeLabelCount = 0;
  sv::Vector2 startPos;
  sv::Vector3 startVelocity;
  float startTime = 0;
  float powerbarSpeed = 1;
  float delta = 1;
  bool max = false;
  float lastFillAmount = -1;
  bool canShoot = false;
  bool shoot = true;
  sv::Ref<TennisGameManager> manager;

  void ComboDone(TennisBall* ballScript);
  void SetBar(bool active) { showBar = active; }
  void ShowRing(bool shown);
  bool ringShown() const;
  float fill() const;

  void Start() override;
  void Update() override;

 private:
  void PowerBar();
  bool Reach();
  void Touch();
  void Press(sv::Vector2 at);
  void Cancel();
  void Hit(sv::Vector2 at);
  void FirstShot();
  sv::Routine ServeSwing(sv::Vector3 dir, bool power);
  sv::Routine Flash();
  sv::Routine LockOut();
  sv::Routine Blink(sv::Ref<sv::GameObject> shown, float seconds);
};

}  // namespace tennis
