#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The small panel of the user level and its three tasks, shown while a level badge is held.
class DialogLevelUp : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DialogLevelUp";
  sv::Ref<sv::UILabel> level;
  std::array<sv::Ref<sv::GameObject>, 3> yellow;
  std::array<sv::Ref<sv::UILabel>, 3> labelTask;

  // Shows the panel, unless the level is the highest.
  void Set();
};

}  // namespace baseball
