#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animation;
class Figure;
class GameObject;
class Transform;
}  // namespace sv

namespace baseball {

// A figure's body model: the jointed body with its clips, the points its outfit parts hang
// on, and the drop shadow that follows the body over the ground.
class PlayerModelInfo : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PlayerModelInfo";

  sv::Ref<sv::Animation> Animator;
  sv::Ref<sv::Transform> BallCarryingPoint;
  sv::Ref<sv::Transform> HatAttachPoint;
  sv::Ref<sv::Transform> LeftWrist, RightWrist;
  sv::Ref<sv::Transform> SmallNum, BigNum;
  // The body the uniform dresses and the skin shade darkens.
  sv::Ref<sv::Figure> MeshesForUniform;
  sv::Ref<sv::GameObject> shadow;

  // The shadow stays under the hips wherever the clips carry the body.
  void Update() override;

  // The point a held ball hangs from: on the right hand's grip at world scale (the rig inside
  // the figure is scaled to its height), so a ball keeps its own size in the hand.
  static sv::Transform& AddBallCarryingPoint(sv::Figure& figure);
};

}  // namespace baseball
