#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace baseball {

// Scales its object by its distance from another object along one world axis: `maxScale`
// when level with it, shrinking evenly to `minScale` at `minScaleDistance` and staying there
// beyond. The grid gives one to each column and item so the selection stands out.
class UIProximityScale : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UIProximityScale";
  enum class ProximityAxis { X = 0, Y = 1 };

  sv::Vector3 maxScale = sv::Vector3::one();
  sv::Vector3 minScale = sv::Vector3::one();
  float minScaleDistance = 1;
  ProximityAxis proximityAxis = ProximityAxis::Y;
  sv::Ref<sv::Transform> proximityObject;
  // The object scaled: always this component's own, from its first frame.
  sv::Ref<sv::Transform> targetObject;

  // The scale at a distance. A zero distance range gives `maxScale` on the spot and
  // `minScale` anywhere off it (no division by zero).
  static sv::Vector3 ScaleAt(const sv::Vector3& maxScale, const sv::Vector3& minScale,
                             float minScaleDistance, float distance);

  void Start() override;
  void Update() override;
};

}  // namespace baseball
