#include "platform/ui2d/UIDrawOrder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {
namespace {

void Walk(const GameObject& go, size_t group, std::vector<UIDrawGroup>& groups) {
  if (!go.activeInHierarchy()) return;
  if (auto* panel = go.GetComponent<UIPanel>()) {
    if (!panel->enabled()) return;
    groups.push_back({panel, {}});
    group = groups.size() - 1;
  }
  for (const auto& c : go.components()) {
    auto* widget = dynamic_cast<UIWidget*>(c.get());
    if (widget && widget->isActiveAndEnabled()) groups[group].widgets.push_back(widget);
  }
  for (Transform* child : go.transform()->children()) Walk(*child->gameObject(), group, groups);
}

int DepthOf(const UIDrawGroup& g) { return g.panel ? g.panel->depth() : 0; }

}  // namespace

std::vector<UIDrawGroup> UIDrawOrder::Collect(const UIRoot& root) {
  std::vector<UIDrawGroup> groups(1);
  Walk(*root.gameObject(), 0, groups);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return DepthOf(a) < DepthOf(b); });
  for (auto& g : groups) {
    std::stable_sort(g.widgets.begin(), g.widgets.end(),
                     [](const UIWidget* a, const UIWidget* b) { return a->depth() < b->depth(); });
  }
  return groups;
}

}  // namespace sv
