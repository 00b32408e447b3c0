#pragma once
#include "platform/ui2d/UIValueTween.h"

namespace sv {

// Resizes the widget on its object along one side, in whole UI units.
class UIDimensionTween : public UIValueTween<int> {
 public:
  static constexpr std::string_view kClassName = "UIDimensionTween";
  int value() const override;
  void SetValue(const int& value) override;

 protected:
  explicit UIDimensionTween(bool width) : width_(width) { from = to = 100; }
  int Interpolate(const int& a, const int& b, float f) const override;

 private:
  bool width_;
};

}  // namespace sv
