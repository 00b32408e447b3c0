#pragma once
#include <memory>
#include <string>

#include "platform/ui2d/UIAtlas.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

// A widget showing a picture of an atlas by name. Simple stretches the picture over the
// widget; sliced keeps its borders at their pixel size and stretches the middle; filled shows
// the part `fillAmount` (0..1) of it, from the left (or bottom), or from the other end when
// inverted. Without an atlas the "Default" atlas serves; an empty name draws nothing.
class UISprite : public UIWidget {
 public:
  static constexpr std::string_view kClassName = "UISprite";
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical };

  std::shared_ptr<UIAtlas> atlas() const;
  void SetAtlas(std::shared_ptr<UIAtlas> atlas);
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name);
  Type type() const { return type_; }
  void SetType(Type type);
  FillDirection fillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection direction);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool invert() const { return invert_; }
  void SetInvert(bool invert);

  // Sizes the widget to the picture's pixels.
  void MakePixelPerfect() override;

 protected:
  void OnFill(UIGeometry& geometry) override;

 private:
  void FillSliced(UIGeometry& geometry, const UISpriteData& data) const;
  void FillPart(UIGeometry& geometry) const;

  std::shared_ptr<UIAtlas> atlas_;
  std::string spriteName_;
  Type type_ = Type::Simple;
  FillDirection fillDirection_ = FillDirection::Horizontal;
  float fillAmount_ = 1;
  bool invert_ = false;
};

}  // namespace sv
