/*
 * Draws one texture as a single quad over the widget. Setting a path goes through
 * SetMainTexture(), which marks the widget as changed; a null texture leaves size and geometry
 * alone.
 */
#include "platform/ui2d/UITexture.h"

#include "platform/ui2d/UITextures.h"

namespace sv {

void UITexture::SetMainTexture(TexturePtr texture) {
  texture_ = std::move(texture);
  MarkAsChanged();
}

void UITexture::SetTexturePath(const std::string& path) { SetMainTexture(UITextures::Load(path)); }

void UITexture::MakePixelPerfect() {
  if (texture_) SetDimensions(texture_->width(), texture_->height());
}

void UITexture::OnFill(UIGeometry& geometry) {
  if (!texture_) return;
  geometry.texture = texture_;
  geometry.quads.push_back(UIQuad::Of(localRect(), uvRect_));
}

}  // namespace sv
