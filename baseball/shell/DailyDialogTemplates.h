#pragma once

namespace baseball {

class ShellManager;

// The templates of the dialogs that reward coming back every day: the daily tasks, the
// seven-day bonus, the field and its level list, with their rows and cells.
class DailyDialogTemplates {
 public:
  static constexpr const char* kDailyTask = "Shell/DialogDailyTask";
  static constexpr const char* kDailyBonus = "Shell/DialogDailyBonus";
  static constexpr const char* kField = "Shell/DialogField";
  static constexpr const char* kFieldLevel = "Shell/DialogFieldLevel";

  static void Register();
  // Points the manager's template fields at the templates.
  static void Assign(ShellManager& shell);
};

}  // namespace baseball
