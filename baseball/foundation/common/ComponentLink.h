#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

// A link from the foundation's rules to an interface that a component of a later room (the
// career shell, the match) implements while its scene runs. The link reads as absent once that
// component is gone, so a rule never calls into a destroyed scene.
template <class T>
class ComponentLink {
 public:
  static T* Current() { return owner_ ? target_ : nullptr; }
  static void Attach(sv::Component& owner, T& target) {
    owner_ = &owner;
    target_ = &target;
  }
  // Only the attached target detaches itself; a stale detach leaves a newer link alone.
  static void Detach(const T& target) {
    if (target_ != &target) return;
    owner_.reset();
    target_ = nullptr;
  }

 protected:
  ComponentLink() = default;
  ~ComponentLink() = default;

 private:
  static inline sv::Ref<sv::Component> owner_;
  static inline T* target_ = nullptr;
};

}  // namespace baseball
