#pragma once
#include <string_view>

#include "baseball/foundation/ui/UIDialog.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace devscenes {

// Shows its baseball dialog when it starts; the dialog's button calls OnClick, which logs "ss".
class TestUI : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestUI";
  sv::Ref<baseball::UIDialog> ui;

  void Start() override;
  void OnClick();
  const sv::MethodTable& Methods() const override;
};

}  // namespace devscenes
