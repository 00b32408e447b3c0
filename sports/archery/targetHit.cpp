/*
 * Answers an arrow in two steps: the contact stores the arrow, and React follows 0.1 s later. The
 * pause lets arrowScript judge the same contact while the object still has its old tag.
 */
#include "sports/archery/targetHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "sports/archery/MoverRotator.h"
#include "sports/archery/arrowScript.h"

namespace archery {

void targetHit::OnCollisionEnter(const sv::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->name() != "Arrow") return;
  arrow_ = collision.gameObject;
  Invoke("React", kReactDelay);
}

void targetHit::React() {
  // React adds a Rigidbody below, so having one means the target was already knocked off, and a
  // second arrow changes nothing.
  if (GetComponent<sv::Rigidbody>()) return;
  if (arrow_) {
    // Without a body of its own, the arrow simply follows the target that arrowScript made its
    // parent.
    if (auto* body = arrow_->GetComponent<sv::Rigidbody>()) Destroy(body);
  }
  gameObject()->SetTag("Ground");
  // A hit target, or a hit person, stops swinging.
  if (auto* mover = gameObject()->GetComponentInParent<MoverRotator>()) Destroy(mover);
  if (gameObject()->layer() == arrowScript::kPeopleLayer) return;
  auto& body = *gameObject()->AddComponent<sv::Rigidbody>();
  // The impulse is (2, 1, 0): down the range and slightly upwards.
  body.AddForce(sv::Vector3{1, 0.5f, 0} * 2, sv::ForceMode::Impulse);
  DestroySelf();
}

void targetHit::DestroySelf() { Destroy(gameObject(), kRemoveDelay); }

const sv::MethodTable& targetHit::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<targetHit>()
                                           .Add("React", &targetHit::React)
                                           .Add("DestroySelf", &targetHit::DestroySelf);
  return table;
}

}  // namespace archery
