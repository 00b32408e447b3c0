#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace soccer {

// Tuning panel of the keeper: its level (0 to the player's 13) and how far ahead it dives.
class GKDebug : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GKDebug";

  sv::Ref<sv::Text> _labelLevel, _labelPredictFactor;

  void onValueChange_Level(float level);
  void onValueChange_PredictFactor(float factor);

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
