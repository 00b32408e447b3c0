#pragma once
#include <string>

namespace baseball {

class ShellManager;

// The templates of the shell's dialogs, copied under the pop-up root each time one opens:
// a dimmed backdrop that takes every touch, a rounded frame with a title, the dialog's content.
class ShellDialogTemplates {
 public:
  static constexpr const char* kRequest = "Shell/DialogRequest";
  static constexpr const char* kRate = "Shell/DialogRate";
  static constexpr const char* kExitGame = "Shell/DialogExitGame";
  static constexpr const char* kLose = "Shell/DialogLose";
  static constexpr const char* kAutoLoading = "Shell/DialogAutoLoading";
  static constexpr const char* kVideoReward = "Shell/DialogVideoReward";
  static constexpr const char* kSetting = "Shell/DialogSetting";
  static constexpr const char* kSeasonRank = "Shell/DialogSeasonRank";
  static constexpr const char* kRankItem = "Shell/RankItem";
  static constexpr const char* kRankTitle = "Shell/RankTitle";

  static void Register();
  // Points the manager's template fields at the templates.
  static void Assign(ShellManager& shell);
};

}  // namespace baseball
