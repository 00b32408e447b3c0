#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace archery {

// A number that floats up and fades out, turned to the camera "Targeting Cam".
class RisingText : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RisingText";
  static constexpr const char* kCamera = "Targeting Cam";
  sv::Vector3 crds_delta{0, 1, 0};  // rise per second
  float alpha = 1;
  float life_loss = 0.5f;  // opacity lost per second
  sv::Ref<sv::Transform> cam;
  sv::Color color = sv::Color::white();

  // Shows `points`, gone after `duration` seconds, rising at `rise` units a second.
  void setup(int points, float duration, float rise);
  void Start() override;
  void Update() override;
};

}  // namespace archery
