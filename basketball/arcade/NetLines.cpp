/*
 * Start() creates the line objects once, and LateUpdate() moves their points onto the cloth's
 * current vertices. The cloth, rings and segments must be set before Start(), which sizes
 * everything from them.
 */
#include "basketball/arcade/NetLines.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Cloth.h"
#include "platform/render/LineRenderer.h"

namespace arcade {
namespace {

const sv::Color kCord{0.96f, 0.96f, 0.96f};

}  // namespace

void NetLines::Start() {
  // Two cords leave each top vertex, one turning each way.
  for (int i = 0; i < 2 * segments; ++i) {
    sv::GameObject& cord = *sv::GameObject::Create("Cord", transform());
    auto& line = *cord.AddComponent<sv::LineRenderer>();
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = kCord;
    line.SetPositionCount(rings);
    cords_.push_back(&line);
  }
  // Places the cords at once, so they are not left at unset positions.
  LateUpdate();
}

void NetLines::LateUpdate() {
  if (!cloth || rings * segments == 0) return;
  const std::vector<sv::Vector3> local = cloth->vertices();
  // The indexing below needs exactly one vertex per ring and column, stored ring by ring.
  if (static_cast<int>(local.size()) != rings * segments) return;
  sv::Transform& frame = *cloth->transform();
  for (int c = 0; c < static_cast<int>(cords_.size()); ++c) {
    sv::LineRenderer* line = cords_[static_cast<size_t>(c)].get();
    if (!line) continue;
    const int start = c % segments;
    const int turn = c < segments ? 1 : -1;
    for (int r = 0; r < rings; ++r) {
      // Adding segments keeps the column non-negative: with 12 segments, start 0 and turn -1, ring
      // 1 gives -1, which wraps to 11.
      const int column = ((start + turn * r) % segments + segments) % segments;
      line->SetPosition(r, frame.TransformPoint(local[static_cast<size_t>(r * segments + column)]));
    }
  }
}

}  // namespace arcade
