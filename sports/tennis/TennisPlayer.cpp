/*
 * Each frame runs the figure toward its target, steps the serve's power bar and, while Reach
 * allows a shot, reads the first touch. An accepted touch starts in Press and ends in either
 * Cancel or Hit, which rely on the position, time and fill that Press stored; a negative
 * lastFillAmount marks a rally stroke, zero or more a serve. A rally ball leaves inside Hit, while
 * a serve leaves from ServeSwing after a wait of 0.28 seconds. Hit also starts LockOut, which
 * refuses new presses for a while.
 */
#include "sports/tennis/TennisPlayer.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "sports/tennis/CameraMovement.h"
#include "sports/tennis/EncouragingText.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisRules.h"

namespace tennis {
namespace {

// An unset object is skipped, so callers can pass optional scene references without checking them.
void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TennisPlayer::Start() {
  manager = TennisGameManager::instance;
  Show(gamePanel.get(), false);
  ShowRing(false);
  powerbarSpeed = sv::Random::Range(powerbarSpeedMin, powerbarSpeedMax);
  Show(scoreTexts.get(), false);
  Show(indicator.get(), false);
  Show(maxFlash.get(), false);
}

void TennisPlayer::Update() {
  // Standing, the figure faces the net; running, it turns sideways the way it runs.
  Run(target, !ringShown(), right ? -90.0f : 91.0f, 0.0f);
  // A target of exactly zero counts as none and keeps the last facing; a new value takes effect in
  // the next frame's Run.
  if (target != sv::Vector3{}) right = target.x < transform()->position().x;
  PowerBar();
  if (Reach()) Touch();
}

bool TennisPlayer::ringShown() const { return rangeCircle && rangeCircle->activeSelf(); }

void TennisPlayer::ShowRing(bool shown) { Show(rangeCircle.get(), shown); }

float TennisPlayer::fill() const { return indicatorFill ? indicatorFill->value() : 0; }

void TennisPlayer::PowerBar() {
  const bool active = indicator && indicator->activeSelf();
  if (!showBar) {
    if (active) Show(indicator.get(), false);
    return;
  }
  // The bar object's own active state tells the first frame of a serve from the later ones, so
  // fill, direction and zoom are set once per serve.
  if (!active) {
    Show(indicator.get(), true);
    if (indicatorFill) indicatorFill->SetValue(0);
    delta = 1;
    if (cameraMovement) cameraMovement->Zoom(true);
  }
  const float f = fill();
  // max stays true until the blink ends, so a fill that remains above 0.8 runs one flash at a
  // time.
  if (f > TennisRules::kPowerShot && !max) StartCoroutine(Flash());
  const float next = TennisRules::PowerBarStep(f, delta, powerbarMaxSlowdown, powerbarSpeed,
                                               sv::Time::deltaTime());
  if (indicatorFill) indicatorFill->SetValue(next);
}

sv::Routine TennisPlayer::Flash() {
  max = true;
  co_await Blink(maxFlash, 0.3f);
  max = false;
}

// Shows the ring while the ball is within reach (or the serve bar runs); true while it shows.
bool TennisPlayer::Reach() {
  if (!ball && !showBar) return false;
  // Only depth counts: at the default range, a ball 1 unit ahead and 3 to the side is within
  // reach.
  const float d = ball ? std::fabs(transform()->position().z - ball->transform()->position().z) : 0;
  const bool inReach = showBar || (d < ballRange && !ball->inactive);
  if (!inReach) {
    ShowRing(false);
    return false;
  }
  if (!ringShown()) {
    ShowRing(true);
    // The hint comes up as the ring turns on, at most three times, and not for a serve.
    if (sv::Prefs::GetInt(TennisGameManager::kMatchKey) == 0 && !showBar && swipeLabelCount <= 2) {
      StartCoroutine(Blink(swipeLabel, 1.2f));
      ++swipeLabelCount;
    }
  }
  return true;
}

sv::Routine TennisPlayer::Blink(sv::Ref<sv::GameObject> shown, float seconds) {
  Show(shown.get(), true);
  co_await sv::WaitForSeconds(seconds);
  Show(shown.get(), false);
}

void TennisPlayer::Touch() {
  // A paused match takes no shots; its panel's buttons get the touches.
  if (sv::Input::touchCount() == 0 || sv::Time::timeScale() == 0) return;
  const sv::Touch touch = sv::Input::GetTouch(0);
  if (touch.phase == sv::TouchPhase::Began) {
    if (shoot) Press(touch.position);
    return;
  }
  if (!canShoot) return;
  // Lifting is tested first, so a finger that ends its touch past dragDistance still cancels
  // instead of hitting.
  if (touch.phase == sv::TouchPhase::Ended || touch.phase == sv::TouchPhase::Canceled) {
    Cancel();
  } else if (sv::Time::time() - startTime > maxDragTime) {
    Cancel();
  } else if (sv::Vector2::Distance(startPos, touch.position) > dragDistance) {
    Hit(touch.position);
  }
}

void TennisPlayer::Press(sv::Vector2 at) {
  canShoot = true;
  // The fill is taken at the press, so the bar's movement during the swipe does not change the
  // serve.
  lastFillAmount = showBar ? fill() : -1;
  startPos = at;
  startTime = sv::Time::time();
  if (ball) {
    // Read before Freeze so that Cancel can launch the ball again with the velocity it had.
    startVelocity = ball->rb ? ball->rb->velocity() : sv::Vector3{};
    ball->Freeze();
  }
  if (manager) manager->Pulse();
}

void TennisPlayer::Cancel() {
  canShoot = false;
  // A cancelled serve launches nothing and leaves the bar running for another try.
  if (lastFillAmount < 0 && ball) ball->Launch(startVelocity);
}

void TennisPlayer::Hit(sv::Vector2 at) {
  const bool serve = lastFillAmount >= 0;
  if (serve) {
    if (manager) manager->Serve();
    if (cameraMovement) cameraMovement->Zoom(false);
    showBar = false;
  } else {
    Swing(kHitRight);
    PlayHit();
  }
  // With a stored value of 3, the racket breaks on a hit made with 5 or more bonus diamonds; the
  // shot itself still goes ahead.
  if (manager && manager->bonus &&
      manager->bonusDiamonds >= sv::Prefs::GetInt(TennisGameManager::kBonusMaxKey) + 2 && racket) {
    racket->gameObject()->SetActive(false);
    if (brokenRacket.valid()) {
      sv::Templates::Instantiate(brokenRacket.name, racket->position(), racket->rotation());
    }
  }
  FirstShot();
  const float opponentZ = opponent ? opponent->position().z : transform()->position().z + 7;
  const sv::Vector3 aim{TennisRules::AimX(at.x - startPos.x, swipeSensitivity, moveRange), 0,
                        opponentZ};
  if (ball) ball->playerHit = true;
  const sv::Vector3 dir = (aim - transform()->position()).normalized();
  if (auto* other = opponent ? opponent->GetComponent<Opponent>() : nullptr) other->target = aim;
  if (arrowHolder) arrowHolder->LookAt(aim);
  canShoot = false;
  if (serve) {
    StartCoroutine(ServeSwing(dir, lastFillAmount > TennisRules::kPowerShot));
  } else {
    if (ball) ball->Launch(dir * force + sv::Vector3::up() * upForce);
    if (cameraMovement) cameraMovement->Shake(0.12f, 0.5f);
  }
  StartCoroutine(LockOut());
}

// The first shot of the match puts the camera to work and the score on the screen.
void TennisPlayer::FirstShot() {
  // The camera's enabled flag doubles as the record that this has already run, so later shots
  // return here.
  if (!cameraMovement || cameraMovement->enabled()) return;
  cameraMovement->SetEnabled(true);
  Show(startPanel.get(), false);
  Show(gamePanel.get(), true);
  Show(scoreTexts.get(), true);
}

sv::Routine TennisPlayer::ServeSwing(sv::Vector3 dir, bool power) {
  Swing(power ? kPowerServe : kServe);
  // Each Press overwrites lastFillAmount, so a local copy keeps this serve's fill across the wait.
  const float power_ = lastFillAmount;
  co_await sv::WaitForSeconds(0.28f);
  if (encouragingTexts) encouragingTexts->ShowText(power_);
  const bool bonus = manager && manager->bonus;
  if (TennisRules::EarnsDiamond(power_, bonus)) {
    StartCoroutine(Blink(diamondEffect, 0.8f));
    sv::Prefs::SetInt(TennisGameManager::kDiamondsKey,
                      sv::Prefs::GetInt(TennisGameManager::kDiamondsKey) + 1);
  }
  PlayHit();
  if (ball) ball->Launch(TennisRules::ServeVelocity(dir, force, power_, upForce));
  if (cameraMovement) cameraMovement->Shake(0.12f, 0.5f);
}

sv::Routine TennisPlayer::LockOut() {
  shoot = false;
  // Longer than the wait in ServeSwing, so no new press is accepted between the swing and the
  // launch.
  co_await sv::WaitForSeconds(0.7f);
  shoot = true;
}

void TennisPlayer::ComboDone(TennisBall* ballScript) {
  if (!ballScript) return;
  ballScript->Flames();
  if (fireBallAudio) fireBallAudio->Play();
}

}  // namespace tennis
