/*
 * Swaps the old set of path markers for a new one, keeping references so the next call can remove
 * them.
 */
#include "sports/soccer/MyMultiSelection.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace soccer {

void MyMultiSelection::Mark(const std::vector<sv::Vector3>& points) {
  for (auto& marker : _gos) {
    // A marker already destroyed elsewhere leaves an empty reference, which is skipped.
    if (marker) sv::Object::Destroy(marker.get());
  }
  _gos.clear();
  for (const sv::Vector3& point : points) {
    sv::GameObject& marker = *sv::GameObject::Create("Waypoint");
    marker.transform()->SetPosition(point);
    _gos.emplace_back(&marker);
  }
  count = static_cast<int>(points.size());
}

}  // namespace soccer
