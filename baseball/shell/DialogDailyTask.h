#pragma once
#include "baseball/foundation/ui/UIDialog.h"
#include "platform/core/Templates.h"

namespace baseball {

// The three daily tasks of the day, one row each, with their progress and rewards.
class DialogDailyTask : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogDailyTask";
  sv::Template item;
  sv::Ref<sv::Transform> parent;

  void Setup();
  void AddNewRosterItem(int id);

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
