/*
 * Puts a body of primitives on an object, dresses it, and each late frame bends its arms and legs
 * toward their goals. Build leaves every slot filled, which the later shading relies on. Goals
 * live on the object's Animator when it has one and in goals_ otherwise, and both reads and writes
 * make that same choice. LateUpdate shades the skin first, then hands each limb that has a goal to
 * that limb's own solver.
 */
#include "platform/figure/Figure.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/FigureBody.h"
#include "platform/figure/Ragdoll.h"

namespace sv {
namespace {

// The deepest skin tone the shade reaches.
const Color kDarkSkin{0.34f, 0.22f, 0.15f};

}  // namespace

Figure& Figure::Create(const std::string& name, const FigureShape& shape, Transform* parent) {
  return Build(*GameObject::Create(name, parent), shape);
}

Figure& Figure::Build(GameObject& object, const FigureShape& shape) {
  Figure& figure = *object.AddComponent<Figure>();
  // The body is built from the shape, so the shape is set first. Dressing comes last because it
  // needs the parts registered, and the plain kit fills every slot, so ShadeSkin has a skin
  // material to work on.
  figure.shape_ = shape;
  FigureBody::Build(figure);
  figure.Dress(FigureKit::Plain());
  return figure;
}

Transform& Figure::AddPoint(FigureBone bone, const std::string& name, const Vector3& position,
                            const Vector3& euler) {
  GameObject& point = *GameObject::Create(name, this->bone(bone));
  // The rig's root is scaled by the height, so dividing turns world units into rig units: 0.18 on
  // a figure 1.8 tall becomes 0.1.
  point.transform()->SetLocalPosition(position / shape_.height);
  point.transform()->SetLocalEulerAngles(euler);
  return *point.transform();
}

void Figure::Attach(GameObject& part, Transform& at, const Vector3& position,
                    const Vector3& euler) const {
  part.transform()->SetParent(&at, false);
  part.transform()->SetLocalPosition(position / shape_.height);
  part.transform()->SetLocalEulerAngles(euler);
  // Cancels the scale of the rig's root: 1/1.8 under a root scaled by 1.8 comes out as 1.
  part.transform()->SetLocalScale(Vector3::one() / shape_.height);
}

void Figure::AddPart(FigureSlot slot, Renderer& renderer) {
  parts_[Slot(slot)].push_back(&renderer);
  // Slots are still empty while the body is being built, so those parts get their first material
  // from Dress.
  if (slots_[Slot(slot)]) renderer.SetSharedMaterial(slots_[Slot(slot)]);
}

void Figure::SetSlot(FigureSlot slot, MaterialPtr material) {
  if (!material) return;
  if (slot == FigureSlot::Skin) {
    material = std::make_shared<Material>(*material);
    skinTone_ = material->color;
    // A clamped shade is never -1, so the ShadeSkin call below is sure to recolour the new copy.
    shownShade_ = -1;
  }
  slots_[Slot(slot)] = material;
  for (const Ref<Renderer>& part : parts_[Slot(slot)]) {
    if (part) part->SetSharedMaterial(material);
  }
  if (slot == FigureSlot::Skin) ShadeSkin();
}

void Figure::Dress(const FigureKit& kit) {
  for (int i = 0; i < kFigureSlotCount; ++i) SetSlot(static_cast<FigureSlot>(i), kit.slots[i]);
}

void Figure::ShadeSkin() {
  Material& skin = *slots_[Slot(FigureSlot::Skin)];
  const float shade = Mathf::Clamp01(skin.GetFloat(kSkinShade));
  if (shade == shownShade_) return;
  shownShade_ = shade;
  // Blends from the stored tone, not from the current colour, so repeated changes don't add up.
  // With the plain kit's red of 0.88, a shade of 0.5 gives 0.61.
  skin.color = Color::Lerp(skinTone_, kDarkSkin, shade);
}

void Figure::SetGoal(AvatarIKGoal goal, const Vector3& position, float weight) {
  if (Animator* animator = GetComponent<Animator>()) {
    animator->SetIKPosition(goal, position);
    animator->SetIKPositionWeight(goal, weight);
    return;
  }
  goals_[static_cast<int>(goal)] = {position, Mathf::Clamp01(weight)};
}

Figure::Goal Figure::GoalOf(AvatarIKGoal goal, const Animator* animator) const {
  if (animator) return {animator->GetIKPosition(goal), animator->GetIKPositionWeight(goal)};
  return goals_[static_cast<int>(goal)];
}

Vector3 Figure::goalPosition(AvatarIKGoal goal) const {
  return GoalOf(goal, GetComponent<Animator>()).position;
}

float Figure::goalWeight(AvatarIKGoal goal) const {
  return GoalOf(goal, GetComponent<Animator>()).weight;
}

// The hands end at the grip points, so the palm and not the wrist meets the goal. The direction
// given with each limb turns with the body: outward, down and behind for arms, ahead and slightly
// outward for legs. Hips and chest are dereferenced here, so they must exist before the call.
LimbSolver::Limb Figure::LimbOf(AvatarIKGoal goal) const {
  using B = FigureBone;
  const Transform& hips = *bone(B::Hips);
  const Transform& chest = *bone(B::Chest);
  switch (goal) {
    case AvatarIKGoal::LeftHand:
      return {bone(B::UpperArmL), bone(B::ForearmL), point(FigurePoint::GripL),
              chest.TransformDirection({-0.4f, -0.6f, -1})};
    case AvatarIKGoal::RightHand:
      return {bone(B::UpperArmR), bone(B::ForearmR), point(FigurePoint::GripR),
              chest.TransformDirection({0.4f, -0.6f, -1})};
    case AvatarIKGoal::LeftFoot:
      return {bone(B::UpperLegL), bone(B::LowerLegL), bone(B::FootL),
              hips.TransformDirection({-0.1f, 0, 1})};
    case AvatarIKGoal::RightFoot:
      break;
  }
  return {bone(B::UpperLegR), bone(B::LowerLegR), bone(B::FootR),
          hips.TransformDirection({0.1f, 0, 1})};
}

void Figure::LateUpdate() {
  // Runs before the early returns, so a limp figure still follows its shade.
  ShadeSkin();
  // A figure that has gone limp reaches for nothing.
  if (const Ragdoll* ragdoll = GetComponent<Ragdoll>(); ragdoll && ragdoll->isOn()) return;
  // A game may have taken bones away (a hand cut off to show a prop): those limbs are left.
  if (!bone(FigureBone::Hips) || !bone(FigureBone::Chest)) return;
  const Animator* animator = GetComponent<Animator>();
  for (int i = 0; i < 4; ++i) {
    const auto which = static_cast<AvatarIKGoal>(i);
    const Goal goal = GoalOf(which, animator);
    // A limb that reaches for nothing, and did not last frame, is left as the clips posed it.
    if (goal.weight <= 0 && !solvers_[i].solved()) continue;
    const LimbSolver::Limb limb = LimbOf(which);
    if (limb.upper && limb.lower && limb.end) solvers_[i].Solve(limb, goal.position, goal.weight);
  }
}

}  // namespace sv
