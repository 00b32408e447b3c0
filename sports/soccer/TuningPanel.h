#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace soccer {

// The developer's tuning sliders over the shoot-out, hidden until F1 shows them (F1 again
// hides them); no rule of the game depends on them.
class TuningPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TuningPanel";

  sv::Ref<sv::GameObject> panel;

  void Update() override;
  void Toggle();

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
