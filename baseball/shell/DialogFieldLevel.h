#pragma once
#include "baseball/foundation/ui/UIDialog.h"
#include "platform/core/Templates.h"

namespace baseball {

// The daily gems of every field level, one row per level.
class DialogFieldLevel : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogFieldLevel";
  sv::Template fieldItem;
  sv::Ref<sv::Transform> parent;
  float height = 30;

  void Setup();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
