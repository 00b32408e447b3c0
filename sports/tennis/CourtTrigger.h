#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tennis {

class TennisGameManager;

// A trigger volume of the court that ends a point when the ball in play enters it: the net,
// or the space behind either baseline.
class CourtTrigger : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CourtTrigger";

  sv::Ref<TennisGameManager> manager;
  bool net = false;

  void OnTriggerEnter(sv::Collider& other) override;
};

}  // namespace tennis
