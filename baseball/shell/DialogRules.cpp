#include "baseball/shell/DialogRules.h"

#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"

namespace baseball {

using S = ShellServices;

void DialogRules::Setup() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  SetIsRules(true);
  S::Show(rewards, false);
}

void DialogRules::SetIsRules(bool flag) {
  S::Show(rules, flag);
  S::Show(buttonRulesYellow, flag);
  S::Show(buttonRewardsBlack, flag);
  S::Show(rewards, !flag);
  S::Show(buttonRulesBlack, !flag);
  S::Show(buttonRewardsYellow, !flag);
}

void DialogRules::RulesAction() {
  S::PlaySound(SoundIds::ButtonClick);
  SetIsRules(true);
}

void DialogRules::RewardsAction() {
  S::PlaySound(SoundIds::ButtonClick);
  SetIsRules(false);
}

const sv::MethodTable& DialogRules::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogRules>()
                                           .Add("RulesAction", &DialogRules::RulesAction)
                                           .Add("RewardsAction", &DialogRules::RewardsAction)
                                           .Add("CloseAction", &DialogRules::CloseAction);
  return table;
}

}  // namespace baseball
