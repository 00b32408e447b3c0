#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The title row of the shell's lists: one label.
class TeamRosterSectionTitleItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TeamRosterSectionTitleItem";
  sv::Ref<sv::UILabel> label;

  void Set(const std::string& str) {
    if (label) label->SetText(str);
  }
};

}  // namespace baseball
