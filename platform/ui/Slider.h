#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace sv {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or
// dragging along the slider. The value is always kept within the range (and whole when asked).
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  static constexpr std::string_view kClassName = "Slider";
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // The fill stretches from the start to the value; the handle sits at the value. Both are
  // placed within their parents.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  BoundEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float min);
  void SetMaxValue(float max);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  // Clamps (and rounds), then runs onValueChanged when the value changed.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void UpdateVisuals();
  // Sets the value from the pointer's place along the slider.
  void Follow(const PointerEventData& data);
  int axis() const;
  bool reversed() const;

  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
};

}  // namespace sv
