/*
 * Walks the hierarchy once and puts the widgets to show in the group of the nearest panel above
 * them. Alphas are multiplied on the way down. Both sorts by depth must be stable, because ties
 * rely on the order of the walk.
 */
#include "platform/ui2d/UIDrawOrder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {
namespace {

// `inherited` is the final alpha of the nearest rect above; the alphas come out as
// UIRect::finalAlpha() gives them, without walking up again for every widget.
void Walk(const GameObject& go, size_t group, float inherited, std::vector<UIDrawGroup>& groups) {
  if (!go.activeInHierarchy()) return;
  UIPanel* panel = nullptr;
  std::vector<UIWidget*> widgets;
  for (const auto& c : go.components()) {
    auto* rect = dynamic_cast<UIRect*>(c.get());
    if (!rect) continue;
    if (UIWidget* w = rect->asWidget())
      widgets.push_back(w);
    else if (!panel)
      panel = rect->asPanel();
  }
  if (panel) {
    if (!panel->enabled()) return;
    groups.push_back({panel, {}});
    // An index is passed down, because adding groups can move the vector's contents.
    group = groups.size() - 1;
    inherited *= panel->alpha();
  }
  const float own = inherited;
  for (UIWidget* w : widgets) {
    const float alpha = w->alpha() * own;
    // The first widget's alpha passes to the children even when that widget is disabled: 0.5 from
    // above times 0.8 gives them 0.4.
    if (w == widgets.front()) inherited = alpha;
    if (w->isActiveAndEnabled()) groups[group].widgets.push_back({w, alpha});
  }
  for (Transform* child : go.transform()->children()) {
    Walk(*child->gameObject(), group, inherited, groups);
  }
}

// Widgets outside any panel rank as depth 0, so panels of negative depth are drawn beneath them.
int DepthOf(const UIDrawGroup& g) { return g.panel ? g.panel->depth() : 0; }

}  // namespace

std::vector<UIDrawGroup> UIDrawOrder::Collect(const UIRoot& root) {
  std::vector<UIDrawGroup> groups(1);
  Walk(*root.gameObject(), 0, 1, groups);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return DepthOf(a) < DepthOf(b); });
  for (auto& g : groups) {
    std::stable_sort(g.widgets.begin(), g.widgets.end(), [](const auto& a, const auto& b) {
      return a.widget->depth() < b.widget->depth();
    });
  }
  return groups;
}

}  // namespace sv
