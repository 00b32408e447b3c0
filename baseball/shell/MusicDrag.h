#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIEventReceiver.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// A volume slider of the settings dialog: a touch sets the knob, the bar and the volume
// (0..248) from the touch's place across the screen; the release of the press saves.
class MusicDrag : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "MusicDrag";
  static constexpr float kMaxVolume = 248;
  bool isMusic = true;
  sv::Ref<sv::GameObject> obj;
  sv::Ref<sv::UISprite> yellow;
  sv::Vector3 pos;

  // The slider position of a touch at screen x on a screen `width` pixels wide.
  static float SliderX(float touchX, int width);
  void UpdateItem();

  void OnDrag(sv::Vector2) override { UpdateItem(); }
  void OnClick() override { UpdateItem(); }
  void OnPress(bool pressed) override;
};

}  // namespace baseball
