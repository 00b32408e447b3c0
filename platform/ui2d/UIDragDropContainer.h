#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {

class Transform;

// Marks an object on which dragged items may be dropped; a dropped item moves under
// `reparentTarget` (the container's own object when none is set).
class UIDragDropContainer : public Component {
 public:
  static constexpr std::string_view kClassName = "UIDragDropContainer";
  Ref<Transform> reparentTarget;

  Transform* target() const { return reparentTarget ? reparentTarget.get() : transform(); }
};

}  // namespace sv
