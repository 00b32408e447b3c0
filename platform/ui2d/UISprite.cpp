/*
 * Turns a named atlas picture into quads for its widget. The setters store a value and mark the
 * widget as changed; OnFill() takes the texture from the atlas and lets the type choose between
 * one full quad, up to nine for sliced and at most one for filled. Texture coordinates run 0..1
 * over that one picture.
 */
#include "platform/ui2d/UISprite.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace sv {

std::shared_ptr<UIAtlas> UISprite::atlas() const {
  return atlas_ ? atlas_ : UIAtlas::Get("Default");
}

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> atlas) {
  atlas_ = std::move(atlas);
  MarkAsChanged();
}

void UISprite::SetSpriteName(std::string name) {
  if (name == spriteName_) return;
  spriteName_ = std::move(name);
  MarkAsChanged();
}

void UISprite::SetType(Type type) {
  type_ = type;
  MarkAsChanged();
}

void UISprite::SetFillDirection(FillDirection direction) {
  fillDirection_ = direction;
  MarkAsChanged();
}

void UISprite::SetFillAmount(float amount) {
  amount = Mathf::Clamp01(amount);
  // Compared after clamping, so setting 1.2 on a full sprite counts as no change and asks for no
  // rebuild.
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkAsChanged();
}

void UISprite::SetInvert(bool invert) {
  invert_ = invert;
  MarkAsChanged();
}

void UISprite::MakePixelPerfect() {
  if (spriteName_.empty()) return;
  const UISpriteData& data = atlas()->GetSprite(spriteName_);
  SetDimensions(data.width, data.height);
}

void UISprite::OnFill(UIGeometry& geometry) {
  if (spriteName_.empty()) return;
  std::shared_ptr<UIAtlas> source = atlas();
  geometry.texture = source->Picture(spriteName_);
  if (type_ == Type::Sliced)
    FillSliced(geometry, source->GetSprite(spriteName_));
  else if (type_ == Type::Filled)
    FillPart(geometry);
  else
    geometry.quads.push_back(UIQuad::Of(localRect()));
}

void UISprite::FillSliced(UIGeometry& geometry, const UISpriteData& data) const {
  const Rect r = localRect();
  // Borders wider than the widget shrink together so the two ends still meet.
  const float sx = std::min(1.0f, r.width / std::max(1, data.borderLeft + data.borderRight));
  // Borders of 20 and 20 on a widget 30 high give 0.75, so each takes 15 and the middle row
  // vanishes. The max keeps a picture without borders from dividing by zero.
  const float sy = std::min(1.0f, r.height / std::max(1, data.borderBottom + data.borderTop));
  const float xs[4] = {r.xMin(), r.xMin() + data.borderLeft * sx, r.xMax() - data.borderRight * sx,
                       r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + data.borderBottom * sy, r.yMax() - data.borderTop * sy,
                       r.yMax()};
  // These use the full borders, not the shrunk ones, so a shrunk border still shows its whole part
  // of the picture.
  const float us[4] = {0, float(data.borderLeft) / data.width,
                       1 - float(data.borderRight) / data.width, 1};
  const float vs[4] = {0, float(data.borderBottom) / data.height,
                       1 - float(data.borderTop) / data.height, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skips cells without area, such as those of a missing border or a squeezed-out middle.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      geometry.quads.push_back(
          UIQuad::Of(Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                     Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1])));
    }
  }
}

void UISprite::FillPart(UIGeometry& geometry) const {
  if (fillAmount_ <= 0) return;
  Rect area = localRect();
  Rect uv{0, 0, 1, 1};
  const bool horizontal = fillDirection_ == FillDirection::Horizontal;
  // References into the two rects, so the same steps below cut either axis.
  float& size = horizontal ? area.width : area.height;
  float& start = horizontal ? area.x : area.y;
  float& uvSize = horizontal ? uv.width : uv.height;
  float& uvStart = horizontal ? uv.x : uv.y;
  // Width 200 at 0.25 cuts 150 and leaves 50 showing 0..0.25 of the picture; inverted, it starts
  // at 150 and shows 0.75..1. The picture is cropped, not squeezed.
  const float cut = size * (1 - fillAmount_);
  size -= cut;
  uvSize = fillAmount_;
  if (invert_) {
    start += cut;
    uvStart = 1 - fillAmount_;
  }
  geometry.quads.push_back(UIQuad::Of(area, uv));
}

}  // namespace sv
