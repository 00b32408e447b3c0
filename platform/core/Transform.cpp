/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on each read. World setters convert their value into the parent's space and store it
 * through the local setters. A link lives in two places, parent_ and the parent's children_, which
 * SetParent and Unlink change together. SetParent also tells the World about the move and about
 * any change in active state.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace sv {

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
  // Scales multiply per axis, so (2, 1, 1) over (3, 1, 1) gives (6, 1, 1). The skew of a rotated
  // child under an uneven scale is not captured here; localToWorldMatrix does keep it.
  Vector3 s = parent_ ? parent_->lossyScale() : Vector3::one();
  return Vector3::Scale(s, localScale_);
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the local one is the parent's inverse times q, in that
  // order.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // Scale, then rotation, then offset, as in TRS. With scale 2, no rotation and position (1, 0,
  // 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

namespace {
Vector3 Unscale(const Vector3& v, const Vector3& s) {
  // An axis scaled to 0 can't be undone, so it reads 0 instead of infinity or NaN.
  auto safe = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undoes TransformPoint from the root downwards, with its steps reversed: (7, 0, 0) less (1, 0,
  // 0) is (6, 0, 0), and dividing by scale 2 gives back (3, 0, 0).
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Unscale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  // Rotation alone is undone, so scale has no effect, unlike in InverseTransformVector.
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // No position is added, since a vector is an offset and not a place.
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return Unscale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
  Vector3 forward = point - position();
  // A point at the transform's own position gives no direction to face, so the rotation is kept.
  if (forward.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(forward, up));
}

void Transform::LookAt(const Transform& target, const Vector3& up) { LookAt(target.position(), up); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
  // The walk starts at this transform, so it counts as its own child; SetParent relies on that to
  // refuse a transform as its own parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::Unlink() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  ++changes_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from this transform's own subtree would close a loop, and the walks up the chain
  // would not end.
  if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
  // The world pose and active state are read through the old parent, so they must be taken before
  // Unlink.
  const Vector3 p = position();
  const Quaternion q = rotation();
  const Vector3 s = lossyScale();
  const bool wasActive = gameObject()->activeInHierarchy();
  Unlink();
  parent_ = parent;
  ++changes_;
  if (parent) parent->children_.push_back(this);
  World::Get().Reparented(*gameObject());
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(q);
    // The kept world scale is divided by the new parent's: 6 under a parent of 2 is stored as 3.
    SetLocalScale(parent ? Unscale(s, parent->lossyScale()) : s);
  }
  // A move under an inactive parent (or out of one) changes what is active in the hierarchy.
  const bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
  const bool nowActive = parentActive && gameObject()->activeSelf();
  if (wasActive != nowActive) World::Get().HierarchyChanged(*gameObject(), nowActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject()->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a failed search below one goes on to the next: "A/B" is found
    // even if only the second A has a B.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    // A root is in no children_ list, so its place among the scene's roots is used.
    auto roots = gameObject()->scene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
  }
  auto& list = parent_->children_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, const_cast<Transform*>(this));
  // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C first
  // leaves B, C and then gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

}  // namespace sv
