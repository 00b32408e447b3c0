/*
 * Measures widgets by walking the object tree and converting their world corners into one chosen
 * space, and also converts UI steps and triggers layouts. The box stays absent until a first
 * corner is found, which lets callers tell no widgets from an empty box.
 */
#include "platform/ui2d/UIMath.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UILayout.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {
namespace {

// The first point starts the box, so the origin is not drawn into it by default.
void Add(std::optional<Bounds>& box, const Vector3& p) {
  if (box)
    box->Encapsulate(p);
  else
    box = Bounds(p, Vector3::zero());
}

// An inactive object cuts off its whole subtree, while a disabled widget is skipped but its
// children are still visited. The self flag applies to the starting object; descendants are always
// included.
void Gather(const Transform& relativeTo, const GameObject& go, bool self,
            std::optional<Bounds>& box) {
  if (!go.activeInHierarchy()) return;
  if (self) {
    for (UIWidget* w : go.GetComponents<UIWidget>()) {
      if (!w->enabled()) continue;
      for (const Vector3& corner : w->worldCorners())
        Add(box, relativeTo.InverseTransformPoint(corner));
    }
  }
  for (Transform* child : go.transform()->children())
    Gather(relativeTo, *child->gameObject(), true, box);
}

}  // namespace

std::optional<Bounds> UIMath::WidgetBounds(const Transform& relativeTo, const Transform& content,
                                           bool includeContent) {
  std::optional<Bounds> box;
  Gather(relativeTo, *content.gameObject(), includeContent, box);
  return box;
}

Vector3 UIMath::UIStepToLocal(const Transform& space, Vector2 step) {
  const UIRoot* root = UIRoot::Of(*space.gameObject());
  // Without a root the step is taken as a world step.
  const Vector3 world = root ? root->transform()->TransformVector(step) : Vector3(step);
  return space.InverseTransformVector(world);
}

void UIMath::RepositionLayout(Transform* container) {
  if (!container) return;
  for (UILayout* layout : container->gameObject()->GetComponents<UILayout>()) layout->Reposition();
}

}  // namespace sv
