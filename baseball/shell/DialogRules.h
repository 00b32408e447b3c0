#pragma once
#include "baseball/foundation/ui/UIDialog.h"

namespace baseball {

// How the season is played and what it pays, in two tabs whose texts are the layout's own.
class DialogRules : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogRules";
  sv::Ref<sv::GameObject> rules, rewards;
  sv::Ref<sv::GameObject> buttonRulesYellow, buttonRulesBlack, buttonRewardsYellow,
      buttonRewardsBlack;

  // Opens on the rules tab.
  void Setup();
  // Shows the rules panel and its highlighted tab when `flag` holds, the rewards otherwise.
  void SetIsRules(bool flag);
  void RulesAction();
  void RewardsAction();
  void CloseAction() { Close(); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
