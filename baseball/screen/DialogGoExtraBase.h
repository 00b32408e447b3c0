#pragma once
#include <functional>
#include <string>

#include "baseball/screen/DialogParts.h"

namespace baseball {

// After a hit or a fly out: the lead runner tries for the next base or holds.
class DialogGoExtraBase : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogGoExtraBase";
  std::function<void()> goAction, stayAction;
  sv::Ref<sv::UILabel> resultInfo, runnerInfo, playerName, speed, buttonGo, buttonStay;

  // baseNum is the base (2 or 3) the lead runner reaches on the play.
  void Setup(std::function<void()> go, std::function<void()> stay, const std::string& result,
             int baseNum, const std::string& name, int runnerSpeed);
  void GoAction() { Answer(goAction); }
  void StayAction() { Answer(stayAction); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
