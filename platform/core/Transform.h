/*
 * Keeps a local position, rotation and scale per object and links the objects into a tree. The
 * local setters write their field and raise one counter shared by all transforms, while world
 * getters store nothing and work out their answer again on each call. A caller that caches world
 * data can compare changes() with the count it saw earlier instead of comparing poses. The parent
 * and child pointers own nothing: a transform belongs to the component list of its GameObject.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

enum class Space { World, Self };

// Pose and place in the hierarchy. World values are derived from the local ones through the
// parents on every read.
class Transform : public Component {
 public:
  static constexpr std::string_view kClassName = "Transform";
  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    // Counts the call even when the new value equals the old one, so a higher count means that a
    // pose may have changed, not that it did.
    ++changes_;
  }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    ++changes_;
  }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    ++changes_;
  }
  // Goes through SetLocalRotation because that raises the counter; writing the field here directly
  // would leave caches built on changes() stale.
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Matrix4x4 localToWorldMatrix() const;
  // Builds and inverts the whole matrix on each call, so a loop over many points should fetch it
  // once.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  // Applies the rotation only: neither position nor scale affects the result.
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void LookAt(const Vector3& point, const Vector3& up = Vector3::up());
  void LookAt(const Transform& target, const Vector3& up = Vector3::up());

  Transform* parent() const { return parent_; }
  Transform* root() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by slashes.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  // Refers to the live vector, so copy it before a loop that reparents or destroys children; a
  // change to the vector can invalidate the iterators.
  const std::vector<Transform*>& children() const { return children_; }

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Counts the changes of any transform's local pose, scale or parent: whoever saw the same
  // count before knows that no world pose has changed since.
  static uint64_t changes() { return changes_; }

 private:
  friend class World;
  void Unlink();

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  static inline uint64_t changes_ = 0;
};

}  // namespace sv
