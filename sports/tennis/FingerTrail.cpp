/*
 * Drags a chain of sprites after the pressed pointer. `index` counts the frames of the current
 * press and so how far the chain has unfolded; Disable sets it back, and can also be called by
 * name.
 */
#include "sports/tennis/FingerTrail.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace tennis {

void FingerTrail::Start() { Disable(); }

void FingerTrail::Update() {
  if (!sv::Input::GetMouseButton(0)) {
    // Hides once after a press, not on each idle frame.
    if (index > 0) Disable();
    return;
  }
  const int count = static_cast<int>(sprites.size());
  if (count == 0) return;
  if (index < count && sprites[index]) sprites[index]->gameObject()->SetActive(true);
  // Goes from tail to front so that each sprite takes its neighbour's old place; the other way
  // round they would all land on one point. `index` grows past the list during a long press, hence
  // the clamp.
  for (int i = std::min(index, count - 1); i >= 1; --i) {
    if (sprites[i] && sprites[i - 1]) sprites[i]->SetPosition(sprites[i - 1]->position());
  }
  const sv::Vector3 finger = sv::Input::mousePosition();
  if (sprites[0]) sprites[0]->SetPosition({finger.x, finger.y, 0});
  ++index;
}

void FingerTrail::Disable() {
  index = 0;
  for (const auto& sprite : sprites) {
    if (sprite) sprite->gameObject()->SetActive(false);
  }
}

const sv::MethodTable& FingerTrail::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<FingerTrail>().Add("Disable", &FingerTrail::Disable);
  return table;
}

}  // namespace tennis
