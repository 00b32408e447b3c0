/*
 * Passes the tweened value straight to and from the transform's local position.
 */
#include "platform/ui2d/TweenPosition.h"

namespace sv {

Vector3 TweenPosition::value() const { return transform()->localPosition(); }
void TweenPosition::SetValue(const Vector3& value) { transform()->SetLocalPosition(value); }

}  // namespace sv
