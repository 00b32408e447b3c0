#pragma once
#include "baseball/foundation/ui/UIDialog.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// A welcome to the season under way, with the team's name. The shell keeps its template but
// nothing opens it.
class DialogNewSeason : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogNewSeason";
  sv::Ref<sv::UILabel> labelName, labelWelcome, labelInfo;

  void Setup();
  void CloseAction() { Close(); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
