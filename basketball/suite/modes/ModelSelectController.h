#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// Inside the single-player controller: each time it is enabled it wakes the one mode
// controller that GlobalData's single-player mode names.
class ModelSelectController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ModelSelectController";

  sv::Ref<sv::GameObject> _challengeController;
  sv::Ref<sv::GameObject> _arcadeController;
  sv::Ref<sv::GameObject> _timeattackController;
  sv::Ref<sv::GameObject> _notmissController;
  sv::Ref<sv::GameObject> _freethrowController;
  sv::Ref<sv::GameObject> _3PointController;

  void OnEnable() override;
};

}  // namespace suite
