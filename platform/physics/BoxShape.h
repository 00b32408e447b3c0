#pragma once
#include <memory>

#include "platform/math/Vector3.h"

class btBoxShape;

namespace sv {

// A Bullet box of these half extents (their sign ignored), kept a little thick when flat and
// with corners rounded no more than a small box can take.
std::unique_ptr<btBoxShape> MakeBoxShape(const Vector3& halfExtents);
// Gives a box MakeBoxShape made the extents and rounding MakeBoxShape would give it now.
void ResizeBoxShape(btBoxShape& box, const Vector3& halfExtents);

}  // namespace sv
