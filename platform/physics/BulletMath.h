#pragma once
// Conversions between the engine's math types and Bullet's. The engine's frame is left-handed,
// but a quaternion turns components into components by the same formula in both, so values
// carry over unchanged.
#include <LinearMath/btTransform.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A position and rotation, compared exactly: a pose read back unchanged means nobody moved it.
struct Pose {
  Vector3 position;
  Quaternion rotation;

  btTransform bt() const { return btTransform(ToBt(rotation), ToBt(position)); }
  static Pose Of(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }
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
