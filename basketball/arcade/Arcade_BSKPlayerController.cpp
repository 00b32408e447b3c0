/*
 * Turns pointer presses into ball throws, working in the physics step. Update only queues presses
 * and releases that no step saw; FixedUpdate merges them with the live input and runs Press,
 * Release and Hold. These share currentBall: Press sets it and makes its body kinematic, Hold
 * moves it under the finger, and Release works out the force, has Throw apply it and clears the
 * reference.
 */
#include "basketball/arcade/Arcade_BSKPlayerController.h"

#include <cmath>

#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace arcade {
namespace {

constexpr float kPickMargin = 0.29f;
constexpr float kHoldMargin = 0.3f;
constexpr float kHoldBand = 0.3f;
constexpr float kFollow = 8;
const sv::Vector3 kBackSpin{-60, 0, 0};

bool Playing() {
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  return stage && stage->gameStatus == GameStatus::Status_Normal;
}

}  // namespace

void Arcade_BSKPlayerController::Start() {
  leftWall = sv::GameObject::Find("wall_left");
  rightWall = sv::GameObject::Find("wall_right");
  frontWall = sv::GameObject::Find("wall_front");
  topWall = sv::GameObject::Find("wall_top");
}

// Taps while the time stands (a pause, the relive offer) belong to those screens, not to play.
void Arcade_BSKPlayerController::Update() {
  const bool live = Playing() && sv::Time::timeScale() > 0;
  // Skipped when a step has already seen this press, or the next step would handle it again. This
  // counts on a frame's steps running before its Update.
  if (live && sv::Input::GetMouseButtonDown(0) && !stepSawDown_) pendingDown_ = true;
  if (live && sv::Input::GetMouseButtonUp(0) && !stepSawUp_) pendingUp_ = true;
  stepSawDown_ = stepSawUp_ = false;
}

void Arcade_BSKPlayerController::FixedUpdate() {
  const bool down = sv::Input::GetMouseButtonDown(0) || pendingDown_;
  const bool up = sv::Input::GetMouseButtonUp(0) || pendingUp_;
  stepSawDown_ |= sv::Input::GetMouseButtonDown(0);
  stepSawUp_ |= sv::Input::GetMouseButtonUp(0);
  // Cleared even when play is off, so a queued tap is not acted on after play returns.
  pendingDown_ = pendingUp_ = false;
  if (!Playing()) return;
  // Press is tried before Release, so a tap whose two ends fall in one step both picks up and
  // throws.
  if (down && !isPressed) Press();
  if (up && isPressed) Release();
  if (isPressed && currentBall) Hold();
}

sv::Vector3 Arcade_BSKPlayerController::FingerPoint() const {
  const sv::Vector3 pointer = sv::Input::mousePosition();
  sv::Camera* camera = sv::Camera::main();
  return camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}) : sv::Vector3();
}

float Arcade_BSKPlayerController::WallX(const sv::Ref<sv::GameObject>& wall, float fallback) const {
  return wall ? wall->transform()->position().x : fallback;
}

void Arcade_BSKPlayerController::Press() {
  isPressed = true;
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  sv::RaycastHit hit;
  const sv::Ray ray = camera->ScreenPointToRay(sv::Input::mousePosition());
  if (!sv::Physics::Raycast(ray, hit, 1000, kBallLayerMask)) return;
  sv::GameObject* picked = hit.collider ? hit.collider->gameObject() : nullptr;
  Arcade_BSKBall* ball = picked && picked->CompareTag(Arcade_BSKBall::kTag)
                             ? picked->GetComponent<Arcade_BSKBall>()
                             : nullptr;
  if (!ball || ball->IsShooting()) return;
  currentBall = ball;
  if (auto* body = ball->GetComponent<sv::Rigidbody>()) body->SetIsKinematic(true);
  const sv::Vector3 w = FingerPoint();
  // Without walls x stays between -1 + 0.29 = -0.71 and 0.71.
  const float x = sv::Mathf::Clamp(w.x, WallX(leftWall, -1) + kPickMargin,
                                   WallX(rightWall, 1) - kPickMargin);
  ball->transform()->SetPosition({x, selectBallPosY, w.z});
}

void Arcade_BSKPlayerController::Release() {
  isPressed = false;
  Arcade_BSKBall* ball = currentBall.get();
  if (!ball) return;
  const sv::Vector3 d = FingerPoint() - ball->transform()->position();
  // With the default values a finger 0.5 from the ball in height gives 7.5 + 1.7 * 0.5 = 8.35;
  // from a distance of 1 on it stays at 9.2. The sign of d.y is dropped.
  power = powerArg1 + powerArg2 * sv::Mathf::Clamp01(std::abs(d.y));
  force = {d.x, power, speedZ};
  Throw(*ball);
  currentBall = nullptr;
}

void Arcade_BSKPlayerController::Hold() {
  const sv::Vector3 w = FingerPoint();
  // With selectBallPosY at 2.25 the ball follows only while the finger is between 1.95 and 2.55;
  // outside that it stays put, which lets the distance Release measures grow.
  if (w.y <= selectBallPosY - kHoldBand || w.y >= selectBallPosY + kHoldBand) return;
  const float x = sv::Mathf::Clamp(w.x, WallX(leftWall, -1) + kHoldMargin,
                                   WallX(rightWall, 1) - kHoldMargin);
  sv::Transform& ball = *currentBall->transform();
  // Covers a share of the remaining way per step: 8 * 0.02 = 0.16 for a step of 0.02 s.
  ball.SetPosition(sv::Vector3::Lerp(ball.position(), {x, selectBallPosY, w.z},
                                     kFollow * sv::Time::fixedDeltaTime()));
}

void Arcade_BSKPlayerController::Throw(Arcade_BSKBall& ball) {
  if (auto* body = ball.GetComponent<sv::Rigidbody>()) {
    // Comes before the pushes, as a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    body->AddTorque(kBackSpin);
    body->AddForce(force, sv::ForceMode::Impulse);
  }
  ball.shoot();
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) {
    stage->ShootOnce();
    stage->timeStop = true;
  }
}

}  // namespace arcade
