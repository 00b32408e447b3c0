#pragma once
#include "platform/ui2d/UIValueTween.h"

namespace sv {

class UIRect;

// Fades the widget or panel on its object.
class TweenAlpha : public UIValueTween<float> {
 public:
  static constexpr std::string_view kClassName = "TweenAlpha";
  TweenAlpha() { from = to = 1; }
  float value() const override;
  void SetValue(const float& value) override;
  static TweenAlpha* Begin(GameObject& object, float duration, float alpha) {
    return BeginTween<TweenAlpha>(object, duration, alpha);
  }

 private:
  UIRect* Target() const;
};

}  // namespace sv
