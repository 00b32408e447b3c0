#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

// A position and rotation, compared exactly: a pose read back unchanged means nobody moved it.
struct Pose {
  Vector3 position;
  Quaternion rotation;

  bool operator==(const Pose& o) const {
    return position.x == o.position.x && position.y == o.position.y &&
           position.z == o.position.z && rotation.x == o.rotation.x &&
           rotation.y == o.rotation.y && rotation.z == o.rotation.z && rotation.w == o.rotation.w;
  }
};

inline bool SameVector(const Vector3& a, const Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace sv
