#pragma once
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The top bar: the career's money and gems, and the back button.
class TopMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "TopMenu";
  sv::Ref<sv::UILabel> money;
  sv::Ref<sv::UILabel> gem;

  void Start() override { Refresh(); }
  void Refresh() override;
  // The same as the back key.
  void BackAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
