#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
class Collider;
class Ragdoll;
}  // namespace sv

namespace kits {

class RagdollSmothToAnimation;

// Lets a figure die into its ragdoll and get up again. The figure stands under a movement root
// (parentTf, with a body and a collider) that is parked while the body is loose. On revival the
// root is moved under the fallen body (between the feet) and turned the way the body points, the
// body is kept where it lay, and the bones blend from there into the clip.
class RagdollController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RagdollController";

  void Awake() override;
  void FixedUpdate() override;

  void OnDie();
  void OnRevive();
  void OnChangeState();
  // A death without the push.
  void OpenRagdoll();
  void CloseRagdoll(std::string_view toAnimationName, float fadeTime);
  void OnRagdoll();
  void CloseRagdoll();
  void RecordOldInf();
  void AddFroceOnRagdoll(const sv::Vector3& force, sv::ForceMode mode);
  void SetVelocityForAllRigidbody(const sv::Vector3& velocity);
  // While loose: the root follows the body without moving it.
  void UpdateTheParentTf();
  void ComputerTransform();

  RagdollSmothToAnimation* RagdollSTA() const { return ragdollSTA.get(); }
  bool IsRagdoll() const { return isRagdoll; }
  bool IsSmoothRagdollToAnimationOver() const;
  sv::Vector3 RootForwardDir();
  float RootRotateEulerY();

  bool isDie = false;
  sv::Ref<sv::Transform> parentTf;
  sv::Ref<sv::Transform> rootTf;
  std::vector<sv::Ref<sv::Transform>> toeTfs;
  std::array<sv::Ref<sv::Transform>, 2> dirTfs;
  bool IsMiddleCenter = false;

  sv::Vector3 oldRootPos;
  sv::Vector3 rootOldPos;
  sv::Quaternion rootOldRotation;
  float parentRotateY = 0;
  sv::Vector3 rootForwardDir;
  sv::Vector3 proRootFoward;
  float rootRotateEulerY = 0;

 private:
  void ComputerPosition();
  void ComputerRotation();
  void Apply();
  void SetRootLoose(bool loose);
  sv::Ragdoll* ragdoll() const;

  struct Push {
    sv::Vector3 force;
    sv::ForceMode mode;
  };
  // Pushes for the hips, given at the next physics step: the ragdoll's bodies made this frame
  // join the physics world only then.
  std::vector<Push> pushes;

  bool isRagdoll = false;
  sv::Ref<sv::Rigidbody> parentRigibody;
  sv::Ref<sv::Collider> parentCollider;
  sv::Ref<RagdollSmothToAnimation> ragdollSTA;
};

}  // namespace kits
