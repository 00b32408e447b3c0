#include "sports/golf/GolfBallControl.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "sports/golf/GolfLevelManagers.h"
#include "sports/golf/GolfRules.h"
#include "sports/golf/GolfSingleton.h"
#include "sports/golf/GolfUIManager.h"

namespace golf {

sv::Ref<GolfBallControl> GolfBallControl::instance;

void GolfBallControl::Awake() {
  rgBody = GetComponent<sv::Rigidbody>();
  GolfSingleton::Take(instance, *this);
}

void GolfBallControl::OnDestroy() {
  GolfSingleton::Release(instance, *this);
}

// The course under the pointer. Off the course the drag goes on at the height of the last point
// met, and with no such point either the last one stays: a stray drag never reaches for the
// world's origin.
sv::Vector3 GolfBallControl::PointerOnCourse() {
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return lastPointer_;
  const sv::Ray ray = camera->ScreenPointToRay(sv::Input::mousePosition());
  sv::RaycastHit hit;
  if (sv::Physics::Raycast(ray, hit, sv::Mathf::Infinity, rayLayer)) {
    lastPointer_ = hit.point;
  } else if (ray.direction.y != 0) {
    const float along = (lastPointer_.y - ray.origin.y) / ray.direction.y;
    if (along > 0) lastPointer_ = ray.origin + ray.direction * along;
  }
  return lastPointer_;
}

void GolfBallControl::MouseDownMethod() {
  if (!ballIsStatic) return;
  startPos = endPos = PointerOnCourse();
  if (lineRenderer) {
    lineRenderer->SetEnabled(true);
    lineRenderer->SetPosition(0, transform()->position());
    lineRenderer->SetPosition(1, transform()->position());
  }
}

void GolfBallControl::MouseNormalMethod() {
  if (!ballIsStatic) return;
  endPos = PointerOnCourse();
  force = GolfRules::Power(startPos, endPos, forceModifier, MaxForce);
  if (GolfUIManager::instance) GolfUIManager::instance->PowerBar(force / MaxForce);
  if (lineRenderer) {
    lineRenderer->SetPosition(0, transform()->position());
    lineRenderer->SetPosition(1, {endPos.x, transform()->position().y, endPos.z});
  }
}

void GolfBallControl::MouseUpMethod() {
  if (!ballIsStatic) return;
  canShoot = true;
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

void GolfBallControl::FixedUpdate() {
  if (holed_) {
    SinkIntoCup();
  } else if (canShoot) {
    Strike();
  } else if (!ballIsStatic) {
    Settle();
  }
}

void GolfBallControl::Strike() {
  canShoot = false;
  ballIsStatic = false;
  slow_ = 0;
  direction = startPos - endPos;
  if (rgBody) rgBody->SetIsKinematic(false);
  if (rgBody) rgBody->AddForce(GolfRules::Impulse(startPos, endPos, force), sv::ForceMode::Impulse);
  if (areaAffector) areaAffector->SetActive(false);
  if (GolfUIManager::instance) GolfUIManager::instance->PowerBar(0);
  force = 0;
  startPos = endPos = {};
  sv::Haptics::MediumImpact();
}

// A ball that has all but stopped for a moment is stopped dead and held until the next strike:
// creeping on never ends a stroke, and at rest its velocity is exactly zero.
void GolfBallControl::Settle() {
  if (!rgBody || rgBody->isKinematic()) return;
  const float dt = sv::Time::fixedDeltaTime();
  sv::Vector3 velocity = rgBody->velocity();
  const float speed = velocity.magnitude();
  if (speed > 0) {
    velocity *= std::max(speed - rollingResistance * dt, 0.0f) / speed;
    rgBody->SetVelocity(velocity);
  }
  slow_ = velocity.magnitude() < kSettleSpeed ? slow_ + dt : 0;
  if (slow_ < kSettleSeconds) return;
  rgBody->SetVelocity({});
  rgBody->SetAngularVelocity({});
  rgBody->SetIsKinematic(true);
}

// The ball that has met the cup sinks to its floor and stays there; only then is the hole
// played, so the win panel shows over a ball that is in the cup.
void GolfBallControl::SinkIntoCup() {
  if (sunk_) return;
  const sv::Vector3 next = sv::Vector3::MoveTowards(transform()->position(), cupFloor_,
                                                    kSinkSpeed * sv::Time::fixedDeltaTime());
  if (rgBody) rgBody->SetPosition(next);
  transform()->SetPosition(next);
  if (next != cupFloor_) return;
  sunk_ = true;
  sv::Haptics::HeavyImpact();
  if (GolfLevelManagers* levels = GolfLevelManagers::instance.get()) levels->LevelComplete();
}

// A ball rolling too fast for the cup hops over its rim and rolls on.
bool GolfBallControl::Droppable() const {
  return !rgBody || rgBody->velocity().magnitude() <= kDropSpeed;
}

void GolfBallControl::DropInto(const sv::Transform& hole) {
  holed_ = true;
  canShoot = false;
  cupFloor_ = hole.position() + sv::Vector3{0, kCupFloor, 0};
  if (!rgBody) return;
  rgBody->SetVelocity({});
  rgBody->SetAngularVelocity({});
  rgBody->SetIsKinematic(true);
}

void GolfBallControl::Update() {
  if (ballIsStatic || !rgBody || canShoot || (holed_ && !sunk_)) return;
  if (rgBody->velocity() != sv::Vector3::zero()) return;
  ballIsStatic = true;
  if (GolfLevelManagers::instance) GolfLevelManagers::instance->ShotTaken();
  rgBody->SetAngularVelocity({});
  if (areaAffector) areaAffector->SetActive(true);
}

// The marker lies flat on the ground round the ball whichever way the ball has rolled.
void GolfBallControl::LateUpdate() {
  if (!areaAffector) return;
  sv::Transform& marker = *areaAffector->transform();
  marker.SetRotation(sv::Quaternion::identity());
  marker.SetPosition(transform()->position() + sv::Vector3{0, kMarkerDrop, 0});
}

void GolfBallControl::OnTriggerEnter(sv::Collider& other) {
  GolfLevelManagers* levels = GolfLevelManagers::instance.get();
  if (other.gameObject()->name() == kDestroyer) {
    if (levels) levels->LevelFailed();
  } else if (other.gameObject()->name() == kHole && !holed_ && Droppable()) {
    DropInto(*other.transform());
  }
}

}  // namespace golf
