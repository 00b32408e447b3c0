/*
 * Carries one arrow from launch to landing and then hands the bow back. The bow calls shootArrow
 * and setCam on a new arrow; FixedUpdate then turns it along its velocity and moves the follow
 * camera. Either a contact that counts or the flight timer in Update sets isCollisionOccured,
 * which shuts out the other. A contact frees the bow through the delayed waitThree, the timer does
 * so at once, and both go through FreeBow. Moves and hits are kept in static counters of shooot.
 */
#include "sports/archery/arrowScript.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "sports/archery/ScoresManager.h"
#include "sports/archery/shooot.h"

namespace archery {
namespace {

constexpr float kDegrees = 57.29578f;
const sv::Vector3 kCameraBeside{-3, 0, 0};

void ShowMesh(sv::GameObject& object, bool shown) {
  if (auto* look = object.GetComponent<sv::Renderer>()) look->SetEnabled(shown);
}

void Spawn(const sv::Template& effect, const sv::Vector3& at, const sv::Quaternion& turn,
           sv::Transform* parent = nullptr) {
  if (!effect.valid()) return;
  sv::GameObject* made = sv::Templates::Instantiate(effect.name, at, turn);
  if (made && parent) made->transform()->SetParent(parent);
}

}  // namespace

// Looked up on each call, because targetHit destroys the body of an arrow that struck it; callers
// must accept null.
sv::Rigidbody* arrowScript::body() const { return GetComponent<sv::Rigidbody>(); }

// The bow is found through gameManager. Without it contacts are ignored, though the flight timer
// still ends the arrow.
bool arrowScript::Playing() const {
  shooot* bow = gameManager ? gameManager->GetComponent<shooot>() : nullptr;
  return bow && bow->gameState == shooot::GameStates::game;
}

void arrowScript::shootArrow(float x, float y, float) {
  isStuck = false;
  // Converts camera angles to a turn of the +x launch velocity: yaw 90 means straight down the
  // range, and the camera's pitch about x becomes an opposite turn about z. With x = 350 and y =
  // 90 this is Euler(0, 0, 10), a shot tipped 10 degrees upwards.
  const sv::Quaternion q = sv::Quaternion::Euler(0, y - 90, 360 - x);
  if (sv::Rigidbody* rb = body()) rb->AddForce(q * InitialVelo, sv::ForceMode::VelocityChange);
}

void arrowScript::setCam(sv::Camera* camera, bool active) {
  arrowCam = camera;
  if (camera) camera->SetEnabled(active);
}

void arrowScript::FixedUpdate() {
  sv::Rigidbody* rb = body();
  // A stuck arrow returns before the camera step, so the follow camera stays where it was. A body
  // made kinematic by HitGround keeps the constraints set there.
  if (isStuck) {
    if (rb && !rb->isKinematic()) rb->SetConstraints(sv::RigidbodyConstraints::FreezeAll);
    return;
  }
  // At zero velocity both atan2 calls would give 0 and snap the arrow to face +x, so the last
  // heading is kept. For v = (10, 10, 0) the yaw is 0 and the turn about z is 45 degrees.
  if (rb && rb->velocity() != sv::Vector3::zero()) {
    const sv::Vector3 v = rb->velocity();
    transform()->SetEulerAngles(
        {0, -std::atan2(v.z, v.x) * kDegrees, std::atan2(v.y, v.x) * kDegrees});
  }
  if (arrowCam) arrowCam->transform()->SetPosition(transform()->position() + kCameraBeside);
}

// An arrow that met nothing that scores is charged once its flight is over, and the bow is
// free again.
void arrowScript::Update() {
  if (isCollisionOccured) return;
  flying_ += sv::Time::deltaTime();
  if (flying_ < kFlightSeconds) return;
  // Set before the move is charged, so a contact reported after this returns early and cannot
  // charge a second one.
  isCollisionOccured = true;
  shooot::AvlblMoves -= 1;
  FreeBow();
  Destroy(gameObject());
}

void arrowScript::OnCollisionEnter(const sv::Collision& collision) {
  if (isCollisionOccured || !Playing() || !collision.gameObject) return;
  sv::GameObject& other = *collision.gameObject;
  // A collision without contact points falls back to the arrow's own position, so the effects
  // still have a place to appear.
  const sv::Vector3 at =
      collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
  // The tag is tested before the ground case. Since targetHit retags a struck object "Ground", a
  // later arrow into it goes to HitGround: it costs a move but adds no hit.
  if (other.CompareTag("Target")) {
    HitTarget(other, at);
  } else if (other.name() == "Terrain" || other.CompareTag("Ground")) {
    HitGround(other, at);
  } else if (other.name() == "cart") {
    HitCart();
  }
}

void arrowScript::HitTarget(sv::GameObject& target, const sv::Vector3& at) {
  if (sv::Rigidbody* rb = body()) rb->SetVelocity({});
  isStuck = isCollisionOccured = true;
  shooot::hittedTargets += 1;
  shooot::AvlblMoves -= 1;
  Spawn(HitPart, at, sv::Quaternion::identity());
  sv::Haptics::HeavyImpact();
  Invoke("waitThree", kFreeDelay);
  // Off the people layer the arrow becomes the target's child and moves along with it as it is
  // knocked away.
  if (target.layer() != kPeopleLayer) {
    transform()->SetParent(target.transform());
    return;
  }
  // On the people layer the target loses its mesh and collider but is not destroyed, as
  // targetHit's delayed React still has to find its mover.
  ShowMesh(target, false);
  if (auto* collider = target.GetComponent<sv::Collider>()) collider->SetEnabled(false);
  if (transform()->childCount() > 0) ShowMesh(*transform()->GetChild(0)->gameObject(), false);
  if (target.transform()->childCount() > 0) target.transform()->GetChild(0)->gameObject()->SetActive(false);
}

void arrowScript::HitGround(sv::GameObject& ground, const sv::Vector3& at) {
  if (sv::Rigidbody* rb = body()) {
    rb->SetVelocity({});
    rb->SetIsKinematic(true);
    rb->SetConstraints(sv::RigidbodyConstraints::FreezePosition);
  }
  isStuck = true;
  shooot::AvlblMoves -= 1;
  transform()->SetParent(ground.transform());
  isCollisionOccured = true;
  Invoke("waitThree", kFreeDelay);
  // Plain ground is done here; what follows is for people. The animation is sought through the
  // parents, so a hit on a child part of a figure still makes it fall.
  if (ground.layer() != kPeopleLayer) return;
  if (auto* clips = ground.GetComponentInParent<sv::Animation>()) {
    clips->CrossFade(sv::ClipLibrary::kFall, 0.1f);
  }
  Spawn(BloodAnim, at, sv::Quaternion::Euler(0, 90, 0), ground.transform());
  ScoresManager::isHumanHit = true;
}

// Leaves AvlblMoves alone, so 3 arrows stay 3. isStuck also stays false, which keeps FixedUpdate
// placing the follow camera beside the arrow.
void arrowScript::HitCart() {
  if (sv::Rigidbody* rb = body()) {
    rb->SetVelocity({});
    rb->SetConstraints(sv::RigidbodyConstraints::FreezePosition);
  }
  isCollisionOccured = true;
  Invoke("waitThree", kFreeDelay);
}

void arrowScript::waitThree() { FreeBow(); }

// Back to the aim camera, looking down the range, with the bow free for the next arrow.
void arrowScript::FreeBow() {
  if (mainCam) {
    mainCam->fieldOfView = kResetFov;
    mainCam->transform()->SetLocalEulerAngles({0, 90, 0});
    mainCam->SetEnabled(true);
  }
  if (arrowCam) arrowCam->SetEnabled(false);
  // Until isShooting is cleared, shooot::Release ignores the button and no further arrow can be
  // shot.
  if (shooot* bow = gameManager ? gameManager->GetComponent<shooot>() : nullptr) {
    bow->isShooting = false;
  }
}

const sv::MethodTable& arrowScript::Methods() const {
  // Invoke passes "waitThree" as a string, so the name registered here has to match it exactly.
  static const sv::MethodTable table =
      sv::MethodTable::Of<arrowScript>().Add("waitThree", &arrowScript::waitThree);
  return table;
}

}  // namespace archery
