#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {

class Rigidbody;

// How a joint lets its two bodies turn: a hinge turns about one axis between two angles; a
// cone lets the body swing within a cone around the axis and twist about it.
enum class JointKind { Hinge, Cone };

// Joins the body on this object to `connectedBody` at `anchor`: the two keep that point
// together and turn only as the kind allows. Angles are in degrees; a hinge's angle is how far
// this body has turned about `axis` from where it was, relative to the connected body, when the
// joint was made (positive as Quaternion::AngleAxis turns). The joint acts while it is enabled
// and both bodies are in the world, and collisions between the two bodies are off.
class Joint : public Component {
 public:
  static constexpr std::string_view kClassName = "Joint";

  JointKind kind = JointKind::Cone;
  Ref<Rigidbody> connectedBody;
  // In this object's space.
  Vector3 anchor;
  Vector3 axis = Vector3::right();
  // Hinge limits.
  float lowAngle = -45;
  float highAngle = 45;
  // Cone limits: how far the body may swing away from the axis, and twist about it, each way.
  float swingLimit = 45;
  float twistLimit = 30;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sv
