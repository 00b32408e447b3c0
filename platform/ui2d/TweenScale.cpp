/*
 * Passes the tweened value straight to and from the transform's local scale.
 */
#include "platform/ui2d/TweenScale.h"

namespace sv {

Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::SetValue(const Vector3& value) { transform()->SetLocalScale(value); }

}  // namespace sv
