#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/figure/FigureBone.h"
#include "platform/figure/FigureKit.h"
#include "platform/figure/FigureShape.h"
#include "platform/figure/LimbSolver.h"
#include "platform/render/Renderer.h"

namespace sv {

// Where the figure carries things: on top of the head, in the palm of each hand, on the back
// and the front of the chest.
enum class FigurePoint { Hat, GripL, GripR, Back, Chest };
inline constexpr int kFigurePointCount = 5;

// A humanoid of lit primitives on a bone rig (FigureBone), dressed by material slots
// (FigureSlot), that reaches for hand and foot goals after its clips have posed it. The clips
// play on an Animation or Animator that the game adds to the same object; their curves name the
// bones by FigureBones::Path.
//
//   Figure& keeper = Figure::Create("Keeper", {1.85f, 1.1f});
//   keeper.Dress(FigureKit::Colors(skin, hair, shirt, shorts, socks, boots));
//   keeper.Attach(FigureProps::Glove(leather), *keeper.point(FigurePoint::GripL));
//   auto& clips = *keeper.gameObject()->AddComponent<Animation>();
//   clips.AddClip(ClipLibrary::Get(ClipLibrary::kDive), "save");
//   clips.AddClip(PoseClip::Make("wave", {{0, ClipLibrary::Stand()}, {0.5f, waving}}));
//   clips.CrossFade("save", 0.2f);
//   keeper.SetGoal(AvatarIKGoal::RightHand, ball.position(), 1);
//   keeper.gameObject()->AddComponent<Ragdoll>()->On(push);
class Figure : public Component {
 public:
  static constexpr std::string_view kClassName = "Figure";
  // The float of the skin material that darkens the skin: 0 leaves the skin tone the outfit
  // gave, 1 is the darkest shade.
  static constexpr const char* kSkinShade = "_LerpMul";
  // Parts of the body an outfit may show or hide, by object name: the hair on the head, the
  // hair falling to the neck and the skirt on the hips (the last two shown on a female body).
  static constexpr const char* kHair = "Hair";
  static constexpr const char* kLongHair = "LongHair";
  static constexpr const char* kSkirt = "Skirt";

  // A new object `name` (under `parent`) carrying a figure of that shape, in the plain kit.
  static Figure& Create(const std::string& name, const FigureShape& shape = {},
                        Transform* parent = nullptr);
  // The same figure on an object that exists already (an object template's root).
  static Figure& Build(GameObject& object, const FigureShape& shape = {});

  const FigureShape& shape() const { return shape_; }
  Transform* bone(FigureBone bone) const { return bones_[FigureBones::Index(bone)].get(); }
  Transform* point(FigurePoint point) const { return points_[static_cast<int>(point)].get(); }
  // An empty object named `name` on `bone` at that local pose: the attach points and bone
  // aliases a game's template looks up by name. Offsets here and in Attach are in world units
  // (the rig inside is scaled to the figure's height).
  Transform& AddPoint(FigureBone bone, const std::string& name, const Vector3& position = {},
                      const Vector3& euler = {});
  // Parents `part` (a cap, a bat, a number...) to `at`, a bone or point of this figure, at that
  // local pose, keeping the part's own size.
  void Attach(GameObject& part, Transform& at, const Vector3& position = {},
              const Vector3& euler = {}) const;

  // The material of a slot, shared by every part of the body in that region. The skin is
  // always this figure's own copy, so its shade never reaches another figure.
  const MaterialPtr& slot(FigureSlot slot) const { return slots_[Slot(slot)]; }
  void SetSlot(FigureSlot slot, MaterialPtr material);
  // Every slot the kit fills, in one call.
  void Dress(const FigureKit& kit);
  const std::vector<Ref<Renderer>>& renderers(FigureSlot slot) const { return parts_[Slot(slot)]; }

  // Goals for the hands and feet, solved every late frame on the pose the clips gave: at
  // weight 1 the palm (the hand's grip point) or the ankle is put on the goal, or the limb
  // stretched toward it when out of reach;
  // lower weights reach part of the way. With an Animator on the object its IK goals are these
  // goals, so game code may set them on either.
  void SetGoal(AvatarIKGoal goal, const Vector3& position, float weight);
  Vector3 goalPosition(AvatarIKGoal goal) const;
  float goalWeight(AvatarIKGoal goal) const;

  void LateUpdate() override;

 private:
  friend class FigureBody;
  struct Goal {
    Vector3 position;
    float weight = 0;
  };

  static int Slot(FigureSlot slot) { return static_cast<int>(slot); }
  Goal GoalOf(AvatarIKGoal goal, const Animator* animator) const;
  void AddPart(FigureSlot slot, Renderer& renderer);
  void ShadeSkin();
  LimbSolver::Limb LimbOf(AvatarIKGoal goal) const;

  FigureShape shape_;
  std::array<Ref<Transform>, kFigureBoneCount> bones_;
  std::array<Ref<Transform>, kFigurePointCount> points_;
  std::array<MaterialPtr, kFigureSlotCount> slots_;
  std::array<std::vector<Ref<Renderer>>, kFigureSlotCount> parts_;
  std::array<Goal, 4> goals_{};
  std::array<LimbSolver, 4> solvers_{};
  Color skinTone_;
  float shownShade_ = -1;
};

}  // namespace sv
