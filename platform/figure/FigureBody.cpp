/*
 * Builds a figure's bones as nested objects, then hangs primitives on them and records both in the
 * figure. Everything inside is measured in heights, and the root's scale alone brings it to full
 * size. The rig has to come first, because each shape and point looks up its bone through the
 * figure. Shapes that belong to a slot are registered for it as they are made, and get their
 * material when the figure is dressed.
 */
#include "platform/figure/FigureBody.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace sv {
namespace {

using B = FigureBone;
using S = FigureSlot;

// Joint places in heights, relative to the parent joint; x is negated for the
// right side.
struct Joint {
  FigureBone bone;
  Vector3 offset;
};

// Holds what the build steps share. Positions and sizes are fractions of the figure's height, so
// none of the steps that place shapes multiply by it.
struct Builder {
  Figure& figure;
  // Scales widths, depths and sideways joint offsets but not bone lengths, so a broad figure and a
  // slim one have their knees at the same height.
  float w;
  bool female;

  Transform& Bone(FigureBone bone) const { return *figure.bone(bone); }

  // A primitive on `bone`, at that local place and size (in heights).
  GameObject& Shape(FigureBone bone, PrimitiveType type, const Vector3& at, const Vector3& size,
                    const Vector3& euler = {}) const {
    GameObject& part =
        *Primitives::Create(type, std::string(FigureBones::Name(bone)) + "_body", &Bone(bone));
    part.transform()->SetLocalPosition(at);
    part.transform()->SetLocalEulerAngles(euler);
    part.transform()->SetLocalScale(size);
    return part;
  }
  // A shape in the material of its slot.
  GameObject& Part(FigureBone bone, PrimitiveType type, S slot, const Vector3& at,
                   const Vector3& size, const Vector3& euler = {}) const {
    GameObject& part = Shape(bone, type, at, size, euler);
    FigureBody::Dress(figure, slot, *part.GetComponent<Renderer>());
    return part;
  }
  // A part an outfit may show or hide, found by its name; shown on a female body.
  void Optional(GameObject& part, const char* name) const {
    // The part was registered with its slot when it was made, so it takes the outfit's material
    // even while hidden.
    part.SetName(name);
    part.SetActive(female);
  }
  // A round-ended segment from the bone's joint down `length`, `radius` thick.
  void Limb(FigureBone bone, S slot, float from, float length, float radius) const {
    // The y scale suits a capsule two units tall and one across at scale one: the rounded ends
    // reach a radius past both ends of the segment. With from 0.1 and length 0.065 the centre lies
    // 0.1325 below the joint.
    Part(bone, PrimitiveType::Capsule, slot, {0, -(from + length / 2), 0},
         {2 * radius, length / 2 + radius, 2 * radius});
  }
  void Ball(FigureBone bone, S slot, float radius, const Vector3& at = {}) const {
    Part(bone, PrimitiveType::Sphere, slot, at, Vector3::one() * (2 * radius));
  }

  // Lists the middle and left joints only and derives the right side from them. The order matters,
  // since Place needs the parent bone bound already. Going down a leg, 0.53 - 0.03 - 0.235 - 0.225
  // leaves the ankle 0.04 heights above the soles.
  void Rig() const {
    const float hips = female ? 1.08f : 1.0f, shoulders = female ? 0.86f : 1.0f;
    const Joint joints[] = {
        {B::Hips, FigureBody::kHipsRest},
        {B::SpineLow, {0, 0.04f, 0}},
        {B::SpineHigh, {0, 0.07f, 0}},
        {B::Chest, {0, 0.07f, 0}},
        {B::Neck, {0, 0.1f, 0}},
        {B::Head, {0, 0.04f, 0}},
        {B::ShoulderL, {-0.035f * w * shoulders, 0.075f, 0}},
        {B::UpperArmL, {-0.085f * w * shoulders, -0.01f, 0}},
        {B::ForearmL, {0, -0.165f, 0}},
        {B::HandL, {0, -0.145f, 0}},
        {B::UpperLegL, {-0.052f * w * hips, -0.03f, 0}},
        {B::LowerLegL, {0, -0.235f, 0}},
        {B::FootL, {0, -0.225f, 0}},
    };
    // The root is made by hand because it hangs on the figure's own object; Place would look for a
    // parent bone, and the root is its own parent.
    GameObject& root =
        *GameObject::Create(std::string(FigureBones::Name(B::Root)), figure.transform());
    FigureBody::Bind(figure, B::Root, *root.transform());
    root.transform()->SetLocalScale(Vector3::one() * figure.shape().height);
    for (const Joint& j : joints) Place(j.bone, j.offset);
    for (const Joint& j : joints) {
      // Bones before the left shoulder lie on the middle line and have no twin.
      if (FigureBones::Index(j.bone) < FigureBones::Index(B::ShoulderL)) continue;
      Place(Mirror(j.bone), {-j.offset.x, j.offset.y, j.offset.z});
    }
  }
  // Takes left-side bones only. An arm has four bones and a leg three, so the twin lies that far
  // on in the enum: ShoulderL 7 gives ShoulderR 11, UpperLegL 15 gives UpperLegR 18. Reordering
  // FigureBone breaks this.
  static FigureBone Mirror(FigureBone bone) {
    const int i = FigureBones::Index(bone);
    const int firstLeg = FigureBones::Index(B::UpperLegL);
    return FigureBones::At(i < firstLeg ? i + 4 : i + 3);
  }
  void Place(FigureBone bone, const Vector3& offset) const {
    GameObject& object =
        *GameObject::Create(std::string(FigureBones::Name(bone)), &Bone(FigureBones::Parent(bone)));
    object.transform()->SetLocalPosition(offset);
    FigureBody::Bind(figure, bone, *object.transform());
  }

  // The spine shapes are 0.14 tall on joints 0.07 apart, so neighbours overlap and the trunk stays
  // closed when it bends. The skirt sits in the trousers slot and changes colour with it.
  void Torso() const {
    const float hips = female ? 1.1f : 1.0f, chest = female ? 0.88f : 1.0f;
    Part(B::Hips, PrimitiveType::Sphere, S::Trousers, {0, -0.01f, 0},
         {0.19f * w * hips, 0.12f, 0.12f * w});
    Part(B::SpineLow, PrimitiveType::Sphere, S::Shirt, {0, 0.045f, 0},
         {0.175f * w, 0.14f, 0.11f * w});
    Part(B::SpineHigh, PrimitiveType::Sphere, S::Shirt, {0, 0.05f, 0},
         {0.2f * w * chest, 0.14f, 0.12f * w});
    Part(B::Chest, PrimitiveType::Sphere, S::Shirt, {0, 0.04f, 0},
         {0.235f * w * chest, 0.13f, 0.125f * w});
    Optional(Part(B::Hips, PrimitiveType::Cylinder, S::Trousers, {0, -0.06f, 0},
                  {0.24f * w, 0.06f, 0.16f * w}),
             Figure::kSkirt);
    Part(B::Neck, PrimitiveType::Capsule, S::Skin, {0, 0.02f, 0}, {0.056f, 0.04f, 0.056f});
  }

  void Head() const {
    Part(B::Head, PrimitiveType::Sphere, S::Skin, {0, 0.065f, 0.005f}, {0.115f, 0.135f, 0.125f});
    Part(B::Head, PrimitiveType::Sphere, S::Skin, {0, 0.055f, 0.065f}, {0.022f, 0.03f, 0.03f});
    // The ears sit at 0.057, almost exactly half the head's width of 0.115, so about half of each
    // shows.
    for (float side : {-1.0f, 1.0f}) {
      Part(B::Head, PrimitiveType::Sphere, S::Skin, {side * 0.057f, 0.06f, 0.002f},
           {0.018f, 0.032f, 0.024f});
      // Made with Shape rather than Part, so no slot holds the eyes and dressing leaves their
      // colour alone.
      GameObject& eye = Shape(B::Head, PrimitiveType::Sphere, {side * 0.024f, 0.078f, 0.058f},
                              {0.02f, 0.02f, 0.012f});
      eye.GetComponent<Renderer>()->material()->color = {0.08f, 0.07f, 0.07f};
    }
    Part(B::Head, PrimitiveType::Sphere, S::Hair, {0, 0.092f, -0.01f}, {0.122f, 0.11f, 0.13f})
        .SetName(Figure::kHair);
    Optional(
        Part(B::Head, PrimitiveType::Capsule, S::Hair, {0, 0.035f, -0.055f}, {0.1f, 0.06f, 0.05f}),
        Figure::kLongHair);
  }

  // The sleeve runs to 0.12 and the bare arm from 0.1 to the elbow at 0.165; the overlap and the
  // sleeve's larger radius hide the seam. The sign of side moves the small capsule on the hand
  // toward the body: +0.008 on the left, -0.008 on the right.
  void Arm(B upperArm, B forearm, B hand, float side) const {
    Ball(upperArm, S::Shirt, 0.043f * w, {0, -0.005f, 0});
    Limb(upperArm, S::Shirt, 0, 0.12f, 0.037f * w);
    Limb(upperArm, S::Skin, 0.1f, 0.065f, 0.031f * w);
    Ball(forearm, S::Skin, 0.031f * w);
    Limb(forearm, S::Skin, 0, 0.145f, 0.028f * w);
    Part(hand, PrimitiveType::Sphere, S::Skin, {0, -0.04f, 0.004f}, {0.038f, 0.085f, 0.058f});
    Part(hand, PrimitiveType::Capsule, S::Skin, {side * -0.008f, -0.03f, 0.03f},
         {0.018f, 0.022f, 0.018f}, {-30, 0, 0});
  }

  // Trouser cloth ends 0.09 below the knee and the sock starts at 0.08, so no gap opens between
  // them. The sock ends at 0.225, where the ankle joint is.
  void Leg(B upperLeg, B lowerLeg, B foot) const {
    Ball(upperLeg, S::Trousers, 0.06f * w);
    Limb(upperLeg, S::Trousers, 0, 0.235f, 0.058f * w);
    Ball(lowerLeg, S::Trousers, 0.05f * w);
    Limb(lowerLeg, S::Trousers, 0, 0.09f, 0.048f * w);
    Limb(lowerLeg, S::Socks, 0.08f, 0.145f, 0.04f * w);
    Ball(foot, S::Socks, 0.035f * w);
    Part(foot, PrimitiveType::Sphere, S::Shoes, {0, -0.03f, 0.035f}, {0.065f * w, 0.05f, 0.15f});
  }

  void Points() const {
    auto point = [&](FigurePoint p, B bone, const std::string& name, const Vector3& at) {
      // AddPoint divides by the height, so the offset is multiplied by it first and ends up in
      // heights again.
      FigureBody::Bind(figure, p, figure.AddPoint(bone, name, at * figure.shape().height));
    };
    point(FigurePoint::Hat, B::Head, "HatPoint", {0, 0.125f, 0.005f});
    point(FigurePoint::GripL, B::HandL, "GripPoint_L", {0, -0.045f, 0.01f});
    point(FigurePoint::GripR, B::HandR, "GripPoint_R", {0, -0.045f, 0.01f});
    // The chest shape is 0.0625 * w deep on each side, so the back and chest points lie just
    // outside the shirt.
    point(FigurePoint::Back, B::Chest, "BackPoint", {0, 0.02f, -0.066f * w});
    point(FigurePoint::Chest, B::Chest, "ChestPoint", {0, 0.02f, 0.066f * w});
  }
};

}  // namespace

void FigureBody::Bind(Figure& figure, FigureBone bone, Transform& transform) {
  figure.bones_[FigureBones::Index(bone)] = &transform;
}

void FigureBody::Bind(Figure& figure, FigurePoint point, Transform& transform) {
  figure.points_[static_cast<int>(point)] = &transform;
}

void FigureBody::Dress(Figure& figure, FigureSlot slot, Renderer& part) {
  figure.AddPart(slot, part);
}

void FigureBody::Build(Figure& figure) {
  const FigureShape& shape = figure.shape();
  // The rig is built one unit tall and its root scaled to the height, so that clips (which key
  // the hips' place in heights) fit every figure.
  const Builder builder{figure, shape.build, shape.female};
  // Must stay first: the steps after it dereference the bones it binds.
  builder.Rig();
  builder.Torso();
  builder.Head();
  builder.Arm(B::UpperArmL, B::ForearmL, B::HandL, -1);
  builder.Arm(B::UpperArmR, B::ForearmR, B::HandR, 1);
  builder.Leg(B::UpperLegL, B::LowerLegL, B::FootL);
  builder.Leg(B::UpperLegR, B::LowerLegR, B::FootR);
  builder.Points();
}

}  // namespace sv
