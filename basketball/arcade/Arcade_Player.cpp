/*
 * Carries a shot from hand to flight. setCurrentBall fixes a ball to the hand and shootStart
 * queues the clips; their events then call shootEndEvent, which frees the ball and pushes it, and
 * animOver, which ends the shot. isShootting therefore stays set after the ball has gone, until
 * animOver.
 */
#include "basketball/arcade/Arcade_Player.h"

#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKShooter.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"

namespace arcade {
namespace {

const sv::Vector3 kSpin{-30, 0, 0};

// A rush of air, one of the sound controller's, on the ball's own source.
void Woof(Arcade_BSKBall& ball) {
  const Arcade_BSKSoundController* sound = Arcade_BSKSoundController::data.get();
  sv::AudioSource* source = ball.GetComponent<sv::AudioSource>();
  if (!sound || !source || sound->ballWoofs.empty()) return;
  // The pick is used as an index, so this relies on Range leaving out its upper bound.
  const int pick = sv::Random::Range(0, static_cast<int>(sound->ballWoofs.size()));
  source->PlayOneShot(sound->ballWoofs[pick], 1);
}

}  // namespace

// The figure's parent turns to face the basket: the look's turn about the vertical with the
// parent's own tilt kept, made a true rotation again (a tilted parent would otherwise be
// scaled by the mixed quaternion).
void Arcade_Player::Start() {
  if (auto* clips = GetComponent<sv::Animation>()) {
    for (const char* clip : {kAim, kFire}) {
      if (sv::AnimationState* state = clips->GetState(clip)) state->speed = 1;
    }
  }
  sv::Transform* parent = transform()->parent();
  if (!parent || !hoopPoint) return;
  const sv::Quaternion q =
      sv::Quaternion::LookRotation(hoopPoint->position() - parent->position());
  const sv::Quaternion own = parent->rotation();
  parent->SetRotation(sv::Quaternion(own.x, q.y, own.z, q.w).normalized());
}

void Arcade_Player::setCurrentBall(Arcade_BSKBall& ball) {
  // Kept even without a hand point, so shootEndEvent still has a ball to release.
  currentBall = &ball;
  if (!ballPoint) return;
  ball.transform()->SetPositionAndRotation(ballPoint->position(), transform()->rotation());
  ball.transform()->SetParent(ballPoint.get());
}

void Arcade_Player::shootStart() {
  isShootting = true;
  if (auto* clips = GetComponent<sv::Animation>()) {
    clips->PlayQueued(kAim);
    clips->PlayQueued(kFire);
  }
}

void Arcade_Player::shootEndEvent() {
  Arcade_BSKShooter* shooter = Arcade_BSKShooter::shooter.get();
  // Cleared before the ball is tested, so the shooter's flag drops even when the hand is empty.
  if (shooter) shooter->shootStart = false;
  if (!currentBall) return;
  sv::Vector3 force = shootForce;
  if (ballPoint && hoopPoint) {
    const float yaw =
        sv::Quaternion::LookRotation(hoopPoint->position() - ballPoint->position()).eulerAngles().y;
    // shootForce is given as if the basket lay along z; only the turn about the vertical is
    // applied, so its height is kept. With the basket along x, (0, 5, 3) becomes (3, 5, 0).
    force = sv::Quaternion::Euler(0, yaw, 0) * shootForce;
  }
  Woof(*currentBall);
  currentBall->isReady = false;
  if (sv::Rigidbody* body = currentBall->GetComponent<sv::Rigidbody>()) {
    // A kinematic body ignores forces, so this must come before the torque and the impulse.
    body->SetIsKinematic(false);
    body->AddTorque(kSpin);
    body->AddForce(force, sv::ForceMode::Impulse);
  }
  currentBall->transform()->SetParent(nullptr);
  // With the reference dropped, a repeated event finds no ball and pushes nothing.
  currentBall = nullptr;
  if (shooter) shooter->currentBall = nullptr;
}

void Arcade_Player::animOver() {
  sv::Debug::Log("shoot over");
  isShootting = false;
}

const sv::MethodTable& Arcade_Player::Methods() const {
  using M = Arcade_Player;
  // The clip events find these methods by name, so the strings must match the names used in the
  // clips.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("shootEndEvent", &M::shootEndEvent)
                                           .Add("animOver", &M::animOver);
  return table;
}

}  // namespace arcade
