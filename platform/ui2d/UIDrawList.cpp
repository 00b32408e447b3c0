/*
 * Turns a root's widgets into draw commands in screen pixels and hands them on for screen drawing.
 * Build runs the sorted groups through the builder, which sets the clip per group, then the matrix
 * and tint per widget, and adds a command for each visible quad or text run. Submit converts each
 * command to a rectangle, triangles or text. The order of the commands is the drawing order, so
 * both steps keep it.
 */
#include "platform/ui2d/UIDrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/ScreenDraw.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIDrawOrder.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {
namespace {

Rect Bounding(const std::array<Vector2, 4>& p) {
  float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
  for (const Vector2& v : p) {
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Areas that do not meet give an empty rectangle, not a negative one: 0 to 10 and 20 to 30 give 20
// to 20.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                          std::max(y0, std::min(a.yMax(), b.yMax())));
}

// The screen rectangle that a panel and the clipping panels above it leave visible.
std::optional<Rect> ScreenClip(const UIPanel* panel, const UICamera& camera) {
  std::optional<Rect> clip;
  for (const UIPanel* p = panel; p; p = p->parentPanel()) {
    // A panel without clipping adds nothing, but those above it still count.
    if (p->clipping() == UIPanel::Clipping::None) continue;
    const Rect r = p->finalClipRegion();
    const Transform* t = p->transform();
    // All four corners are mapped, since a rotated panel's region is no longer upright on screen;
    // the clip is then the box around it.
    const Rect onScreen =
        Bounding({camera.WorldToScreenPoint(t->TransformPoint({r.xMin(), r.yMin(), 0})),
                  camera.WorldToScreenPoint(t->TransformPoint({r.xMax(), r.yMax(), 0})),
                  camera.WorldToScreenPoint(t->TransformPoint({r.xMin(), r.yMax(), 0})),
                  camera.WorldToScreenPoint(t->TransformPoint({r.xMax(), r.yMin(), 0}))});
    clip = clip ? Intersect(*clip, onScreen) : onScreen;
  }
  return clip;
}

// Appends commands to a list it does not own, so the camera and the list must outlive it. Group
// must set the clip, and Widget the matrix and tint, before the helpers that read them run.
class Builder {
 public:
  Builder(const UICamera& camera, std::vector<UIDrawCommand>& out)
      : camera_(camera),
        out_(out),
        screen_(0, 0, float(Screen::width()), float(Screen::height())),
        worldToScreen_(camera.worldToScreenMatrix()) {}

  void Group(const UIDrawGroup& group) {
    clip_ = ScreenClip(group.panel, camera_);
    for (const UIDrawItem& item : group.widgets) Widget(*item.widget, item.alpha);
  }

 private:
  Vector2 ToScreen(const Vector2& local) const {
    return matrix_.MultiplyPoint3x4({local.x, local.y, 0});
  }

  bool Visible(const std::array<Vector2, 4>& corners) const {
    // Tests only the bounding box, so something partly hidden is kept whole and left to the clip.
    const Rect box = Bounding(corners);
    if (!box.Overlaps(screen_)) return false;
    return !clip_ || box.Overlaps(*clip_);
  }

  UIDrawCommand Start(const UIWidget& w, const Color& tint) const {
    UIDrawCommand c;
    c.widget = &w;
    c.color = {tint.r * tint_.r, tint.g * tint_.g, tint.b * tint_.b, tint.a * tint_.a};
    c.clipped = clip_.has_value();
    if (clip_) c.clip = *clip_;
    return c;
  }

  void Widget(UIWidget& w, float alpha) {
    const Color& own = w.color();
    // The passed alpha already includes the widget's own, so the alpha in its colour is not
    // multiplied in again.
    tint_ = {own.r, own.g, own.b, alpha};
    if (tint_.a <= 0.001f) return;
    const UIGeometry& g = w.geometry();
    matrix_ = worldToScreen_ * w.transform()->localToWorldMatrix();
    for (const UIQuad& q : g.quads) {
      UIDrawCommand c = Start(w, q.color);
      for (int i = 0; i < 4; ++i) c.corners[i] = ToScreen(q.corners[i]);
      if (!Visible(c.corners)) continue;
      c.uv = q.uv;
      c.texture = g.texture;
      out_.push_back(std::move(c));
    }
    for (const UITextRun& run : g.texts) Text(w, run);
  }

  void Text(const UIWidget& w, const UITextRun& run) {
    UIDrawCommand c = Start(w, run.color);
    c.kind = UIDrawCommand::Kind::Text;
    const Vector2 o = run.origin;
    c.corners = {ToScreen({o.x, o.y - run.size}), ToScreen(o), ToScreen({o.x + run.width, o.y}),
                 ToScreen({o.x + run.width, o.y - run.size})};
    if (!Visible(c.corners)) return;
    // The length of the left edge holds for rotated text too: size 20 at 2 pixels per unit gives
    // 40.
    c.pixelSize = (c.corners[1] - c.corners[0]).magnitude();
    c.text = run.text;
    out_.push_back(std::move(c));
  }

  const UICamera& camera_;
  std::vector<UIDrawCommand>& out_;
  Rect screen_;
  Matrix4x4 worldToScreen_;
  std::optional<Rect> clip_;
  // The widget's local units to screen pixels.
  Matrix4x4 matrix_;
  Color tint_;
};

}  // namespace

UIDrawList UIDrawList::Build(UIRoot& root) {
  UIDrawList list;
  UICamera* camera = root.uiCamera();
  // Without a camera nothing can be placed on screen, so the list stays empty.
  if (!camera) return list;
  Builder builder(*camera, list.commands_);
  for (const UIDrawGroup& group : UIDrawOrder::Collect(root)) builder.Group(group);
  return list;
}

namespace {

// Upright and not mirrored: the drawing room's rectangles cover those.
bool Upright(const UIDrawCommand& c) {
  // Edges may be off by less than 0.01 pixel; the strict comparisons turn away mirrored and
  // zero-sized quads, which go out as triangles.
  const auto& p = c.corners;
  const auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  return same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) &&
         same(p[1].y, p[2].y) && p[0].x < p[2].x && p[0].y < p[2].y;
}

ScreenDraw::Command ScreenCommand(const UIDrawCommand& c) {
  ScreenDraw::Command out;
  out.color = c.color;
  out.texture = c.texture;
  if (c.clipped) out.clip = c.clip;
  if (c.kind == UIDrawCommand::Kind::Text) {
    out.kind = ScreenDraw::Kind::Text;
    out.rect = Bounding(c.corners);
    out.text = c.text;
    out.style.size = c.pixelSize;
    out.style.color = c.color;
  } else if (Upright(c)) {
    out.rect = Rect::MinMaxRect(c.corners[0].x, c.corners[0].y, c.corners[2].x, c.corners[2].y);
    out.uv = Rect::MinMaxRect(c.uv[0].x, c.uv[0].y, c.uv[2].x, c.uv[2].y);
  } else {
    out.kind = ScreenDraw::Kind::Triangles;
    // Two triangles that share the diagonal from bottom-left to top-right.
    for (int i : {0, 1, 2, 0, 2, 3}) out.vertices.push_back({c.corners[i], c.uv[i], c.color});
    // The vertices already carry the colour, so the command's own is plain white.
    out.color = Color::white();
  }
  return out;
}

}  // namespace

void UIDrawList::Submit() const {
  for (const UIDrawCommand& c : commands_) ScreenDraw::Submit(ScreenCommand(c));
}

}  // namespace sv
