/*
 * Picks which draft pack to advertise by scanning the career's pick counts in pack order, then
 * sends the player to the draft on request.
 */
#include "baseball/shell/DialogLose.h"

#include <string>

#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"

namespace baseball {

void DialogLose::Setup() {
  const MyTeamData* career = ShellServices::Career();
  // The first pack with picks wins: counts of 0, 2, 5, 0 show pack 1 with "X2". A missing career
  // skips the loop and is treated like having no picks.
  for (int pack = 0; career && pack < 4; ++pack) {
    const int picks = career->draftNum[pack];
    if (picks <= 0) continue;
    if (labelNum) labelNum->SetText("X" + std::to_string(picks));
    SetObj(pack);
    return;
  }
  // With no picks left, pack 0 stands in without a count.
  SetObj(0);
  if (labelBg) labelBg->gameObject()->SetActive(false);
  if (labelNum) labelNum->gameObject()->SetActive(false);
}

void DialogLose::SetObj(int x) {
  for (int k = 0; k < static_cast<int>(obj.size()); ++k) {
    if (k != x && obj[k]) obj[k]->SetActive(false);
  }
}

void DialogLose::GoAction() {
  if (ShellManager::instance) ShellManager::instance->DraftPressed();
  Close();
}

const sv::MethodTable& DialogLose::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogLose>().Add("GoAction", &DialogLose::GoAction).Add("Close", &DialogLose::Close);
  return table;
}

}  // namespace baseball
