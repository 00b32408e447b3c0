#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// A row of the field's level list: the level and its daily gems.
class FieldItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FieldItem";
  sv::Ref<sv::UILabel> level, num;

  void Set(int lv, int yield);
};

}  // namespace baseball
