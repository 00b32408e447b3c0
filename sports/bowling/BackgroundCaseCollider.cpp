/*
 * Zeroes the velocity of a rigidbody entering the trigger; colliders without a body are ignored.
 */
#include "sports/bowling/BackgroundCaseCollider.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace bowling {

void BackgroundCaseCollider::OnTriggerEnter(sv::Collider& other) {
  if (sv::Rigidbody* body = other.attachedRigidbody()) body->SetVelocity({});
}

}  // namespace bowling
