/*
 * Words the extra-base question from the play's result and the base reached, and keeps the two
 * callbacks for its buttons.
 */
#include "baseball/screen/DialogGoExtraBase.h"

namespace baseball {

void DialogGoExtraBase::Setup(std::function<void()> go, std::function<void()> stay,
                              const std::string& result, int baseNum, const std::string& name,
                              int runnerSpeed) {
  goAction = std::move(go);
  stayAction = std::move(stay);
  SetLabel(resultInfo, result);
  SetLabel(playerName, name);
  SetLabel(speed, "SPEED: " + std::to_string(runnerSpeed));
  // The result is compared as text, so the caller must pass exactly this string; it takes
  // precedence over baseNum.
  if (result == "Fly out!") {
    SetLabel(runnerInfo, "Advanced Runner at 3rd base.");
  } else if (baseNum == 3) {
    SetLabel(runnerInfo, "Advanced Runner is running to 3rd base.");
  } else if (baseNum == 2) {
    SetLabel(runnerInfo, "Advanced Runner is running to 2nd base.");
  }
  // The buttons name the base after the one reached: 2 offers 3rd or staying at 2nd, any other
  // number offers home or staying at 3rd.
  SetLabel(buttonGo, baseNum == 2 ? "GO TO 3RD!" : "GO HOME!");
  SetLabel(buttonStay, baseNum == 2 ? "STAY AT 2ND!" : "STAY AT 3RD!");
}

const sv::MethodTable& DialogGoExtraBase::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogGoExtraBase>()
                                           .Add("GoAction", &DialogGoExtraBase::GoAction)
                                           .Add("StayAction", &DialogGoExtraBase::StayAction);
  return table;
}

}  // namespace baseball
