/*
 * Writes a season greeting, taking the name from GlobeData::UserName and the season number from
 * the career.
 */
#include "baseball/shell/DialogNewSeason.h"

#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellServices.h"

namespace baseball {

void DialogNewSeason::Setup() {
  if (labelName) labelName->SetText(GlobeData::UserName);
  const MyTeamData* career = ShellServices::Career();
  // Without a career this label keeps its layout text, while the name is still set. A seasonYears
  // of 3 reads "Welcome to 3 Season!".
  if (labelWelcome && career) {
    labelWelcome->SetText("Welcome to " + std::to_string(career->seasonYears) + " Season!");
  }
}

const sv::MethodTable& DialogNewSeason::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogNewSeason>().Add("CloseAction", &DialogNewSeason::CloseAction);
  return table;
}

}  // namespace baseball
