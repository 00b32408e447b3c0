#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/PairRules.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// The solver may leave resting shapes a hair apart; solid contacts count from this close.
// Triggers count only from a real overlap.
constexpr float kTouchSlop = 0.001f;

// Speeds as the bodies came into the step, so a landing reports how fast it came in even when
// the solver stopped it within that step.
Vector3 VelocityOf(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body ? body->link()->stepVelocity : Vector3();
}

bool Resting(const btCollisionObject& object) {
  if (KindOf(object) == BulletKind::Collider) {
    return OwnerAs<Collider>(object, BulletKind::Collider)->link()->resting();
  }
  return !object.isActive();
}

bool Rests(const Collider& c) { return c.link()->resting(); }

TouchPoint PointOf(const btManifoldPoint& cp) {
  return {FromBt(cp.getPositionWorldOnA()), FromBt(cp.getPositionWorldOnB()),
          FromBt(cp.m_normalWorldOnB), cp.getDistance()};
}

}  // namespace

void ContactTracker::Add(Map& map, Collider& x, Collider& y, const TouchPoint& onXY,
                         bool trigger) {
  const bool ordered = x.GetInstanceID() < y.GetInstanceID();
  Collider& a = ordered ? x : y;
  Collider& b = ordered ? y : x;
  const TouchPoint point =
      ordered ? onXY : TouchPoint{onXY.onB, onXY.onA, -onXY.normal, onXY.distance};
  auto [it, made] = map.try_emplace(Key{trigger, a.GetInstanceID(), b.GetInstanceID()},
                                    Touch{&a, &b, {}, VelocityOf(b) - VelocityOf(a)});
  if (!it->second.carried) it->second.points.push_back(point);
}

std::vector<ContactEvent> ContactTracker::Step(btCollisionWorld& world, const LayerMatrix& layers) {
  Map next;
  Carry(next);
  AddImpacts(world, layers, next);
  TestPairs(world, layers, next);
  std::vector<ContactEvent> events = Diff(next);
  touching_ = std::move(next);
  return events;
}

void ContactTracker::Carry(Map& next) const {
  for (const auto& [key, touch] : touching_) {
    if (!Rests(*touch.a) || !Rests(*touch.b)) continue;
    Touch kept = touch;
    kept.carried = true;
    next.emplace(key, std::move(kept));
  }
}

void ContactTracker::AddImpacts(btCollisionWorld& world, const LayerMatrix& layers, Map& next) {
  btDispatcher& dispatcher = *world.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint& cp = m.getContactPoint(j);
      if (cp.getAppliedImpulse() <= 0) continue;
      Collider* x = ColliderOf(*m.getBody0(), cp.m_index0);
      Collider* y = ColliderOf(*m.getBody1(), cp.m_index1);
      if (!x || !y || KindOf(*x, *y, layers) != ContactKind::Collision) continue;
      Add(next, *x, *y, PointOf(cp), false);
    }
  }
}

void ContactTracker::TestPairs(btCollisionWorld& world, const LayerMatrix& layers, Map& next) {
  struct Collector : btCollisionWorld::ContactResultCallback {
    Collector(const LayerMatrix& layers, Map& found) : layers(layers), found(found) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* wrapX, int, int,
                             const btCollisionObjectWrapper* wrapY, int, int) override {
      Collider* x = ColliderOf(wrapX);
      Collider* y = ColliderOf(wrapY);
      if (!x || !y) return 0;
      const ContactKind kind = KindOf(*x, *y, layers);
      const float reach = kind == ContactKind::Trigger ? 0.0f : kTouchSlop;
      if (kind != ContactKind::None && cp.getDistance() <= reach) {
        Add(found, *x, *y, PointOf(cp), kind == ContactKind::Trigger);
      }
      return 0;
    }
    const LayerMatrix& layers;
    Map& found;
  };
  world.updateAabbs();
  world.computeOverlappingPairs();
  Map tested;
  Collector collector(layers, tested);
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* x = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* y = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    if (KindOf(*x) == BulletKind::Cloth || KindOf(*y) == BulletKind::Cloth) continue;
    if (Resting(*x) && Resting(*y)) continue;
    world.contactPairTest(x, y, collector);
  }
  // A test sees the new poses; it replaces what the solver's manifolds saw before them.
  for (auto& [key, touch] : tested) next.insert_or_assign(key, std::move(touch));
}

std::vector<ContactEvent> ContactTracker::Diff(const Map& next) const {
  std::vector<ContactEvent> events;
  auto event = [](ContactEvent::Phase phase, const Key& key, const Touch& t) {
    return ContactEvent{phase, key.trigger, t.a, t.b, t.a->link()->registration,
                        t.b->link()->registration, t.points, t.relativeVelocity};
  };
  for (const auto& [key, touch] : next) {
    if (touch.carried) continue;
    const bool known = touching_.contains(key);
    events.push_back(event(known ? ContactEvent::Phase::Stay : ContactEvent::Phase::Enter, key, touch));
  }
  for (const auto& [key, touch] : touching_) {
    if (next.contains(key)) continue;
    ContactEvent exit = event(ContactEvent::Phase::Exit, key, touch);
    exit.points.clear();
    exit.relativeVelocity = VelocityOf(*touch.b) - VelocityOf(*touch.a);
    events.push_back(std::move(exit));
  }
  // Triggers first, then solid contacts; each as enter, stay, exit.
  std::stable_sort(events.begin(), events.end(), [](const ContactEvent& l, const ContactEvent& r) {
    if (l.trigger != r.trigger) return l.trigger;
    return l.phase < r.phase;
  });
  return events;
}

void ContactTracker::Forget(const Collider& collider) {
  std::erase_if(touching_, [&](const auto& entry) {
    return entry.second.a == &collider || entry.second.b == &collider;
  });
}

void ContactTracker::WakeTouching(const Collider& collider) const {
  for (const auto& [key, touch] : touching_) {
    if (key.trigger || (touch.a != &collider && touch.b != &collider)) continue;
    const Collider* other = touch.a == &collider ? touch.b : touch.a;
    if (const Rigidbody* body = other->attachedRigidbody()) body->link()->body->activate(true);
  }
}

}  // namespace sv
