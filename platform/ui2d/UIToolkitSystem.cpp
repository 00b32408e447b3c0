/*
 * Keeps the list of registered UI roots and serves them in camera depth order to both input and
 * drawing. PointerEvents first rescales the roots, then lets the touch router ask Raycast what
 * lies under a point, and last passes the router's claim on to the shared pointer state. Draw
 * walks the same sorted list backwards, so the root asked first for a hit is submitted last. The
 * list is sorted afresh for each pass, so enabling a root or changing its camera's depth counts
 * from the next pass on.
 */
#include "platform/ui2d/UIToolkitSystem.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Screen.h"
#include "platform/render/ScreenDraw.h"
#include "platform/ui2d/UIAnchor.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIDrawList.h"
#include "platform/ui2d/UIRoot.h"

namespace sv {

const SystemCatalogue::Registration<UIToolkitSystem> kRegistrationUIToolkitSystem;
namespace {

// A root without a camera sorts level with cameras of depth 0.
int CameraDepth(const UIRoot& root) {
  UICamera* camera = root.uiCamera();
  return camera ? camera->depth : 0;
}

}  // namespace

UIToolkitSystem& UIToolkitSystem::Get() {
  return Application::Current()->System<UIToolkitSystem>();
}

void UIToolkitSystem::Register(UIRoot& root) {
  if (std::find(roots_.begin(), roots_.end(), &root) == roots_.end()) roots_.emplace_back(root);
}

void UIToolkitSystem::Unregister(UIRoot& root) {
  // Entries whose root has gone are dropped along with the given one.
  std::erase_if(roots_, [&](const Ref<UIRoot>& r) { return !r || r == &root; });
}

std::vector<UIRoot*> UIToolkitSystem::rootsTopFirst() const {
  std::vector<UIRoot*> live;
  for (const Ref<UIRoot>& r : roots_) {
    if (r && r->isActiveAndEnabled()) live.push_back(r.get());
  }
  // The sort is stable, so roots of equal depth keep their registration order.
  std::stable_sort(live.begin(), live.end(), [](const UIRoot* a, const UIRoot* b) {
    return CameraDepth(*a) > CameraDepth(*b);
  });
  return live;
}

GameObject* UIToolkitSystem::Raycast(Vector2 screen, UICamera** camera) const {
  UICamera* top = nullptr;
  for (UIRoot* root : rootsTopFirst()) {
    UICamera* c = root->uiCamera();
    if (!c) continue;
    // Remembers the first camera met, so that a miss can still report one; it stays null when no
    // enabled root has a camera.
    if (!top) top = c;
    if (GameObject* hit = c->Hit(screen)) {
      if (camera) *camera = c;
      return hit;
    }
  }
  if (camera) *camera = top;
  return nullptr;
}

void UIToolkitSystem::PointerEvents() {
  FollowScreenSize();
  events_.Process([this](Vector2 screen, UICamera** camera) { return Raycast(screen, camera); });
  // Only give the pointer back when this toolkit was the one holding it.
  if (events_.overUI())
    Pointer::SetOverUI(true);
  else if (claimedPointer_)
    Pointer::SetOverUI(false);
  claimedPointer_ = events_.overUI();
}

void UIToolkitSystem::FollowScreenSize() {
  const std::vector<UIRoot*> roots = rootsTopFirst();
  for (UIRoot* root : roots) root->UpdateScale();
  if (Screen::width() == screenWidth_ && Screen::height() == screenHeight_) return;
  // The first call only records the size; the anchors are re-run from the next change on.
  const bool first = screenWidth_ == 0 && screenHeight_ == 0;
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  if (first) return;
  for (UIRoot* root : roots) {
    for (UIAnchor* anchor : root->gameObject()->GetComponentsInChildren<UIAnchor>()) {
      anchor->ScreenSizeChanged();
    }
  }
}

void UIToolkitSystem::Draw() {
  // Headless runs record nothing, so there is nothing to build.
  if (!ScreenDraw::recording()) return;
  std::vector<UIRoot*> roots = rootsTopFirst();
  std::reverse(roots.begin(), roots.end());
  // A root sorts among the other rooms' screen drawing by its camera's depth.
  const int kept = ScreenDraw::sortKey();
  for (UIRoot* root : roots) {
    ScreenDraw::SetSortKey(CameraDepth(*root));
    UIDrawList::Build(*root).Submit();
  }
  ScreenDraw::SetSortKey(kept);
}

}  // namespace sv
