#pragma once
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

// A widget showing a whole picture (a player photo, a team logo), stretched over the widget.
// Without a picture it draws nothing.
class UITexture : public UIWidget {
 public:
  static constexpr std::string_view kClassName = "UITexture";
  const TexturePtr& mainTexture() const { return texture_; }
  void SetMainTexture(TexturePtr texture);
  // The picture at a resource path (see UITextures).
  void SetTexturePath(const std::string& path);
  // The part of the picture shown, in texture coordinates.
  const Rect& uvRect() const { return uvRect_; }

  // Sizes the widget to the picture's pixels.
  void MakePixelPerfect() override;

 protected:
  void OnFill(UIGeometry& geometry) override;

 private:
  TexturePtr texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace sv
