#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace sv {
class Image;
class RectTransform;
}  // namespace sv

namespace arcade {

// The relive offer at a time-out below the target: the game's time stops, the panel slides
// in, and a bar drains over delayTime seconds of real time. The relive button asks the host
// for a rewarded video (the host's reply relives the stage); the close button or the bar's
// end fails the stage.
class Arcade_BSKReliveLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKReliveLayer";
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kParkedY = 640;

  sv::Ref<sv::RectTransform> bg;
  sv::Ref<sv::Image> progressBar;
  float delayTime = 10;
  float currentTime = 0;
  bool countDown = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ReliveBtnCallback();
  void CloseBtnCallback();
  void GameOver();

  const sv::MethodTable& Methods() const override;

 private:
  sv::Tween slide_;
};

}  // namespace arcade
