/*
 * Hands a figure over to jointed rigid bodies and back. While on, physics moves the bodies and
 * each LateUpdate copies them onto the bones; switching off records the fallen pose, removes the
 * bodies, restarts the clips and then mixes the recorded pose into theirs until the blend time
 * runs out. The bodies are objects of their own, tied to the figure only through the parts list.
 */
#include "platform/figure/Ragdoll.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace sv {
namespace {

using B = FigureBone;

// One body: the bone it carries, the body it hangs from, how far it reaches along the bone
// (negative: down the limb) and how thick it is, in heights, its share of the mass, and how
// its joint turns.
struct PartSpec {
  FigureBone bone;
  FigureBone parent;
  float reach;
  float radius;
  float share;
  JointKind joint;
  float low, high;  // hinge limits, or swing and twist for a cone
};

// A parent must come before its children: MakeParts looks up the parent's body among those already
// made, and Follow turns bones in this order. The hips name themselves as parent, which marks the
// root that gets no joint. Elbows and knees have opposite ranges because they fold in opposite
// directions.
constexpr PartSpec kParts[] = {
    {B::Hips, B::Hips, 0.12f, 0.085f, 0.15f, JointKind::Cone, 0, 0},
    {B::SpineHigh, B::Hips, 0.2f, 0.095f, 0.25f, JointKind::Cone, 25, 20},
    {B::Neck, B::SpineHigh, 0.17f, 0.06f, 0.08f, JointKind::Cone, 35, 40},
    {B::UpperArmL, B::SpineHigh, -0.165f, 0.035f, 0.035f, JointKind::Cone, 80, 45},
    {B::ForearmL, B::UpperArmL, -0.22f, 0.03f, 0.025f, JointKind::Hinge, -140, 0},
    {B::UpperArmR, B::SpineHigh, -0.165f, 0.035f, 0.035f, JointKind::Cone, 80, 45},
    {B::ForearmR, B::UpperArmR, -0.22f, 0.03f, 0.025f, JointKind::Hinge, -140, 0},
    {B::UpperLegL, B::Hips, -0.235f, 0.055f, 0.1f, JointKind::Cone, 60, 25},
    {B::LowerLegL, B::UpperLegL, -0.27f, 0.045f, 0.06f, JointKind::Hinge, 0, 140},
    {B::UpperLegR, B::Hips, -0.235f, 0.055f, 0.1f, JointKind::Cone, 60, 25},
    {B::LowerLegR, B::UpperLegR, -0.27f, 0.045f, 0.06f, JointKind::Hinge, 0, 140},
};

}  // namespace

// Needs a Figure on the same object; On and LateUpdate check for one before they get here.
Figure& Ragdoll::figure() const { return *GetComponent<Figure>(); }

Rigidbody* Ragdoll::body(FigureBone bone) const {
  for (const Part& p : parts_) {
    if (p.bone == bone) return p.body.get();
  }
  return nullptr;
}

void Ragdoll::On(const Vector3& velocity) {
  if (on_ || !GetComponent<Figure>()) return;
  on_ = true;
  blendSeconds_ = 0;
  for (AnimationPlayer* player : gameObject()->GetComponents<AnimationPlayer>()) {
    // Players that were already disabled are not recorded, so Off does not start them.
    if (!player->enabled()) continue;
    player->SetEnabled(false);
    stopped_.push_back(player);
  }
  // The rule covers the whole layer, so other objects placed on it stop colliding with each other
  // too.
  Physics::IgnoreLayerCollision(layer, layer, true);
  MakeParts(velocity);
}

void Ragdoll::MakeParts(const Vector3& velocity) {
  const float height = figure().shape().height;
  for (const PartSpec& spec : kParts) {
    const Transform* bone = figure().bone(spec.bone);
    if (!bone) continue;
    GameObject& object =
        *GameObject::Create(gameObject()->name() + " " + std::string(FigureBones::Name(spec.bone)));
    object.SetLayer(layer);
    // The body takes the bone's own origin and rotation, which lets Follow copy them back without
    // an offset.
    object.transform()->SetPositionAndRotation(bone->position(), bone->rotation());
    auto& capsule = *object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(spec.radius * height);
    // The height includes both round ends, each a radius past the reach. For an upper leg of a 1.8
    // figure that is 0.423 + 2 * 0.099 = 0.621, centred 0.2115 down the limb.
    capsule.SetHeight(std::abs(spec.reach) * height + 2 * spec.radius * height);
    capsule.SetCenter({0, spec.reach * height / 2, 0});
    auto& rigidbody = *object.AddComponent<Rigidbody>();
    rigidbody.SetMass(mass * spec.share);
    rigidbody.SetVelocity(velocity);
    if (spec.parent != spec.bone) {
      auto& joint = *object.AddComponent<Joint>();
      joint.kind = spec.joint;
      joint.connectedBody = body(spec.parent);
      // Hinges turn about the bone's x axis; a cone points along the limb, up for the spine and
      // neck and down for arms and legs.
      joint.axis = spec.joint == JointKind::Hinge ? Vector3::right()
                                                  : Vector3(0, spec.reach > 0 ? 1.0f : -1.0f, 0);
      // The same two numbers fill both pairs of limits, since their meaning depends on the kind of
      // joint.
      joint.lowAngle = spec.low;
      joint.highAngle = spec.high;
      joint.swingLimit = spec.low;
      joint.twistLimit = spec.high;
    }
    parts_.push_back({spec.bone, &rigidbody});
  }
}

void Ragdoll::Off(float blendSeconds) {
  if (!on_) return;
  on_ = false;
  Figure& f = figure();
  // The pose must be recorded before the players run again and overwrite it.
  for (int i = 0; i < kFigureBoneCount; ++i) {
    if (const Transform* bone = f.bone(FigureBones::At(i))) fallenTurns_[i] = bone->localRotation();
  }
  if (const Transform* hips = f.bone(B::Hips)) fallenHips_ = hips->localPosition();
  blendSeconds_ = blendSeconds;
  blended_ = 0;
  DropParts();
  for (const Ref<AnimationPlayer>& player : stopped_) {
    // A player may have been destroyed while the ragdoll was on.
    if (player) player->SetEnabled(true);
  }
  stopped_.clear();
}

void Ragdoll::DropParts() {
  for (const Part& p : parts_) {
    if (p.body) Object::Destroy(p.body->gameObject());
  }
  parts_.clear();
}

void Ragdoll::Follow() {
  Figure& f = figure();
  for (const Part& p : parts_) {
    Transform* bone = f.bone(p.bone);
    if (!p.body || !bone) continue;
    const Transform& carrier = *p.body->transform();
    // Only the hips take a position. The other bones just turn, so bodies that drift apart at a
    // joint do not stretch the figure. Parents are turned first, as a later turn would carry their
    // children along.
    if (p.bone == B::Hips) bone->SetPosition(carrier.position());
    bone->SetRotation(carrier.rotation());
  }
}

// Expects the clips to have posed the bones already this frame, as it mixes from the recorded pose
// toward what it finds. With a blend of 0.5 s, 0.1 s in gives t = 0.2: a fifth clip, the rest
// fallen pose.
void Ragdoll::Blend() {
  blended_ += Time::deltaTime();
  const float t = blendSeconds_ > 0 ? blended_ / blendSeconds_ : 1;
  if (t >= 1) {
    blendSeconds_ = 0;
    return;
  }
  Figure& f = figure();
  for (int i = 0; i < kFigureBoneCount; ++i) {
    if (Transform* bone = f.bone(FigureBones::At(i))) {
      bone->SetLocalRotation(Quaternion::Slerp(fallenTurns_[i], bone->localRotation(), t));
    }
  }
  if (Transform* hips = f.bone(B::Hips)) {
    hips->SetLocalPosition(Vector3::Lerp(fallenHips_, hips->localPosition(), t));
  }
}

void Ragdoll::LateUpdate() {
  if (!GetComponent<Figure>()) return;
  if (on_) Follow();
  else if (blendSeconds_ > 0) Blend();
}

// The bodies are not children of the figure and would outlive it otherwise.
void Ragdoll::OnDestroy() { DropParts(); }

}  // namespace sv
