#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class RectTransform;
class Slider;
}  // namespace sv

namespace arcade {

// The settings layer: its two sliders start at the stored music and sound switches (1 on,
// 0 off) and report to the shell's buttons; while the layer shows, the host is asked for a
// native advertisement at the panel's height.
class Arcade_BSKSettingController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKSettingController";

  sv::Ref<sv::Slider> musicBar;
  sv::Ref<sv::Slider> audioBar;
  sv::Ref<sv::RectTransform> rect;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace arcade
