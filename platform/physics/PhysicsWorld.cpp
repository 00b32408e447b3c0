/*
 * Keeps registered colliders, bodies and cloth in step with a Bullet scene that is made on demand
 * and dropped when the last of them goes. Registering gives an object its link, which holds the
 * Bullet side; Place then either joins a collider to a body's compound shape or gives it an object
 * of its own. FixedStep pushes transforms in, steps Bullet, pulls poses back and raises contact
 * events last. Queries run the same Sync first. Placing or rebuilding clears quietAfter_, so that
 * the next step does its full work.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/ClothLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/ColliderListeners.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/Rigidbody.h"

namespace sv {

const SystemCatalogue::Registration<PhysicsWorld> kRegistrationPhysicsWorld;

// Defaulted here, where BulletScene is a complete type, as its unique_ptr requires.
PhysicsWorld::PhysicsWorld() = default;

// Each Remove takes its entry off the list, which ends the loops. Bodies go last, so none has
// colliders left to place again.
PhysicsWorld::~PhysicsWorld() {
  while (!cloths_.empty()) Remove(*cloths_.back());
  while (!colliders_.empty()) Remove(*colliders_.back());
  while (!bodies_.empty()) Remove(*bodies_.back());
}

PhysicsWorld& PhysicsWorld::Get() { return Application::Current()->System<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Application* app = Application::Current();
  return app ? app->FindSystem<PhysicsWorld>() : nullptr;
}

BulletScene& PhysicsWorld::Scene() {
  if (!scene_) {
    scene_ = std::make_unique<BulletScene>(layers_);
    scene_->SetGravity(gravity_);
  }
  return *scene_;
}

// A world emptied (as between two scenes) starts over from a fresh Bullet world, so a scene
// loaded again runs exactly as it did the first time.
void PhysicsWorld::DropSceneIfEmpty() {
  if (!colliders_.empty() || !bodies_.empty() || !cloths_.empty()) return;
  scene_.reset();
  contacts_.Clear();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  if (scene_) scene_->SetGravity(gravity);
}

void PhysicsWorld::RestoreSettings() {
  SetGravity(kDefaultGravity);
  queriesHitTriggers_ = true;
  layers_ = LayerMatrix{};
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  layers_.Ignore(layerA, layerB, ignore);
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.link_) return;
  // Numbers start at 1 and are not reused after a removal, so a collider added again counts as the
  // newest.
  collider.link_ = std::make_unique<ColliderLink>(collider, ++registrations_);
  colliders_.push_back(&collider);
  Place(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.link_) return;
  quietAfter_ = false;
  // What rested on it falls once it is gone.
  Scene().WakeTouching(ObjectOf(collider));
  // Waking comes before this, because Detach destroys the object or rebuilds the body that
  // ObjectOf returned.
  Detach(collider);
  contacts_.Forget(collider);
  std::erase(colliders_, &collider);
  collider.link_.reset();
  DropSceneIfEmpty();
}

void PhysicsWorld::Place(Collider& collider) {
  quietAfter_ = false;
  // The old shape, object and membership go first, while link.body still names the body that held
  // them.
  Detach(collider);
  ColliderLink& link = *collider.link_;
  link.BuildShape();
  link.body = BodyFor(collider);
  link.heard = HearsContacts(collider);
  // Triggers and concave meshes keep an object of their own even under a body; link.body is set
  // for them all the same.
  if (link.body && collider.joinsBody() && !collider.isTrigger()) {
    link.chain = link.ChainToBody();
    link.body->link_->members.push_back(&collider);
    Rebuild(*link.body);
    return;
  }
  link.MakeObject();
  Scene().AddCollider(*link.object, collider.isTrigger());
}

void PhysicsWorld::Detach(Collider& collider) {
  ColliderLink& link = *collider.link_;
  Rigidbody* body = link.body;
  link.body = nullptr;
  // The object is tested before the body, since a separate collider under a body has both but is
  // no member of its compound.
  if (link.object) {
    Scene().Remove(*link.object);
    link.object.reset();
  } else if (body) {
    std::erase(body->link_->members, &collider);
    Rebuild(*body);
  }
  // The shape goes only after the object or the body's compound has let go of it.
  link.shape.reset();
  if (!cloths_.empty()) Scene().ForgetShapes();
}

btCollisionObject& PhysicsWorld::ObjectOf(const Collider& collider) {
  const ColliderLink& link = *collider.link_;
  return link.standalone() ? *link.object : *link.body->link_->body;
}

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
  // The search starts at the collider's own transform, so the nearest registered body wins; an
  // unregistered one is passed over.
  for (Transform* t = collider.transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
    if (body && body->link_) return body;
  }
  return nullptr;
}

void PhysicsWorld::Rescale(Collider& collider) {
  ColliderLink& link = *collider.link_;
  const Vector3 scale = collider.transform()->lossyScale();
  if (!collider.ResizeShape(*link.shape, scale)) return Place(collider);
  link.scale = scale;
  if (link.standalone()) {
    scene_->world().updateSingleAabb(link.object.get());
  } else if (!link.body->link_->Refit()) {
    Rebuild(*link.body);
  }
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.link_) return;
  body.link_ = std::make_unique<BodyLink>(body);
  bodies_.push_back(&body);
  Rebuild(body);
  // BodyFor may now find this body nearer than the one a collider below it had, so those are
  // placed again.
  for (Collider* c : colliders_) {
    if (c->transform()->IsChildOf(*body.transform())) Place(*c);
  }
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (!body.link_) return;
  quietAfter_ = false;
  // Joints go while the Bullet body they refer to still exists.
  joints_.Drop(body);
  Scene().Remove(*body.link_->body);
  std::erase(bodies_, &body);
  std::vector<Collider*> riders;
  for (Collider* c : colliders_) {
    if (c->link_->body != &body) continue;
    // With the body cleared, the Place below does not try to detach from a link_ that is gone by
    // then; BodyFor skips this body for the same reason and may find one further up.
    c->link_->body = nullptr;
    riders.push_back(c);
  }
  body.link_.reset();
  body.velocity_ = body.angularVelocity_ = Vector3();
  for (Collider* c : riders) Place(*c);
  DropSceneIfEmpty();
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
  quietAfter_ = false;
  BodyLink& link = *body.link_;
  BulletScene& scene = Scene();
  // Bullet gives a body outside any world the index -1, as on the first build from Add.
  if (link.body->getWorldArrayIndex() >= 0) scene.Remove(*link.body);
  link.Build();
  link.heard = std::any_of(link.members.begin(), link.members.end(),
                           [](const Collider* c) { return c->link_->heard; });
  scene.AddBody(*link.body);
}

// A listener added since the last pass may make a collider heard: its touches are followed from
// this pass on, tested afresh even where they rest.
void PhysicsWorld::FollowListeners() {
  const int added = World::Get().contactListenersAdded();
  if (added == listenersSeen_) return;
  listenersSeen_ = added;
  // Bodies start silent and are set again by any member that hears.
  for (Rigidbody* b : bodies_) b->link_->heard = false;
  for (Collider* c : colliders_) {
    ColliderLink& link = *c->link_;
    const bool heard = HearsContacts(*c);
    BodyLink* body = link.standalone() ? nullptr : link.body->link_.get();
    if (heard && !link.heard) (body ? body->moved : link.moved) = true;
    link.heard = heard;
    if (body && heard) body->heard = true;
  }
}

void PhysicsWorld::Add(Cloth& cloth) {
  if (cloth.link_) return;
  quietAfter_ = false;
  cloth.link_ = std::make_unique<ClothLink>(cloth, Scene().world().getWorldInfo());
  cloths_.push_back(&cloth);
  Scene().AddCloth(*cloth.link_->body);
}

void PhysicsWorld::Remove(Cloth& cloth) {
  if (!cloth.link_) return;
  Scene().Remove(*cloth.link_->body);
  std::erase(cloths_, &cloth);
  cloth.link_.reset();
  DropSceneIfEmpty();
}

// The broadphase asks the rules only when a pair first forms; joining again asks anew.
void PhysicsWorld::Rejoin(Cloth& cloth) {
  if (!cloth.link_) return;
  Scene().Remove(*cloth.link_->body);
  Scene().AddCloth(*cloth.link_->body);
}

void PhysicsWorld::Sync(bool forStep) {
  btSoftRigidDynamicsWorld& world = scene_->world();
  // Colliders go first, since placing one can rebuild a body. Place changes links and members but
  // not colliders_, so the loop can go on.
  for (Collider* c : colliders_) {
    if (c->link_->NeedsPlacing()) Place(*c);
    else if (c->link_->Rescaled()) Rescale(*c);
  }
  // Bullet recomputes only awake boxes: whatever is moved here while asleep gets its box now.
  for (Rigidbody* b : bodies_) {
    btRigidBody& body = *b->link_->body;
    const bool moved = b->link_->Push(forStep);
    if (!forStep || (moved && !body.isActive())) world.updateSingleAabb(&body);
  }
  for (Collider* c : colliders_) {
    if (!c->link_->SyncPose()) continue;
    btCollisionObject& object = *c->link_->object;
    if (c->isTrigger()) {
      world.updateSingleAabb(&object);
    } else {
      scene_->WakeTouching(object);
      scene_->WakeAround(object);
    }
  }
}

void PhysicsWorld::PullAfterStep() {
  for (Rigidbody* b : bodies_) {
    if (!b->link_->body->isActive() && !b->link_->moving()) continue;
    b->link_->Pull();
    b->link_->ClampSpin();
  }
  // Separate triggers and meshes ride on their bodies' new poses (their boxes follow in the
  // box pass).
  for (Collider* c : colliders_) c->link_->SyncPose();
}

void PhysicsWorld::FixedStep(float step) {
  if (!scene_) return;
  // Bullet still steps, but nothing is pushed, pulled or tested for contacts.
  if (Quiet()) return scene_->Step(step);
  Sync(true);
  joints_.Connect(scene_->world());
  for (Rigidbody* b : bodies_) b->link_->ApplyForces(step);
  for (Cloth* c : cloths_) c->link_->PinAnchors();
  scene_->Step(step);
  PullAfterStep();
  scene_->SettleBoxes();
  FollowListeners();
  // Contacts are read after the poses and boxes have settled; the moved flags are cleared only
  // afterwards, as FollowListeners raises them for this pass.
  const std::vector<ContactEvent> events = contacts_.Step(scene_->world(), layers_, step);
  for (Collider* c : colliders_) c->link_->moved = false;
  for (Rigidbody* b : bodies_) b->link_->moved = false;
  quietAfter_ = contacts_.asleep() && cloths_.empty();
  transformsSeen_ = Transform::changes();
  // Events come last, from a local list: what a handler moves, adds or removes then changes the
  // count or clears quietAfter_ after both were recorded, and the next step sees it.
  RaiseContactEvents(events);
}

// After a step that found everything asleep, with no transform changed, nothing added, removed
// or rebuilt and no body woken, pushed or moved since, the engine's part of a step has nothing
// to do: it would hand over no pose, apply no force, read none back and find the same touches.
bool PhysicsWorld::Quiet() const {
  if (!quietAfter_ || Transform::changes() != transformsSeen_) return false;
  if (World::Get().contactListenersAdded() != listenersSeen_) return false;
  return std::all_of(bodies_.begin(), bodies_.end(), [](const Rigidbody* b) { return b->link_->idle(); });
}

void PhysicsWorld::PointerEvents() {
  if (scene_) pointer_.Update();
}

std::vector<RaycastHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance,
                                              QueryFilter filter, bool all) {
  // Without a scene nothing is registered, so there is nothing to hit.
  if (!scene_) return {};
  Sync(false);
  return sv::CastRay(scene_->world(), ray, maxDistance, filter, all);
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const Pose& pose,
                                             QueryFilter filter) {
  if (!scene_) return {};
  Sync(false);
  return OverlapShape(scene_->world(), shape, pose, filter);
}

}  // namespace sv
