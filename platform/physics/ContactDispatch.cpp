/*
 * Turns the tracker's event list into component callbacks, one event at a time and in the order
 * given. For an event whose colliders still hold their recorded registrations, side a's listeners
 * are told first and then side b's. A trigger event passes just the other collider, while a solid
 * one passes a Collision built for the side being told. Callbacks run inside the loop, so what
 * they change affects the checks made for later events.
 */
#include "platform/physics/ContactDispatch.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderListeners.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

using Phase = ContactEvent::Phase;

bool Current(const Ref<Collider>& c, int registration) {
  return c && c->link() && c->link()->registration == registration;
}

bool StillCurrent(const ContactEvent& e) {
  return Current(e.a, e.registrationA) && Current(e.b, e.registrationB);
}

void RaiseTrigger(Phase phase, const Collider& self, Collider& other) {
  TellListeners(self, [&](Component& c) {
    switch (phase) {
      case Phase::Enter: c.OnTriggerEnter(other); break;
      case Phase::Stay: c.OnTriggerStay(other); break;
      case Phase::Exit: c.OnTriggerExit(other); break;
    }
  });
}

// Normals point from b towards a and velocity is b's minus a's, so side a takes both as stored and
// side b takes them negated. If b falls at -3 towards a resting a, a is told -3 and b is told 3.
Collision CollisionFor(const ContactEvent& e, bool selfIsA) {
  Collider& self = selfIsA ? *e.a : *e.b;
  Collider& other = selfIsA ? *e.b : *e.a;
  Rigidbody* body = other.attachedRigidbody();
  GameObject* seen = body ? body->gameObject() : other.gameObject();
  Collision collision{&other, body, seen, seen->transform(), {},
                      selfIsA ? e.relativeVelocity : -e.relativeVelocity};
  for (const TouchPoint& p : e.points) {
    collision.contacts.push_back({(p.onA + p.onB) * 0.5f, selfIsA ? p.normal : -p.normal,
                                  p.distance, &self, &other});
  }
  return collision;
}

void RaiseCollision(const ContactEvent& e, bool selfIsA) {
  const Collision collision = CollisionFor(e, selfIsA);
  TellListeners(selfIsA ? *e.a : *e.b, [&](Component& c) {
    switch (e.phase) {
      case Phase::Enter: c.OnCollisionEnter(collision); break;
      case Phase::Stay: c.OnCollisionStay(collision); break;
      case Phase::Exit: c.OnCollisionExit(collision); break;
    }
  });
}

}  // namespace

void RaiseContactEvents(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    // Once begun, an event reaches both sides, whatever the first side does meanwhile.
    if (!StillCurrent(e)) continue;
    for (bool selfIsA : {true, false}) {
      // Checked again before the second side, because the first side's callbacks may have emptied
      // a reference that is dereferenced below.
      if (!e.a || !e.b) break;
      if (e.trigger) RaiseTrigger(e.phase, selfIsA ? *e.a : *e.b, selfIsA ? *e.b : *e.a);
      else RaiseCollision(e, selfIsA);
    }
  }
}

}  // namespace sv
