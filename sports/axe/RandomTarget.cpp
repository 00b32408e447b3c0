#include "sports/axe/RandomTarget.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"

namespace axe {

// The draw stays within the children there are, so every child can show and none past the
// last is picked.
void RandomTarget::Awake() {
  const int count = std::min(static_cast<int>(childCount), transform()->childCount());
  if (count <= 0) return;
  shown_ = sv::Random::Range(0, count);
  for (int i = 0; i < count; ++i) transform()->GetChild(i)->gameObject()->SetActive(i == shown_);
}

}  // namespace axe
