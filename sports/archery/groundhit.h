#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace archery {

// A debugging aid: logs every contact point of every collision of its object.
class groundhit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "groundhit";
  void OnCollisionEnter(const sv::Collision& collision) override;
};

}  // namespace archery
