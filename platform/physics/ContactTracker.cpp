#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/ColliderListeners.h"
#include "platform/physics/PairRules.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// Speeds as the bodies came into the step, so a landing reports how fast it
// came in even when the solver stopped it within that step.
Vector3 VelocityOf(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body ? body->link()->stepVelocity : Vector3();
}

// At rest for the contact pass: nothing of it moved since the last pass.
bool Resting(const btCollisionObject& object) {
  if (auto* collider = OwnerAs<Collider>(object, BulletKind::Collider)) {
    return collider->link()->resting();
  }
  if (auto* body = OwnerAs<Rigidbody>(object, BulletKind::Body)) return body->link()->resting();
  return !object.isActive();
}

bool Rests(const Collider& c) { return c.link()->resting(); }

// A kinematic body standing still is at rest but awake: what it touches goes on staying.
bool OnKinematic(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body && body->isKinematic();
}

bool Sleeps(const btCollisionObject& object) {
  const auto* body = OwnerAs<Rigidbody>(object, BulletKind::Body);
  return Resting(object) && !(body && body->isKinematic());
}

// Whether the object's touches are followed: every trigger's, and a solid's only while someone
// hears one of its colliders.
bool Tracks(const btCollisionObject& object) {
  if (auto* c = OwnerAs<Collider>(object, BulletKind::Collider)) {
    return c->isTrigger() || c->link()->heard;
  }
  if (auto* body = OwnerAs<Rigidbody>(object, BulletKind::Body)) return body->link()->heard;
  return false;
}

bool Tracked(const Collider& x, const Collider& y, ContactKind kind) {
  return kind == ContactKind::Trigger || x.link()->heard || y.link()->heard;
}

// How far any point of the object may have moved during the step; a moved
// static collider counts as having gone anywhere.
float Sweep(const btCollisionObject& object, float step) {
  if (const btRigidBody* body = btRigidBody::upcast(&object); body && !body->isStaticObject()) {
    const float disc = body->getCollisionShape()->getAngularMotionDisc();
    return (body->getLinearVelocity().length() + body->getAngularVelocity().length() * disc) * step;
  }
  return Resting(object) ? 0.0f : BT_LARGE_FLOAT;
}

// A solid pair without points was farther apart than Bullet keeps points for
// when the step began; it can only touch now if the two moved at least that far
// between them.
bool MayHaveMet(const btCollisionObject& x, const btCollisionObject& y, float step) {
  auto keep = [](const btCollisionObject& o) {
    return o.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold);
  };
  return Sweep(x, step) + Sweep(y, step) >= std::min(keep(x), keep(y));
}

// Where the shape's bounding sphere stands at the object's pose, and its radius (a sphere is its
// own bounding sphere).
btScalar BoundingSphere(const btCollisionObject& object, btVector3& center) {
  const btCollisionShape& shape = *object.getCollisionShape();
  btScalar radius = 0;
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    center.setZero();
    radius = static_cast<const btSphereShape&>(shape).getRadius();
  } else {
    shape.getBoundingSphere(center, radius);
  }
  center = object.getWorldTransform() * center;
  return radius;
}

// Two objects whose boxes (made at the final poses, with more than the touch slop around them)
// or bounding spheres at the final poses stay apart cannot touch: no exact test.
bool FarApart(const btCollisionObject& x, const btCollisionObject& y) {
  const btBroadphaseProxy& px = *x.getBroadphaseHandle();
  const btBroadphaseProxy& py = *y.getBroadphaseHandle();
  if (!TestAabbAgainstAabb2(px.m_aabbMin, px.m_aabbMax, py.m_aabbMin, py.m_aabbMax)) return true;
  btVector3 cx, cy;
  const btScalar reach = BoundingSphere(x, cx) + BoundingSphere(y, cy) + kTouchSlop;
  return (cx - cy).length2() > reach * reach;
}

// A manifold point carried to the objects' final poses, as Bullet's next step
// will carry it; the manifold itself is left for that step, so the simulation
// runs as it would untracked.
btManifoldPoint AtFinalPoses(const btPersistentManifold& m, const btManifoldPoint& cp) {
  btManifoldPoint moved = cp;
  moved.m_positionWorldOnA = m.getBody0()->getWorldTransform() * cp.m_localPointA;
  moved.m_positionWorldOnB = m.getBody1()->getWorldTransform() * cp.m_localPointB;
  const btVector3 gap = moved.m_positionWorldOnA - moved.m_positionWorldOnB;
  moved.m_distance1 = gap.dot(cp.m_normalWorldOnB);
  return moved;
}

TouchPoint PointOf(const btManifoldPoint& cp) {
  return {FromBt(cp.getPositionWorldOnA()), FromBt(cp.getPositionWorldOnB()),
          FromBt(cp.m_normalWorldOnB), cp.getDistance()};
}

// The solver's manifolds for the pair hold points: the pair was read from them.
bool HasPoints(const btBroadphasePair& pair) {
  if (!pair.m_algorithm) return false;
  static thread_local btManifoldArray manifolds;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) {
    if (manifolds[i]->getNumContacts() > 0) return true;
  }
  return false;
}

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider& x, const Collider& y, bool trigger) {
  return {trigger, std::min(x.GetInstanceID(), y.GetInstanceID()),
          std::max(x.GetInstanceID(), y.GetInstanceID())};
}

void ContactTracker::Add(Touches& list, Source source, Collider& x, Collider& y,
                         const TouchPoint& onXY, bool trigger) {
  const bool ordered = x.GetInstanceID() < y.GetInstanceID();
  Collider& a = ordered ? x : y;
  Collider& b = ordered ? y : x;
  const TouchPoint point =
      ordered ? onXY : TouchPoint{onXY.onB, onXY.onA, -onXY.normal, onXY.distance};
  const Key key = KeyOf(x, y, trigger);
  // A manifold's points come one after another: they join the entry just made
  // for their pair.
  if (!list.empty() && list.back().key == key && list.back().source == source) {
    if (!list.back().carried) list.back().points.push_back(point);
    return;
  }
  list.push_back({key, source, &a, &b, {point}, VelocityOf(b) - VelocityOf(a)});
}

// Sorts what the sources saw into one touch per pair: the latest source that
// saw a pair holds it, its entries joined in the order they came (a carried
// touch takes no new points). The touches are sorted by their keys and places,
// so none moves more than once.
uint64_t ContactTracker::Packed(const Key& key) {
  return (uint64_t{key.trigger} << 62) | (static_cast<uint64_t>(key.first) << 31) |
         static_cast<uint64_t>(key.second);
}

void ContactTracker::Settle(Touches& list, std::vector<Slot>& order, Touches& settled) {
  const auto unsorted = std::adjacent_find(
      list.begin(), list.end(), [](const Touch& l, const Touch& r) { return !(l.key < r.key); });
  if (unsorted == list.end()) return std::swap(list, settled);  // as when all rests
  order.clear();
  for (size_t i = 0; i < list.size(); ++i) order.push_back({Packed(list[i].key), i});
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size();) {
    size_t end = i;
    Source latest = list[order[i].place].source;
    while (end < order.size() && order[end].key == order[i].key) {
      latest = std::max(latest, list[order[end++].place].source);
    }
    Touch* held = nullptr;
    for (; i < end; ++i) {
      Touch& touch = list[order[i].place];
      if (touch.source != latest) continue;
      if (!held) {
        held = &settled.emplace_back(std::move(touch));
      } else if (!held->carried) {
        held->points.insert(held->points.end(), touch.points.begin(), touch.points.end());
      }
    }
  }
  list.clear();
}

bool ContactTracker::Holds(const Touches& list, const Key& key) {
  const auto at = std::lower_bound(list.begin(), list.end(), key,
                                   [](const Touch& t, const Key& k) { return t.key < k; });
  return at != list.end() && at->key == key;
}

ContactTracker::Scan ContactTracker::Look(btCollisionWorld& world) {
  Scan scan;
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    scan.asleep = scan.asleep && Sleeps(*objects[i]);
    scan.tracking = scan.tracking || Tracks(*objects[i]);
  }
  return scan;
}

std::vector<ContactEvent> ContactTracker::Step(btCollisionWorld& world, const LayerMatrix& layers,
                                               float step) {
  // A step after one that already found everything asleep, with nothing moved, woken or removed
  // since, sees the same touches and raises nothing; so does a world where nothing is followed.
  ++pass_;
  const Scan scan = Look(world);
  const bool idle = scan.asleep && stillBefore_;
  stillBefore_ = scan.asleep;
  if (idle || (!scan.tracking && touching_.empty())) return {};
  next_.clear();
  Carry(seen_);
  ReadManifolds(world, layers, seen_);
  TestPairs(world, layers, step, seen_);
  Settle(seen_, order_, next_);
  std::vector<ContactEvent> events = Diff(next_);
  std::swap(touching_, next_);
  return events;
}

// A touch whose both sides rest stays as it was; its points move over, since the touch as it
// was is needed only by key from here on.
void ContactTracker::Carry(Touches& next) {
  for (Touch& touch : touching_) {
    if (!Rests(*touch.a) || !Rests(*touch.b)) continue;
    next.push_back({touch.key, Source::Kept, touch.a, touch.b, std::move(touch.points),
                    VelocityOf(*touch.b) - VelocityOf(*touch.a), true});
    touch.points.clear();
  }
}

void ContactTracker::ReadManifolds(btCollisionWorld& world, const LayerMatrix& layers,
                                   Touches& next) {
  btDispatcher& dispatcher = *world.getDispatcher();
  auto add = [&](Source source, const btPersistentManifold& m, const btManifoldPoint& cp) {
    Collider* x = ColliderOf(*m.getBody0(), cp.m_index0);
    Collider* y = ColliderOf(*m.getBody1(), cp.m_index1);
    if (!x || !y) return;
    const ContactKind kind = KindOf(*x, *y, layers);
    if (kind != ContactKind::Collision || !Tracked(*x, *y, kind)) return;
    // A touch carried over as it was takes nothing from the solver's points.
    if (source == Source::Kept && Rests(*x) && Rests(*y) &&
        Holds(touching_, KeyOf(*x, *y, false))) {
      return;
    }
    Add(next, source, *x, *y, PointOf(cp), false);
  };
  auto addKept = [&](const btPersistentManifold& m) {
    for (int j = 0; j < m.getNumContacts(); ++j) {
      if (m.getContactPoint(j).getAppliedImpulse() > 0) add(Source::Kept, m, m.getContactPoint(j));
    }
  };
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (!Tracks(*m.getBody0()) && !Tracks(*m.getBody1())) continue;
    if (Resting(*m.getBody0()) && Resting(*m.getBody1())) {
      addKept(m);
      continue;
    }
    if (m.getNumContacts() == 0) continue;
    // The points at the final poses replace what the solver saw during the step; the pair counts
    // as pushed apart only when none of them still touches.
    bool touches = false;
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint moved = AtFinalPoses(m, m.getContactPoint(j));
      if (moved.getDistance() > kTouchSlop) continue;
      add(Source::Refreshed, m, moved);
      touches = true;
    }
    if (!touches) addKept(m);
  }
}

// The pairs come from the broadphase as the step left it, its boxes made at the final poses, so
// every pair that can touch now is among them.
void ContactTracker::TestPairs(btCollisionWorld& world, const LayerMatrix& layers, float step,
                               Touches& next) const {
  struct Collector : btCollisionWorld::ContactResultCallback {
    Collector(const LayerMatrix& layers, Touches& found) : layers(layers), found(found) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* wrapX, int, int,
                             const btCollisionObjectWrapper* wrapY, int, int) override {
      Collider* x = ColliderOf(wrapX);
      Collider* y = ColliderOf(wrapY);
      if (!x || !y) return 0;
      const ContactKind kind = KindOf(*x, *y, layers);
      const float reach = kind == ContactKind::Trigger ? 0.0f : kTouchSlop;
      if (kind != ContactKind::None && Tracked(*x, *y, kind) && cp.getDistance() <= reach) {
        Add(found, Source::Tested, *x, *y, PointOf(cp), kind == ContactKind::Trigger);
      }
      return 0;
    }
    const LayerMatrix& layers;
    Touches& found;
  };
  // With nothing moving, every pair rests and keeps its state.
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  int firstMoving = 0;
  while (firstMoving < objects.size() && Resting(*objects[firstMoving])) ++firstMoving;
  if (firstMoving == objects.size()) return;
  Collector collector(layers, next);
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* x = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* y = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    if (!Tracks(*x) && !Tracks(*y)) continue;
    if (KindOf(*x) == BulletKind::Cloth || KindOf(*y) == BulletKind::Cloth) continue;
    if (Resting(*x) && Resting(*y)) continue;
    const bool solid = x->hasContactResponse() && y->hasContactResponse();
    if (solid && HasPoints(pairs[i])) continue;
    if (FarApart(*x, *y) || (solid && !MayHaveMet(*x, *y, step))) continue;
    world.contactPairTest(x, y, collector);
  }
}

std::vector<ContactEvent> ContactTracker::Diff(const Touches& next) {
  std::vector<ContactEvent> events;
  auto event = [](ContactEvent::Phase phase, const Touch& t) {
    return ContactEvent{
        phase,    t.key.trigger,     t.a, t.b, t.a->link()->registration, t.b->link()->registration,
        t.points, t.relativeVelocity};
  };
  auto exit = [&](const Touch& touch) {
    ContactEvent e = event(ContactEvent::Phase::Exit, touch);
    e.points.clear();
    e.relativeVelocity = VelocityOf(*touch.b) - VelocityOf(*touch.a);
    events.push_back(std::move(e));
  };
  // Asked once per collider and pass: the components do not change before the events go out.
  auto hears = [&](const Collider& c) {
    ColliderLink& link = *c.link();
    if (link.heardInPass != pass_) {
      link.heardInPass = pass_;
      link.hearsStays = HearsStays(c);
    }
    return link.hearsStays;
  };
  // Both lists are sorted by key: one walk pairs them up.
  auto was = touching_.begin();
  for (const Touch& touch : next) {
    for (; was != touching_.end() && was->key < touch.key; ++was) exit(*was);
    const bool known = was != touching_.end() && was->key == touch.key;
    if (known) ++was;
    if (known && !hears(*touch.a) && !hears(*touch.b)) continue;
    if (touch.carried && !OnKinematic(*touch.a) && !OnKinematic(*touch.b)) continue;
    events.push_back(event(known ? ContactEvent::Phase::Stay : ContactEvent::Phase::Enter, touch));
  }
  for (; was != touching_.end(); ++was) exit(*was);
  // Triggers first, then solid contacts; each as enter, stay, exit.
  std::stable_sort(events.begin(), events.end(), [](const ContactEvent& l, const ContactEvent& r) {
    if (l.trigger != r.trigger) return l.trigger;
    return l.phase < r.phase;
  });
  return events;
}

void ContactTracker::Forget(const Collider& collider) {
  stillBefore_ = false;
  std::erase_if(touching_,
                [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
}

}  // namespace sv
