#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Graphic;
class Text;
}  // namespace sv

namespace arcade {

// The count-down before play: "ready", then "go", each growing and fading; then the layer
// hides and the stage clock starts. Its waits follow the time scale, so it lasts about 2.3 s
// of real time at any scale above 0.
class Arcade_BSKCountDownLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKCountDownLayer";
  static constexpr float kLeadIn = 0.5f;
  static constexpr float kReadyFor = 0.8f;
  static constexpr float kGoFor = 1.0f;

  sv::Ref<sv::Text> targetText;
  sv::Ref<sv::Graphic> readyImg;
  sv::Ref<sv::Graphic> goImg;

  void OnEnable() override;

 private:
  sv::Routine Run();
  void Pop(sv::Graphic& image);
};

}  // namespace arcade
