#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace sv {

enum class LightType { Directional, Point, Spot };

// A light shining along its object's forward axis. The scene is lit by the first enabled
// directional light plus the ambient light of RenderSettings; other kinds are kept but do not
// light anything.
class Light : public Component {
 public:
  static constexpr std::string_view kClassName = "Light";
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sv
