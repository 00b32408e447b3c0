/*
 * Charges and throws a ball from a rack by button. MakeRack fills balls, Update takes the first
 * ready one as currentBall and freezes its body, and shootBtnClickStart begins the charge,
 * registers the ball with the net and starts the player's shot. shootBtnClickEnd stops the charge
 * without throwing; shoot applies throwForce times whatever power the last charge left, so it
 * belongs after a charge.
 */
#include "basketball/arcade/Arcade_BSKShooter.h"

#include <algorithm>
#include <cmath>

#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/Arcade_Player.h"
#include "basketball/arcade/NetSlots.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace arcade {
namespace {

constexpr int kBallLayer = 8;
constexpr float kDepthMargin = 0.3f;
const sv::Vector3 kSpin{-30, 0, 0};

sv::Rigidbody* Body(Arcade_BSKBall& ball) { return ball.GetComponent<sv::Rigidbody>(); }

}  // namespace

sv::Ref<Arcade_BSKShooter> Arcade_BSKShooter::shooter;

void Arcade_BSKShooter::Start() {
  shooter = this;
  sv::GameObject* wall = sv::GameObject::Find("wall_front");
  sv::Camera* camera = sv::Camera::main();
  if (wall && camera) {
    // A wall at z 5 and a camera at z -3 give 8 + 0.3 = 8.3.
    depth = std::abs(wall->transform()->position().z - camera->transform()->position().z) +
            kDepthMargin;
  }
  // A negative count becomes 0 first; cast to size_t as it is, it would ask for a huge vector.
  colPair.assign(static_cast<size_t>(std::max(clothSphereColliderPairNum, 0)), {});
  MakeRack();
}

void Arcade_BSKShooter::MakeRack() {
  // Old balls are destroyed first, so calling this again replaces the rack.
  for (const sv::Ref<Arcade_BSKBall>& ball : balls) {
    if (ball) Destroy(ball->gameObject());
  }
  balls.clear();
  if (!ballTemplate.valid()) return;
  for (int i = 0; i < kRackBalls; ++i) {
    sv::GameObject* made = sv::Templates::Instantiate(ballTemplate.name);
    if (!made) continue;
    made->SetLayer(kBallLayer);
    // Balls stand 0.44 apart in x: -0.47, -0.03, 0.41 and so on.
    made->transform()->SetPositionAndRotation({0.44f * i - 0.47f, 2.4f, 1.22f}, GetRandomRot());
    balls.emplace_back(made->GetComponent<Arcade_BSKBall>());
  }
}

sv::Quaternion Arcade_BSKShooter::GetRandomRot() {
  return sv::Quaternion::Euler(static_cast<float>(sv::Random::Range(0, 360)),
                               static_cast<float>(sv::Random::Range(0, 360)),
                               static_cast<float>(sv::Random::Range(0, 360)));
}

// The power climbs by (maxPower - minPower) every poseTime seconds while the button is held,
// past maxPower too.
void Arcade_BSKShooter::Update() {
  if (shootStart) {
    // With minPower 1, maxPower 3 and poseTime 2, each second held adds 1.
    power += (maxPower - minPower) * sv::Time::deltaTime() / poseTime;
    if (player) player->setForce(throwForce * power);
  }
  if (currentBall) return;
  for (const sv::Ref<Arcade_BSKBall>& ball : balls) {
    if (!ball || !ball->isReady) continue;
    currentBall = ball;
    if (sv::Rigidbody* body = Body(*ball)) body->SetIsKinematic(true);
    return;
  }
}

void Arcade_BSKShooter::shootBtnClickStart() {
  // Ignored while the player is in a shot, so a new press cannot reset the power to minPower.
  if (!currentBall || !player || player->isShoot()) return;
  power = minPower;
  shootStart = true;
  NetSlots::Add(colPair, net.get(), currentBall->GetComponent<sv::SphereCollider>());
  player->setCurrentBall(*currentBall);
  player->shootStart();
}

void Arcade_BSKShooter::shootBtnClickEnd() {
  if (currentBall) shootStart = false;
}

void Arcade_BSKShooter::shoot() {
  if (!currentBall) return;
  if (sv::Rigidbody* body = Body(*currentBall)) {
    // Precedes the torque and the impulse, which a kinematic body would not respond to.
    body->SetIsKinematic(false);
    body->AddTorque(kSpin);
    body->SetConstraints(sv::RigidbodyConstraints::None);
    body->AddForce(throwForce * power, sv::ForceMode::Impulse);
  }
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) ++stage->shootCount;
}

}  // namespace arcade
