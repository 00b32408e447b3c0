/*
 * Flies one thrown axe and settles what its blade meets. Update drives the flight until Touched
 * sorts the contact by the tag of the object hit and passes it to the matching handler. Wood,
 * target and boss hits pin the axe through Stick, while a wall hit lets it fall. The flag hit ends
 * the flight and blocks a second contact, so an axe counts once. The handlers reach the axe's
 * parts by child index, so they depend on the order in which those children are created.
 */
#include "sports/axe/AxeController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/CameraShaker.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "sports/axe/BossScript.h"
#include "sports/axe/ButtonCanvas.h"
#include "sports/axe/GameControlleraxe.h"
#include "sports/axe/MovementScript.h"

namespace axe {
namespace {

const sv::Vector3 kStuck{25, 0, 0};
const sv::Vector3 kThrownScale{8, 8, 8};
const sv::Vector3 kFlightScale{0.9f, 0.9f, 0.9f};

float Between(sv::Vector2 range) { return sv::Random::Range(range.x, range.y); }

sv::Transform* Above(sv::Transform* t) { return t ? t->parent() : nullptr; }

// Gives null for a null parent or an index past the last child, so nested calls can walk down
// without checks between them.
sv::Transform* Child(sv::Transform* t, int index) {
  return t && t->childCount() > index ? t->GetChild(index) : nullptr;
}

template <class C>
C* Tagged(const char* tag) {
  sv::GameObject* found = sv::GameObject::FindWithTag(tag);
  return found ? found->GetComponent<C>() : nullptr;
}

}  // namespace

void AxeController::Start() {
  rb = GetComponent<sv::Rigidbody>();
  transform()->SetLocalScale(kThrownScale);
  gc = Tagged<GameControlleraxe>(GameControlleraxe::kTag);
  bc = Tagged<ButtonCanvas>(ButtonCanvas::kTag);
  if (!sv::GameObject::FindWithTag("BossParent")) return;
  // Follows the first child three levels down to the fire; only a scene holding a "BossParent"
  // object gets this far.
  if (sv::Transform* fire = Child(Child(Child(transform(), 0), 0), 0)) {
    fire->gameObject()->SetActive(true);
  }
}

void AxeController::Update() {
  // Writing the forward velocity after a wall hit would carry the axe on instead of letting it
  // drop.
  if (hit) return;
  const float dt = sv::Time::deltaTime();
  flying_ += dt;
  if (flying_ > kFlightSeconds) {
    Destroy(gameObject());
    return;
  }
  sv::Transform& t = *transform();
  t.Rotate({rotSpeed, 0, 0});
  if (rb) rb->SetVelocity(sv::Vector3::forward() * moveSpeed);
  // Covers a share of the remaining way each frame: at dt 0.02 and scaleSpeed 7 the share is 0.14,
  // so 8 becomes about 7.01.
  t.SetLocalScale(sv::Vector3::Lerp(t.localScale(), kFlightScale, dt * scaleSpeed));
}

void AxeController::Touched(sv::GameObject& other) {
  if (hit || (bc && bc->decided())) return;
  if (other.CompareTag("Wood")) {
    HitWood(other);
  } else if (other.CompareTag("Target") || other.CompareTag("Danger")) {
    HitTarget(other, other.CompareTag("Danger"));
  } else if (other.CompareTag("Boss")) {
    HitBoss(other);
  } else if (other.CompareTag("Wall")) {
    if (sv::Transform* blade = Blade()) HitWall(*blade);
  }
}

// Held where it struck, `offset` in front of the face it struck, and no longer moved by physics.
void AxeController::Stick(float z, float offset) {
  hit = true;
  transform()->SetEulerAngles(kStuck);
  // Takes x and y from clickPosition rather than from the flight; with a plank at z 3.6 and an
  // offset of 0.16 the axe rests at z 3.44.
  transform()->SetPosition({clickPosition.x, clickPosition.y, z - offset});
  if (rb) rb->SetIsKinematic(true);
}

void AxeController::HitWood(sv::GameObject& board) {
  Stick(board.transform()->position().z, targetOffset);
  transform()->SetParent(board.transform()->parent());
  DisableBlade();
  sv::Debug::Log("Wood");
  // Tip is read after Stick, so the chips start from the settled pose.
  Effect(woodParticles, Tip());
}

void AxeController::HitTarget(sv::GameObject& piece, bool danger) {
  transform()->SetLocalScale(sv::Vector3::one());
  if (danger) {
    if (bc) bc->lose = true;
    sv::Debug::Log("DangertHit");
  } else {
    if (bc) bc->AddScore(kTargetScore);
    sv::Debug::Log("TargetHit");
    sv::Haptics::HeavyImpact();
  }
  Stick(piece.transform()->position().z, targetOffset);
  sv::Transform* group = piece.transform()->parent();
  // Runs while the axe is still outside the group, since Shatter throws the rigidbodies it finds
  // below the group and would take the axe along.
  if (group) Shatter(*group, true);
  StopMotion(group);
  sv::Transform* holder = Above(group);
  transform()->SetParent(holder ? holder : group);
  DisableBlade();
  Effect(targetParticles, Tip());
  if (sv::CameraShaker* shaker = sv::CameraShaker::instance()) shaker->ShakeOnce(3, 7, 0, 0.8f);
}

void AxeController::HitBoss(sv::GameObject& piece) {
  sv::Debug::Log("BossHit");
  BossScript* boss = ButtonCanvas::Boss();
  // Health 10 and damage 4 give 6, 2, then -2, so the third axe fells the boss.
  if (boss) boss->health -= boss->damage;
  if (boss && bc && bc->bossSlider) {
    bc->bossSlider->SetValue(boss->health);
    if (bc->bossSlider->value() <= 0) bc->bossSlider->gameObject()->SetActive(false);
  }
  transform()->SetLocalScale(sv::Vector3::one());
  Stick(piece.transform()->position().z, bossOffset);
  DisableBlade();
  sv::Transform* group = piece.transform()->parent();
  // Hanging from the group's parent keeps the axe's rigidbody out of the Shatter call below.
  transform()->SetParent(Above(group) ? Above(group) : group);
  Effect(targetParticles, Tip());
  if (!boss || boss->health > 0 || !group) return;
  Effect(bossParticle, group->position());
  Shatter(*group, false);
  // Shatter spares objects tagged "Player", so they are removed here, without the delay the pieces
  // get.
  for (sv::GameObject* guard : sv::GameObject::FindGameObjectsWithTag("Player")) Destroy(guard);
  StopMotion(group);
}

// Every piece of the group but the ones tagged "Player" breaks loose and flies apart; the
// group stops counting as standing.
void AxeController::Shatter(sv::Transform& group, bool recolour) {
  for (sv::Rigidbody* piece : group.gameObject()->GetComponentsInChildren<sv::Rigidbody>()) {
    sv::GameObject& object = *piece->gameObject();
    if (object.CompareTag("Player")) continue;
    if (recolour) {
      // The tag picks the colour, so this has to come before the tag is cleared below.
      if (auto* look = object.GetComponent<sv::MeshRenderer>()) {
        look->material()->color = object.CompareTag("Danger") ? postHitDangerTex : postHitTex;
      }
    }
    // A kinematic body ignores forces, so it is released before any are applied.
    piece->SetIsKinematic(false);
    piece->SetUseGravity(true);
    piece->SetConstraints(sv::RigidbodyConstraints::None);
    // Touched has no branch for this tag, so a later axe that meets a loose piece does nothing.
    object.SetTag("Untagged");
    // The piece's grandparent is the group root, and clearing its tag takes it out of lookups by
    // tag.
    if (sv::Transform* root = Above(object.transform()->parent())) root->gameObject()->SetTag("Untagged");
    piece->AddForce({0, Between(shatterUpForce), -Between(shatterFrontForce)});
    piece->AddExplosionForce(Between(explosionForce), group.position(), explosionRadius);
    piece->AddTorque(sv::Vector3::up() * Between(torque));
    Destroy(&object, kPieceSeconds);
  }
}

// The motion of the struck object and of everything holding it stops, unless it is meant to
// go on moving.
void AxeController::StopMotion(sv::Transform* from) {
  for (sv::Transform* t = from; t; t = t->parent()) {
    auto* motion = t->gameObject()->GetComponent<MovementScript>();
    if (motion && !motion->dontDestroy) Destroy(motion);
  }
}

void AxeController::HitWall(const sv::Transform& blade) {
  if (hit) return;
  hit = true;
  if (rb) {
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
    rb->SetConstraints(sv::RigidbodyConstraints::None);
    rb->SetVelocity({});
  }
  const sv::Vector3 at = blade.position();
  Effect(wallParticles, {at.x, at.y, at.z});
  DisableBlade();
  Destroy(gameObject(), kDropSeconds);
}

void AxeController::DisableBlade() {
  sv::Transform* blade = Blade();
  auto* collider = blade ? blade->gameObject()->GetComponent<sv::BoxCollider>() : nullptr;
  if (collider) ColliderOff(*collider);
}

// Off a moment later, so the contact that stuck the axe is over first.
void AxeController::ColliderOff(sv::Collider& collider) {
  switchingOff_ = &collider;
  // The name is looked up in the table from Methods, so the two strings must match.
  Invoke("SwitchOff", kColliderOffDelay);
}

void AxeController::SwitchOff() {
  if (switchingOff_) switchingOff_->SetEnabled(false);
}

void AxeController::Effect(const sv::Template& effect, const sv::Vector3& at) const {
  if (effect.valid()) sv::Templates::Instantiate(effect.name, at, sv::Quaternion::identity());
}

// The point of the blade, where the chips fly from.
sv::Vector3 AxeController::Tip() const {
  sv::Transform* tip = Child(Child(transform(), 0), 0);
  return tip ? tip->position() : transform()->position();
}

// With fewer than two children this is null, and a wall contact then does nothing.
sv::Transform* AxeController::Blade() const { return Child(transform(), 1); }

const sv::MethodTable& AxeController::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<AxeController>().Add("SwitchOff", &AxeController::SwitchOff);
  return table;
}

}  // namespace axe
