#pragma once
#include "baseball/foundation/ui/UIDialog.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The team's field: its level 1-10, the next level for gems, and its gems collected once a day.
class DialogField : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogField";
  sv::Ref<sv::GameObject> collectObj;
  sv::Ref<sv::UILabel> labelLevel, labelLevelUp, labelCollectNum;
  sv::Ref<sv::GameObject> levelUpObj, collectedObj, buttonCollectObj;
  sv::Ref<sv::GameObject> smallField, largeField;

  void Setup();
  void UpdateDialog();
  void LevelUpAction();
  void GetDailyAction();
  void ShowLevel();
  void CloseAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
