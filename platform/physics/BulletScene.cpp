#include "platform/physics/BulletScene.h"

#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/PairRules.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// Below this approach speed a contact does not bounce (as slow touches should not jitter).
constexpr float kBounceThreshold = 2.0f;
// Resting contacts grip with static friction; faster than this along the surface they slide.
constexpr float kSlidingSpeed = 0.01f;
// How long a body must stay below its sleep threshold before it sleeps.
constexpr float kSleepDelay = 0.4f;
// Cloth meets spheres through a sampled distance field; its cells must be fine for a ball.
constexpr float kClothFieldCell = 0.02f;

Vector3 PointVelocity(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody* body = btRigidBody::upcast(object);
  if (!body) return {};
  return FromBt(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()));
}

float TangentialSpeed(const btManifoldPoint& cp, const btCollisionObject* a,
                      const btCollisionObject* b) {
  const Vector3 relative = PointVelocity(a, cp.getPositionWorldOnA()) -
                           PointVelocity(b, cp.getPositionWorldOnB());
  const Vector3 normal = FromBt(cp.m_normalWorldOnB);
  return (relative - normal * Vector3::Dot(relative, normal)).magnitude();
}

bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* wrapA, int, int,
                  const btCollisionObjectWrapper* wrapB, int, int) {
  const Collider* a = ColliderOf(wrapA);
  const Collider* b = ColliderOf(wrapB);
  if (!a || !b) return false;
  const PhysicMaterial& ma = a->material();
  const PhysicMaterial& mb = b->material();
  const bool sliding =
      TangentialSpeed(cp, wrapA->getCollisionObject(), wrapB->getCollisionObject()) > kSlidingSpeed;
  cp.m_combinedFriction =
      PhysicMaterial::Combine(sliding ? ma.dynamicFriction : ma.staticFriction, ma.frictionCombine,
                              sliding ? mb.dynamicFriction : mb.staticFriction, mb.frictionCombine);
  cp.m_combinedRestitution =
      PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

struct PairFilter : btOverlapFilterCallback {
  explicit PairFilter(const LayerMatrix& layers) : layers(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return ObjectsMeet(*static_cast<const btCollisionObject*>(a->m_clientObject),
                       *static_cast<const btCollisionObject*>(b->m_clientObject), layers);
  }
  const LayerMatrix& layers;
};

// Collides only pairs that still meet by the rules and that push each other: triggers never
// push, so no contact manifold is made for them.
struct RuledDispatcher : btCollisionDispatcher {
  RuledDispatcher(btCollisionConfiguration* config, const LayerMatrix& layers)
      : btCollisionDispatcher(config), layers(layers) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return a->hasContactResponse() && b->hasContactResponse() &&
           btCollisionDispatcher::needsCollision(a, b) && ObjectsMeet(*a, *b, layers);
  }
  const LayerMatrix& layers;
};

// Recomputes at the start of a step only the boxes of awake objects not made since their last
// move (cloth sets its own bounds as its nodes move). Sleeping objects keep their boxes: the
// engine refreshes the box of whatever it moves by hand.
struct SteppedWorld : btSoftRigidDynamicsWorld {
  using btSoftRigidDynamicsWorld::btSoftRigidDynamicsWorld;
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject& object = *m_collisionObjects[i];
      const bool fresh = KindOf(object) != BulletKind::Cloth && TakeFreshBox(object);
      if (object.isActive() && !fresh) updateSingleAabb(&object);
    }
  }
};

// A manifold whose objects touch at one of its points, as the contact pass counts a touch.
bool Touching(const btPersistentManifold& m) {
  for (int j = 0; j < m.getNumContacts(); ++j) {
    if (m.getContactPoint(j).getDistance() <= kTouchSlop) return true;
  }
  return false;
}

// Still since the step began: asleep, and for a separate collider also not moved.
bool Still(const btCollisionObject& object) {
  if (auto* collider = OwnerAs<Collider>(object, BulletKind::Collider)) {
    return collider->link()->still();
  }
  return !object.isActive();
}

}  // namespace

struct BulletScene::Parts {
  explicit Parts(const LayerMatrix& layers)
      : dispatcher(&config, layers),
        filter(layers),
        world(&dispatcher, &broadphase, &solver, &config) {}
  btSoftBodyRigidBodyCollisionConfiguration config;
  RuledDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  PairFilter filter;
  btSequentialImpulseConstraintSolver solver;
  SteppedWorld world;
};

BulletScene::BulletScene(const LayerMatrix& layers)
    : parts_(std::make_unique<Parts>(layers)), world_(&parts_->world) {
  gDeactivationTime = kSleepDelay;
  gContactAddedCallback = MixMaterials;
  parts_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&parts_->filter);
  world_->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  world_->getWorldInfo().m_sparsesdf.setDefaultVoxelsz(kClothFieldCell);
  world_->getWorldInfo().m_sparsesdf.Reset();
}

BulletScene::~BulletScene() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  while (objects.size() > 0) Remove(*objects[objects.size() - 1]);
  gContactAddedCallback = nullptr;
}

void BulletScene::SetGravity(const Vector3& gravity) {
  world_->setGravity(ToBt(gravity));
  world_->getWorldInfo().m_gravity = ToBt(gravity);
}

// A static collider sleeps as Bullet's own static bodies do, so resting bodies are not tested
// against it; whoever moves it wakes what it reaches.
void BulletScene::AddCollider(btCollisionObject& object, bool trigger) {
  const int group = trigger ? kTriggerGroup : kSolidGroup;
  world_->addCollisionObject(&object, group, btBroadphaseProxy::AllFilter);
  object.setActivationState(ISLAND_SLEEPING);
}

void BulletScene::WakeAround(btCollisionObject& object) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!other->isStaticOrKinematicObject()) other->activate(true);
      return true;
    }
  } waker;
  world_->updateSingleAabb(&object);
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  world_->getBroadphase()->aabbTest(min, max, waker);
}

// Reads the object's own pairs in the broadphase rather than every manifold of the dispatcher:
// a pair's objects are both still in the world, while a manifold can outlive an object removed
// during the same tear-down.
void BulletScene::WakeTouching(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
  static thread_local btManifoldArray manifolds;
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& pair = pairs[i];
    if (!pair.m_algorithm || (pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy)) continue;
    const btBroadphaseProxy* far = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy0;
    Rigidbody* body =
        OwnerAs<Rigidbody>(*static_cast<btCollisionObject*>(far->m_clientObject), BulletKind::Body);
    if (!body) continue;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int k = 0; k < manifolds.size(); ++k) {
      if (Touching(*manifolds[k])) body->link()->body->activate(true);
    }
  }
}

void BulletScene::AddBody(btRigidBody& body) {
  world_->addRigidBody(&body, kSolidGroup, btBroadphaseProxy::AllFilter);
}

void BulletScene::AddCloth(btSoftBody& cloth) {
  world_->addSoftBody(&cloth, kClothGroup, btBroadphaseProxy::AllFilter);
}

void BulletScene::Remove(btCollisionObject& object) { world_->removeCollisionObject(&object); }

void BulletScene::Step(float step) {
  world_->stepSimulation(step, 1, step);
  // The cloth's distance field is only walked while there is cloth.
  if (world_->getSoftBodyArray().size() > 0) world_->getWorldInfo().m_sparsesdf.GarbageCollect();
}

void BulletScene::SettleBoxes() {
  bool moved = false;
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (Still(*objects[i])) continue;
    world_->updateSingleAabb(objects[i]);
    MarkBoxFresh(*objects[i]);
    moved = true;
  }
  if (moved) world_->computeOverlappingPairs();
}

void BulletScene::ForgetShapes() { world_->getWorldInfo().m_sparsesdf.Reset(); }

}  // namespace sv
