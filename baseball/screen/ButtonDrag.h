#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace baseball {

class UIPlaying;

// The aim pad: the finger's place on the pad moves the knob and the aim marker; letting go
// opens the timing ring.
class ButtonDrag : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "ButtonDrag";
  sv::Ref<UIPlaying> screen;

  void OnPress(bool pressed) override;
  void OnDrag(sv::Vector2 delta) override;

 private:
  void Follow();
};

}  // namespace baseball
