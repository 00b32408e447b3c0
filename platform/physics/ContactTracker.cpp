#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderListeners.h"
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

// How far any point of the object may have moved during the step; a moved static collider
// counts as having gone anywhere.
float Sweep(const btCollisionObject& object, float step) {
  if (const btRigidBody* body = btRigidBody::upcast(&object); body && !body->isStaticObject()) {
    const float disc = body->getCollisionShape()->getAngularMotionDisc();
    return (body->getLinearVelocity().length() + body->getAngularVelocity().length() * disc) * step;
  }
  return Resting(object) ? 0.0f : BT_LARGE_FLOAT;
}

// A solid pair without points was farther apart than Bullet keeps points for when the step
// began; it can only touch now if the two moved at least that far between them.
bool MayHaveMet(const btCollisionObject& x, const btCollisionObject& y, float step) {
  auto keep = [](const btCollisionObject& o) {
    return o.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold);
  };
  return Sweep(x, step) + Sweep(y, step) >= std::min(keep(x), keep(y));
}

// A manifold point carried to the objects' final poses, as Bullet's next step will carry it;
// the manifold itself is left for that step, so the simulation runs as it would untracked.
btManifoldPoint AtFinalPoses(const btPersistentManifold& m, const btManifoldPoint& cp) {
  btManifoldPoint moved = cp;
  moved.m_positionWorldOnA = m.getBody0()->getWorldTransform() * cp.m_localPointA;
  moved.m_positionWorldOnB = m.getBody1()->getWorldTransform() * cp.m_localPointB;
  const btVector3 gap = moved.m_positionWorldOnA - moved.m_positionWorldOnB;
  moved.m_distance1 = gap.dot(cp.m_normalWorldOnB);
  return moved;
}

ContactTracker::ObjectPair PairOf(const btCollisionObject& x, const btCollisionObject& y) {
  return std::minmax<const void*>(&x, &y);
}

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

std::vector<ContactEvent> ContactTracker::Step(btCollisionWorld& world, const LayerMatrix& layers,
                                               float step) {
  Map next;
  Carry(next);
  ReadManifolds(world, layers, next);
  TestPairs(world, layers, step, next);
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

void ContactTracker::ReadManifolds(btCollisionWorld& world, const LayerMatrix& layers, Map& next) {
  withPoints_.clear();
  Map refreshed;
  btDispatcher& dispatcher = *world.getDispatcher();
  auto add = [&](Map& map, const btPersistentManifold& m, const btManifoldPoint& cp) {
    Collider* x = ColliderOf(*m.getBody0(), cp.m_index0);
    Collider* y = ColliderOf(*m.getBody1(), cp.m_index1);
    if (x && y && KindOf(*x, *y, layers) == ContactKind::Collision) {
      Add(map, *x, *y, PointOf(cp), false);
    }
  };
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m.getNumContacts(); ++j) {
      if (m.getContactPoint(j).getAppliedImpulse() > 0) add(next, m, m.getContactPoint(j));
    }
    if (Resting(*m.getBody0()) && Resting(*m.getBody1())) continue;
    if (m.getNumContacts() > 0) withPoints_.push_back(PairOf(*m.getBody0(), *m.getBody1()));
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint moved = AtFinalPoses(m, m.getContactPoint(j));
      if (moved.getDistance() <= kTouchSlop) add(refreshed, m, moved);
    }
  }
  std::sort(withPoints_.begin(), withPoints_.end());
  // The points at the final poses replace what the solver's manifolds saw before them.
  for (auto& [key, touch] : refreshed) next.insert_or_assign(key, std::move(touch));
}

void ContactTracker::TestPairs(btCollisionWorld& world, const LayerMatrix& layers, float step,
                               Map& next) const {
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
  // Only what moved has a stale box; the rest stands where the step found it. With nothing
  // moving, every pair rests and keeps its state.
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  bool moving = false;
  for (int i = 0; i < objects.size(); ++i) {
    if (Resting(*objects[i])) continue;
    world.updateSingleAabb(objects[i]);
    moving = true;
  }
  if (!moving) return;
  world.computeOverlappingPairs();
  Map tested;
  Collector collector(layers, tested);
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* x = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* y = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    if (KindOf(*x) == BulletKind::Cloth || KindOf(*y) == BulletKind::Cloth) continue;
    if (Resting(*x) && Resting(*y)) continue;
    if (!x->hasContactResponse() || !y->hasContactResponse()) {
      world.contactPairTest(x, y, collector);
    } else if (!std::binary_search(withPoints_.begin(), withPoints_.end(), PairOf(*x, *y)) &&
               MayHaveMet(*x, *y, step)) {
      world.contactPairTest(x, y, collector);
    }
  }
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
    if (known && !HearsStays(*touch.a) && !HearsStays(*touch.b)) continue;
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
