/*
 * Applies a move as differences from the offset already applied, so changes made to the value by
 * others survive.
 */
#include "platform/tween/BlendTween.h"

#include <utility>

namespace sv {

BlendTween::BlendTween(Getter get, Setter set, Vector3 by)
    : get_(std::move(get)), set_(std::move(set)), by_(by) {}

void BlendTween::Apply(float eased, int loopIndex) {
  const Vector3 offset = by_ * (eased + static_cast<float>(loopIndex));
  set_(get_() + (offset - applied_));
  applied_ = offset;
}

}  // namespace sv
