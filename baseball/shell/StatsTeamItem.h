#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// One row of the club statistics: a title and its value.
class StatsTeamItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "StatsTeamItem";
  sv::Ref<sv::UILabel> label1, label2;

  void Set(const std::string& s1, const std::string& s2);
};

}  // namespace baseball
