#pragma once

namespace baseball {

class ShellManager;

// The templates of the season's own dialogs: the rules with the rewards, and the welcome.
class SeasonDialogTemplates {
 public:
  static constexpr const char* kRules = "Shell/DialogRules";
  static constexpr const char* kNewSeason = "Shell/DialogNewSeason";

  static void Register();
  // Points the manager's template fields at the templates.
  static void Assign(ShellManager& shell);
};

}  // namespace baseball
