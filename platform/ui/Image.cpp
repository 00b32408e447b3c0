/*
 * Draws a sprite or a plain colour as one rectangle, or as a fan of triangles for a radial fill.
 * Submit takes the local rectangle and the sprite's uv, cuts both for a horizontal or vertical
 * fill, and passes a radial one to SubmitRadial.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace sv {
namespace {

// Keeps `fraction` of a span, from its low end or (reversed) from its high end.
void Cut(float& position, float& length, float fraction, bool reversed) {
  // Moves the start while length is still the full span: 0 and 100 at fraction 0.25 reversed
  // become 75 and 25.
  if (reversed) position += length * (1 - fraction);
  length *= fraction;
}

// The point where a ray from the rectangle's centre at `degrees` leaves it.
Vector2 EdgePoint(const Rect& r, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const Vector2 d(std::cos(a), std::sin(a));
  const float hw = r.width / 2, hh = r.height / 2;
  // Distance along the ray to a vertical side. A nearly vertical ray gets infinity, so the min
  // below picks the horizontal side; a unit vector can't have both parts near zero.
  const float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : Mathf::Infinity;
  const float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : Mathf::Infinity;
  return r.center() + d * std::min(tx, ty);
}

Vector2 UvAt(const Rect& local, const Rect& uv, Vector2 p) {
  return {uv.x + (p.x - local.x) / local.width * uv.width,
          uv.y + (p.y - local.y) / local.height * uv.height};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  if (sprite_) rectTransform().SetSizeDelta(sprite_->size());
}

void Image::Submit(const CanvasItem& item, const ScreenFrame& frame) {
  Rect local = rectTransform().rect();
  Rect uv = sprite_ ? sprite_->uv : Rect(0, 0, 1, 1);
  const Color color = DrawColor(item.alpha);
  if (type == Type::Filled) {
    // An empty fill submits no command at all.
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360) return SubmitRadial(item, frame, local, color, uv);
    const bool reversed = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
      Cut(local.x, local.width, fillAmount_, reversed);
      // The uv gets the same cut as the rectangle, so the picture is cropped and not squeezed.
      Cut(uv.x, uv.width, fillAmount_, reversed);
    } else {
      Cut(local.y, local.height, fillAmount_, reversed);
      Cut(uv.y, uv.height, fillAmount_, reversed);
    }
  }
  ScreenDraw::Command command = RectCommand(item, frame, local, color);
  if (sprite_) command.texture = sprite_->texture;
  command.uv = uv;
  ScreenDraw::Submit(std::move(command));
}

void Image::SubmitRadial(const CanvasItem& item, const ScreenFrame& frame, const Rect& local,
                         const Color& color, const Rect& uv) const {
  // UvAt divides by the width and height, so an empty rectangle has to stop here.
  if (local.width <= 0 || local.height <= 0) return;
  static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
  // An origin outside 0 to 3 is clamped to the nearest valid one, which keeps the index within the
  // table.
  const float start = kStart[std::clamp(fillOrigin, 0, 3)];
  const float sweep = 360 * fillAmount_;
  // Angles grow anticlockwise, so a clockwise fill counts them down.
  const float turn = fillClockwise ? -1.0f : 1.0f;
  // The fan's rim: the start, every corner the sweep passes, and the end.
  std::vector<float> steps{0, sweep};
  const float cornerAngles[] = {
      Mathf::Atan2(local.height, local.width) * Mathf::Rad2Deg,
      Mathf::Atan2(local.height, -local.width) * Mathf::Rad2Deg,
      Mathf::Atan2(-local.height, -local.width) * Mathf::Rad2Deg,
      Mathf::Atan2(-local.height, local.width) * Mathf::Rad2Deg};
  for (float corner : cornerAngles) {
    // Degrees from the start to the corner in the fill's direction. In a square filled clockwise
    // from the top (90), the corner at 45 gives 45 and the one at 135 gives -45, wrapped to 315.
    // With a sweep of 180 the rim becomes 0, 45, 135, 180.
    const float s = Mathf::Repeat((corner - start) * turn, 360);
    if (s > 0 && s < sweep) steps.push_back(s);
  }
  // The loop below joins neighbouring steps into triangles, so they must be in sweep order.
  std::sort(steps.begin(), steps.end());

  ScreenDraw::Command command;
  command.kind = ScreenDraw::Kind::Triangles;
  // The element's colour is carried by the vertices instead.
  command.color = Color::white();
  if (sprite_) command.texture = sprite_->texture;
  command.clip = item.clip;
  auto vertex = [&](Vector2 p) {
    return ScreenDraw::Vertex{frame.ToScreen(p), UvAt(local, uv, p), color};
  };
  const Vector2 centre = local.center();
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    command.vertices.push_back(vertex(centre));
    command.vertices.push_back(vertex(EdgePoint(local, start + steps[i] * turn)));
    command.vertices.push_back(vertex(EdgePoint(local, start + steps[i + 1] * turn)));
  }
  ScreenDraw::Submit(std::move(command));
}

}  // namespace sv
