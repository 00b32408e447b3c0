#include "hub/ballsort/Placeholders.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace hub {
namespace {

// The ball a catching collider belongs to: the body it moves with.
sv::GameObject& BallOf(const sv::Collider& catcher) {
  const sv::Rigidbody* body = catcher.attachedRigidbody();
  return body ? *body->gameObject() : *catcher.gameObject();
}

}  // namespace

// The caught ball's catcher goes off, so the ball touches no other slot until it is picked up
// again (which turns the catcher back on).
void Placeholders::OnTriggerEnter(sv::Collider& other) {
  if (!other.CompareTag(kCatcherTag) || isVisited) return;
  sv::Debug::Log(other.gameObject()->name());
  sv::GameObject& ball = BallOf(other);
  ball.transform()->SetPosition(transform()->position());
  if (auto* catcher = other.gameObject()->GetComponent<sv::SphereCollider>())
    catcher->SetEnabled(false);
  isVisited = true;
  held = &ball;
}

void Placeholders::OnTriggerStay(sv::Collider& other) {
  if (!other.CompareTag(kCatcherTag) || !isVisited) return;
  // Every physics step while a ball hovers over a taken slot: the debug log only.
  sv::Debug::LogDebug("first call");
  if (auto* catcher = other.gameObject()->GetComponentInParent<sv::SphereCollider>()) {
    catcher->SetEnabled(true);
  }
}

void Placeholders::OnTriggerExit(sv::Collider& other) {
  if (!other.CompareTag(kCatcherTag)) return;
  if (held && held.get() != &BallOf(other)) return;
  isVisited = false;
  held.reset();
}

}  // namespace hub
