/*
 * Picks the topmost object under a point by first filtering colliders by geometry and clipping,
 * then comparing draw ranks. The ranks are built after something was hit, so a miss skips
 * collecting the draw order.
 */
#include "platform/ui2d/UIHitTest.h"

#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIDrawOrder.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {
namespace {

// One counter runs across all groups, so ranks compare between panels as well as within one.
std::unordered_map<const UIWidget*, int> DrawRanks(const UIRoot& root) {
  std::unordered_map<const UIWidget*, int> ranks;
  int rank = 0;
  for (const UIDrawGroup& group : UIDrawOrder::Collect(root)) {
    for (const UIDrawItem& item : group.widgets) ranks[item.widget] = rank++;
  }
  return ranks;
}

bool Touches(const UICollider& collider, const Vector3& point) {
  if (!collider.isActiveAndEnabled() || !collider.Contains(point)) return false;
  const UIPanel* panel = collider.gameObject()->GetComponentInParent<UIPanel>(true);
  return !panel || panel->IsVisible(point);
}

}  // namespace

GameObject* UIHitTest::TopMost(const UIRoot& root, const Vector3& worldPoint) {
  std::vector<UICollider*> hits;
  for (UICollider* c : root.gameObject()->GetComponentsInChildren<UICollider>()) {
    if (Touches(*c, worldPoint)) hits.push_back(c);
  }
  if (hits.empty()) return nullptr;
  const auto ranks = DrawRanks(root);
  GameObject* best = nullptr;
  // Starts below -1, the rank of a collider whose widget is not in the draw order, so such a
  // collider can still win when nothing ranked is hit.
  int bestRank = -2;
  for (UICollider* c : hits) {
    auto it = ranks.find(c->depthWidget());
    const int rank = it == ranks.end() ? -1 : it->second;
    // On equal ranks the later collider in the list wins.
    if (rank >= bestRank) {
      best = c->gameObject();
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace sv
