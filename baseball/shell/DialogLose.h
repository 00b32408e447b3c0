#pragma once
#include <array>

#include "baseball/foundation/ui/UIDialog.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// After a match: offers the player's free draft picks and leads to the draft shop.
class DialogLose : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogLose";
  std::array<sv::Ref<sv::GameObject>, 4> obj;  // one per draft pack
  sv::Ref<sv::UILabel> labelNum;
  sv::Ref<sv::UILabel> labelBg;

  void Setup();
  // Hides every pack's object but the one at x, which keeps its layout state.
  void SetObj(int x);
  void GoAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
