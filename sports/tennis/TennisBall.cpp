/*
 * Runs one ball through its point: it is frozen and launched through its rigidbody, may catch
 * fire, and on ground contact is judged and reported to the match manager. Being frozen or on fire
 * is read from the body and the flames object, so neither has a flag to keep in step.
 */
#include "sports/tennis/TennisBall.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisRules.h"

namespace tennis {

void TennisBall::Start() {
  if (flames) flames->SetActive(false);
}

bool TennisBall::fiery() const { return flames && flames->activeSelf(); }

bool TennisBall::frozen() const { return rb && rb->isKinematic(); }

void TennisBall::Freeze() {
  if (rb) rb->SetIsKinematic(true);
}

void TennisBall::Launch(const sv::Vector3& velocity) {
  if (!rb) return;
  // The body is released first, so it is free to move when it receives the velocity.
  rb->SetIsKinematic(false);
  rb->SetVelocity(velocity);
}

void TennisBall::Retire(float delay) {
  // Set at once because the object may live on for `delay` seconds, during which the umpire and
  // the out check must ignore it.
  inactive = true;
  sv::Object::Destroy(gameObject(), delay);
}

void TennisBall::Flames() {
  if (flames) flames->SetActive(true);
  if (look && flameMat) look->SetMaterial(flameMat);
  if (circle) circle->SetActive(false);
}

void TennisBall::Out() {
  Leave(wrongSideEffect, offset);
  if (auto* manager = TennisGameManager::instance.get()) manager->LosePoint();
  Retire();
}

void TennisBall::Update() {
  // Goes on only when the frozen state has changed, so the ring's material is not touched every
  // frame.
  if (frozen() == paused_) return;
  paused_ = frozen();
  if (!circle) return;
  if (auto* ring = circle->GetComponent<sv::Renderer>()) {
    ring->material()->color.a = paused_ ? 0.4f : 1.0f;
  }
}

void TennisBall::OnCollisionEnter(const sv::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(kGround)) return;
  auto* manager = TennisGameManager::instance.get();
  // Tested before `inactive`, so a burning ball takes this branch whatever that flag says.
  if (fiery()) {
    Leave(brokenFloor, offset * 4);
    if (manager) manager->FireBall();
    Retire();
    return;
  }
  if (inactive) return;
  if (TennisRules::IsOut(playerHit, transform()->position().z)) {
    Out();
    return;
  }
  Leave(ballEffect, offset);
}

void TennisBall::Leave(const sv::Template& mark, float depth) {
  if (!mark.valid()) return;
  // Marks appear `depth` below the ball's centre, nearer the floor it touched.
  const sv::Vector3 at = transform()->position() - sv::Vector3{0, depth, 0};
  sv::Templates::Instantiate(mark.name, at, sv::Quaternion::identity());
}

const sv::MethodTable& TennisBall::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<TennisBall>()
                                           .Add("Flames", &TennisBall::Flames)
                                           .Add("Out", &TennisBall::Out);
  return table;
}

}  // namespace tennis
