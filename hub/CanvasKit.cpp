/*
 * Builds interface pieces in code, each helper adding a little to the one before. MakeCanvas
 * prepares a root object, Box and Cover create elements under a parent, and Fill and Label put an
 * image or a text on an element. MakeButton chains these into one clickable control. Nothing is
 * kept between calls: the returned references are how a caller goes on shaping a piece.
 */
#include "hub/CanvasKit.h"

#include "hub/ReferenceFit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace hub {

sv::Canvas& CanvasKit::MakeCanvas(sv::GameObject& root, int sortingOrder) {
  sv::RectTransform::Of(root);
  auto& scaler = *root.AddComponent<sv::CanvasScaler>();
  scaler.uiScaleMode = sv::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
  // The reference size must be set before this fit, and both come before the canvas is added and
  // refreshed below.
  ReferenceFit::Fit(scaler);
  root.AddComponent<ReferenceFit>();
  auto& canvas = *root.AddComponent<sv::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.Refresh();
  return canvas;
}

sv::RectTransform& CanvasKit::Box(const std::string& name, sv::Transform& parent,
                                  sv::Vector2 size, sv::Vector2 position) {
  auto& box = sv::RectTransform::Create(name, &parent);
  box.SetSizeDelta(size);
  box.SetAnchoredPosition(position);
  return box;
}

// Expects a box still anchored at the centre of a parent that spans the reference screen. The
// anchor's own offset from that centre is taken off the position: for anchor (1, 1) it is (270,
// 480), so a box at (230, 440) ends up at (-40, -40) from the top right corner.
void CanvasKit::Pin(sv::RectTransform& box, sv::Vector2 anchor) {
  const sv::Vector2 from{(anchor.x - 0.5f) * kReferenceWidth, (anchor.y - 0.5f) * kReferenceHeight};
  const sv::Vector2 at = box.anchoredPosition() - from;
  box.SetAnchors(anchor, anchor);
  box.SetAnchoredPosition(at);
}

sv::RectTransform& CanvasKit::Cover(const std::string& name, sv::Transform& parent) {
  auto& box = sv::RectTransform::Create(name, &parent);
  box.Stretch();
  return box;
}

sv::Image& CanvasKit::Fill(sv::RectTransform& box, const sv::Color& color, bool catchesPointer) {
  auto& image = *box.gameObject()->AddComponent<sv::Image>();
  image.SetColor(color);
  image.raycastTarget = catchesPointer;
  return image;
}

sv::Text& CanvasKit::Label(sv::RectTransform& box, const std::string& text, int fontSize,
                           const sv::Color& color) {
  auto& label = *box.gameObject()->AddComponent<sv::Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.bold = true;
  label.alignment = sv::TextAnchor::MiddleCenter;
  label.SetColor(color);
  // The text lets the pointer through, so a click on a caption lands on the button's fill.
  label.raycastTarget = false;
  box.gameObject()->AddComponent<sv::Shadow>()->effectDistance = {2, -2};
  return label;
}

sv::Button& CanvasKit::MakeButton(const std::string& name, sv::Transform& parent,
                                  const std::string& caption, const sv::Color& color,
                                  sv::Vector2 size, sv::Vector2 position, sv::Component& target,
                                  const std::string& method) {
  auto& box = Box(name, parent, size, position);
  Fill(box, color, true);
  auto& button = *box.gameObject()->AddComponent<sv::Button>();
  button.onClick.Bind(target, method);
  // The font follows the button's height, rounded down: 80 units high gives 33.
  Label(Cover("Caption", *box.transform()), caption, static_cast<int>(size.y * 0.42f),
        sv::Color::white());
  return button;
}

}  // namespace hub
