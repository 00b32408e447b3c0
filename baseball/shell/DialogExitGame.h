#pragma once
#include "baseball/foundation/ui/UIDialog.h"

namespace baseball {

// Asks before the game quits; leaves room between its text and buttons for the host's exit ad.
class DialogExitGame : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogExitGame";
  sv::Ref<sv::GameObject> button;
  sv::Ref<sv::GameObject> label;

  void Setup();
  void SetOpen();
  void SetClose();
  void Hide() { SetClose(); }
  void YesAction();
  void NoAction();
  void ShowMoreGames();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
