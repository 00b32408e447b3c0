/*
 * Builds the plain interface pieces from CanvasKit boxes, fixing them to a screen edge by setting
 * anchor and pivot to the same point.
 */
#include "hub/pairdrop/PairCanvas.h"

#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {

sv::Transform& PairCanvas::Make() {
  sv::GameObject& root = *sv::GameObject::Create("GameCanvas");
  CanvasKit::MakeCanvas(root, 0);
  return *root.transform();
}

// The pivot is on the top edge, so a box 56 high placed at y -100 reaches from 100 to 156 below
// the top of the screen.
sv::RectTransform& PairCanvas::TopBox(const std::string& name, sv::Transform& parent,
                                      sv::Vector2 size, sv::Vector2 position) {
  auto& box = CanvasKit::Box(name, parent, size);
  box.SetAnchors({0.5f, 1}, {0.5f, 1});
  box.SetPivot({0.5f, 1});
  box.SetAnchoredPosition(position);
  return box;
}

sv::Text& PairCanvas::Counter(const std::string& name, sv::Transform& parent, sv::Vector2 position,
                              const sv::Color& icon) {
  // Measured from the box's centre, the icon spans -68 to -28 and the number -23 to 67, both
  // inside the half width of 75.
  auto& box = TopBox(name, parent, {150, 56}, position);
  CanvasKit::Fill(box, {0, 0, 0, 0.4f}, false);
  CanvasKit::Label(CanvasKit::Box("Icon", *box.transform(), {40, 40}, {-48, 0}), "\u2605", 36, icon);
  return CanvasKit::Label(CanvasKit::Box("Value", *box.transform(), {90, 50}, {22, 0}), "0", 30,
                          sv::Color::white());
}

sv::GameObject& PairCanvas::Hint(sv::Transform& parent, const std::string& text) {
  auto& box = CanvasKit::Box("TutorialText", parent, {500, 56});
  box.SetAnchors({0.5f, 0}, {0.5f, 0});
  box.SetPivot({0.5f, 0});
  box.SetAnchoredPosition({0, 84});
  CanvasKit::Fill(box, {0, 0, 0, 0.4f}, false);
  CanvasKit::Label(CanvasKit::Cover("Text", *box.transform()), text, 26, sv::Color::white());
  return *box.gameObject();
}

sv::GameObject& PairCanvas::Blocker(const std::string& name, sv::Transform& parent) {
  auto& sheet = CanvasKit::Cover(name, parent);
  // The colour has no opacity, so the sheet stays invisible when shown; it takes the pointer
  // through the last argument, which the boxes above pass as false.
  CanvasKit::Fill(sheet, {0, 0, 0, 0}, true);
  sheet.gameObject()->SetActive(false);
  return *sheet.gameObject();
}

}  // namespace hub
