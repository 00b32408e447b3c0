#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// The pit behind the deck: whatever falls into its trigger stops dead.
class BackgroundCaseCollider : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BackgroundCaseCollider";
  void OnTriggerEnter(sv::Collider& other) override;
};

}  // namespace bowling
