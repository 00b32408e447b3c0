#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/figure/FigureBone.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

class AnimationPlayer;
class Figure;
class Rigidbody;

// Switches its figure between its clips and physics. On: a body for each main part (hips,
// chest, head, upper and lower arms and legs), placed as the figure stands this frame and
// joined by cone joints (spine, neck, shoulders, hips) and hinges (elbows, knees); the clips
// stop and the bones follow the bodies. Off: the bodies go and the clips pose the figure again,
// blending from the pose it fell into over the seconds given.
class Ragdoll : public Component {
 public:
  static constexpr std::string_view kClassName = "Ragdoll";

  // The mass of the whole figure, shared out among its parts.
  float mass = 70;
  // The physics layer of the parts; the parts of ragdolls never collide with each other.
  int layer = 30;

  bool isOn() const { return on_; }
  // Every part starts moving at `velocity`.
  void On(const Vector3& velocity = {});
  void Off(float blendSeconds = 0);
  // The body of a part (the hips to push the whole figure), none while off or for a bone
  // that rides on its parent's body.
  Rigidbody* body(FigureBone bone) const;

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Part {
    FigureBone bone;
    Ref<Rigidbody> body;
  };

  Figure& figure() const;
  void MakeParts(const Vector3& velocity);
  void DropParts();
  void Follow();
  void Blend();

  bool on_ = false;
  std::vector<Part> parts_;
  std::vector<Ref<AnimationPlayer>> stopped_;
  // The fallen pose the blend leaves, and how far it has gone.
  std::array<Quaternion, kFigureBoneCount> fallenTurns_{};
  Vector3 fallenHips_;
  float blendSeconds_ = 0;
  float blended_ = 0;
};

}  // namespace sv
