/*
 * Gives a sorting scene its fixed surroundings through static functions that keep no state of
 * their own. Canvas comes before Hint, because its transform is the parent the hint hangs from.
 * Hint goes through Pinned, which makes a box with CanvasKit and fixes it in place with Pin.
 */
#include "hub/ballsort/SortStage.h"

#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/services/Haptics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {


sv::RectTransform& Pinned(const std::string& name, sv::Transform& parent, sv::Vector2 anchor,
                          sv::Vector2 size, sv::Vector2 offset) {
  auto& box = CanvasKit::Box(name, parent, size);
  SortStage::Pin(box, anchor, offset);
  return box;
}

}  // namespace

void SortStage::Make(sv::Vector3 eye, sv::Vector3 target, const sv::Color& sky, sv::Vector3 up) {
  sv::GameObject& camera = *sv::GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform()->SetPosition(eye);
  camera.transform()->LookAt(target, up);
  camera.AddComponent<sv::Camera>()->backgroundColor = sky;

  // With the tube sort's eye (0, 0.3, -8.5) and target (0, 0.3, 0), the light points along (0,
  // -0.8, 1), about 39 degrees below the line of sight. Eye and target must differ, or there is no
  // direction to normalize.
  sv::GameObject& sun = *sv::GameObject::Create("Light");
  sun.transform()->SetPosition(eye);
  // From over the camera's shoulder, so the balls are lit on the side it sees.
  sun.transform()->SetRotation(
      sv::Quaternion::LookRotation((target - eye).normalized() - up * 0.8f));
  sun.AddComponent<sv::Light>();

  sv::GameObject::Create("Haptics")->AddComponent<sv::Haptics>();
}

sv::GameObject& SortStage::Shape(sv::PrimitiveType type, const char* name, sv::Transform& parent,
                                 sv::Vector3 at, sv::Vector3 scale, const sv::Color& color) {
  sv::GameObject& shape = *sv::Primitives::Create(type, name, &parent);
  shape.transform()->SetLocalPosition(at);
  shape.transform()->SetLocalScale(scale);
  shape.GetComponent<sv::MeshRenderer>()->material()->color = color;
  return shape;
}

sv::Transform& SortStage::Canvas() {
  sv::GameObject& root = *sv::GameObject::Create("GameCanvas");
  CanvasKit::MakeCanvas(root, 0);
  return *root.transform();
}

// Equal anchors tie the box to a single point, so it does not stretch with its parent. With anchor
// (0.5, 0) and offset (0, 100) its bottom centre sits 100 units above the parent's.
void SortStage::Pin(sv::RectTransform& box, sv::Vector2 anchor, sv::Vector2 offset) {
  box.SetAnchors(anchor, anchor);
  box.SetPivot(anchor);
  box.SetAnchoredPosition(offset);
}

// Returns the box and not the label, so switching it off hides the text too.
sv::GameObject& SortStage::Hint(sv::Transform& canvas, const std::string& text) {
  // Clear of the banner ad along the bottom edge.
  auto& box = Pinned("TutorialText", canvas, {0.5f, 0}, {500, 130}, {0, 100});
  CanvasKit::Label(box, text, 26, sv::Color::white());
  return *box.gameObject();
}

}  // namespace hub
