/*
 * Sizes a tree of UI elements, lists it for drawing and maps it to and from the screen. Refresh
 * fits a root overlay canvas and arranges the layout groups, Items flattens the tree, FrameOf
 * takes an element to screen pixels and ScreenToLocal takes a screen point back. Refresh has to
 * come first in a frame, since the others read the transforms it sets. The outermost canvas's
 * render mode decides both mappings, whatever a nested canvas has set.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace sv {
namespace {

// A canvas element's box in the window, for the scene dump.
void DumpElement(const GameObject& object, nlohmann::ordered_json& node) {
  RectTransform* element = object.GetComponent<RectTransform>();
  Canvas* canvas = element ? object.GetComponentInParent<Canvas>(true) : nullptr;
  if (!canvas) return;
  if (auto frame = canvas->FrameOf(*element)) {
    SceneTools::PutScreenRect(node, frame->Bounds(element->rect()), object.activeInHierarchy());
  }
}
const SceneTools::DumpProbeRegistration kDumpElement(&DumpElement);

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
  const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  // Rectangles that do not meet give an empty one, not an inverted one: 0..10 and 20..30 make x0 =
  // 20 and x1 = 10, so the result has width 0 at 20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void ArrangeLayouts(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  // Children first, so a group that fits its content has its size before its parent's group
  // places it.
  for (Transform* child : object.transform()->children()) ArrangeLayouts(*child->gameObject());
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->enabled()) group->Arrange();
  }
}

}  // namespace

Canvas& Canvas::Create(std::string name, RenderMode mode) {
  RectTransform& rect = RectTransform::Create(std::move(name));
  Canvas& canvas = *rect.gameObject()->AddComponent<Canvas>();
  canvas.renderMode = mode;
  // Refresh reads renderMode, so it has to follow the assignment above.
  canvas.Refresh();
  return canvas;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(*gameObject()); }

float Canvas::scaleFactor() const {
  const auto* scaler = GetComponent<CanvasScaler>();
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

Canvas& Canvas::rootCanvas() const {
  // The walk goes up to the top without stopping, so the last canvas found, the outermost, wins;
  // with none above, the canvas is its own root.
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (auto* above = t->gameObject()->GetComponent<Canvas>()) root = above;
  }
  return *root;
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() {
  // A canvas brings the systems that draw it and deliver its pointer events.
  if (auto* system = CanvasSystem::Current()) system->Add(*this);
  EventSystem::Current();
}

void Canvas::OnDisable() {
  if (auto* system = CanvasSystem::Current()) system->Remove(*this);
}

void Canvas::Refresh() {
  // A nested canvas has nothing to do here: the root's pass walks down through it.
  if (!isRootCanvas()) return;
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    const float scale = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Transform& t = *transform();
    t.SetPosition({w / 2, h / 2, 0});
    t.SetRotation(Quaternion::identity());
    t.SetLocalScale({scale, scale, scale});
    RectTransform& rect = rectTransform();
    rect.SetPivot({0.5f, 0.5f});
    // The size is in canvas units, so the scale set above brings it back to the full screen:
    // 1920x1080 at scale 2 gives 960x540 units centred on pixel (960, 540). The layout groups run
    // after this, against the new size.
    rect.SetSizeDelta({w / scale, h / scale});
  }
  ArrangeLayouts(*gameObject());
}

std::vector<CanvasItem> Canvas::Items() {
  std::vector<CanvasItem> items;
  Collect(*gameObject(), CanvasItem{}, items);
  return items;
}

// `branch` is passed by value, so what an object adds reaches its own subtree but not its
// siblings. An inactive object ends the walk for everything below it.
void Canvas::Collect(GameObject& object, CanvasItem branch, std::vector<CanvasItem>& out) {
  if (!object.activeInHierarchy()) return;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Groups multiply: 0.5 inside 0.5 leaves 0.25. They are read before the graphics, so a group
    // also affects graphics on its own object.
    branch.alpha *= group->alpha;
    branch.blocksRaycasts = branch.blocksRaycasts && group->blocksRaycasts;
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    branch.graphic = graphic;
    out.push_back(branch);
  }
  // The mask is applied after this object's graphics are listed, so it clips the children and not
  // the object itself.
  const auto* mask = object.GetComponent<RectMask>();
  if (mask && mask->enabled()) {
    RectTransform& rect = RectTransform::Of(object);
    if (auto frame = FrameOf(rect)) branch.clip = Intersect(branch.clip, frame->Bounds(rect.rect()));
  }
  for (Transform* child : object.transform()->children()) Collect(*child->gameObject(), branch, out);
}

std::optional<Vector2> Canvas::WorldToScreen(const Vector3& world) const {
  if (rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay) {
    // World positions below an overlay canvas already are screen pixels, so dropping z is enough.
    return Vector2(world);
  }
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vector3 screen = camera->WorldToScreenPoint(world);
  // A point level with the camera or behind it has no place on the screen.
  if (screen.z <= 0) return std::nullopt;
  return Vector2(screen);
}

// Projects the element's origin and the points one local unit to the right and up; the differences
// say how far, and in which direction, a local unit goes on the screen. An unrotated overlay
// element at scale 2 gives (2, 0) and (0, 2). If one of the three points cannot be projected,
// there is no frame.
std::optional<ScreenFrame> Canvas::FrameOf(RectTransform& element) const {
  const Transform& t = *element.transform();
  const auto origin = WorldToScreen(t.position());
  const auto x = WorldToScreen(t.TransformPoint(Vector3::right()));
  const auto y = WorldToScreen(t.TransformPoint(Vector3::up()));
  if (!origin || !x || !y) return std::nullopt;
  return ScreenFrame{*origin, *x - *origin, *y - *origin};
}

std::optional<Vector2> Canvas::ScreenToLocal(RectTransform& element, Vector2 screen) const {
  const Transform& t = *element.transform();
  // An overlay canvas is seen straight along z, from far enough for any depth an element has.
  Ray ray(Vector3(screen.x, screen.y, -1e6f), Vector3::forward());
  if (rootCanvas().renderMode == RenderMode::WorldSpace) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  }
  // Where the ray meets the element's plane.
  const Vector3 normal = t.forward();
  const float facing = Vector3::Dot(ray.direction, normal);
  // The plane is seen edge-on, and the division below would blow up.
  if (std::fabs(facing) < 1e-6f) return std::nullopt;
  // Solves for the point on the ray whose offset from the element's position is at right angles to
  // the normal. For an overlay element at z = 0 the distance is 1e6. A negative distance means the
  // plane lies behind the ray's start.
  const float distance = Vector3::Dot(t.position() - ray.origin, normal) / facing;
  if (distance < 0) return std::nullopt;
  return Vector2(t.InverseTransformPoint(ray.GetPoint(distance)));
}

}  // namespace sv
