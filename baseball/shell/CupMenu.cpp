/*
 * Shows the career's cup as a bracket. Entering the menu makes and saves a cup when the career has
 * none, then UpdateItem redraws the rounds, the prize and the difficulty from the career. A
 * round's look follows from comparing its index with the cup's current round number. Without a
 * career or a cup, UpdateItem leaves the widgets as they were.
 */
#include "baseball/shell/CupMenu.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;

void Name(const sv::Ref<sv::UILabel>& label, bool shown, const std::string& text,
          const sv::Color& color) {
  if (!label) return;
  label->gameObject()->SetActive(shown);
  if (!shown) return;
  label->SetText(text);
  label->SetColor(color);
}

// Gives an empty text when the cup has no roster list, the list is too short or the entry has no
// name; r must not be negative.
std::string OpponentName(const MyCupData& cup, int r) {
  if (!cup.rosterData || r >= static_cast<int>(cup.rosterData->size())) return "";
  const auto& roster = (*cup.rosterData)[static_cast<size_t>(r)];
  return roster && roster->Name ? *roster->Name : "";
}

}  // namespace

const sv::Color CupMenu::kOrange(0.91f, 0.58f, 0.1f, 1);
const sv::Color CupMenu::kGrey(0.35f, 0.35f, 0.35f, 1);

void CupMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (TutorialsManager::instance) TutorialsManager::instance->SetFirstCup();
  MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  // A cup already under way is kept, so coming back to the menu does not reset its progress.
  if (career && !career->cupData && tables) {
    career->cupData = tables->GetMyCupData(career->cupDiffNum);
    S::Save();
  }
  UpdateItem();
}

void CupMenu::UpdateItem() {
  const MyTeamData* career = S::Career();
  if (!career || !career->cupData) return;
  // With roundNum 2, rounds 0 and 1 draw as won, 2 as current and 3 as later; with roundNum 4 all
  // four are won.
  for (int r = 0; r < kRounds; ++r) DrawRound(r, career->cupData->roundNum, *career->cupData);
  UpdateReward();
  UpdateDiffcult();
}

// A won round is orange with the user as winner, the current round highlighted with both
// names, a later round plain and nameless.
void CupMenu::DrawRound(int r, int current, const MyCupData& cup) {
  const size_t k = static_cast<size_t>(r);
  const bool won = r < current;
  const bool now = r == current;
  const sv::Color lineColor = won ? kOrange : sv::Color::white();
  for (size_t e : {0u, 1u, 4u}) {
    if (line[k][e]) line[k][e]->SetColor(lineColor);
  }
  Name(name[k][0], won || now, GlobeData::UserName, kOrange);
  Name(name[k][1], won || now, OpponentName(cup, r), sv::Color::white());
  Name(name[k][2], won, GlobeData::UserName, kOrange);
  S::Show(bgYellow[k], now);
  S::Show(bgGray[k], !now);
  S::Show(labelWin[k], won);
  const sv::Color mark = won ? kGrey : now ? kOrange : sv::Color::white();
  if (spriteArrow[k]) spriteArrow[k]->SetColor(mark);
  if (labelRound[k]) labelRound[k]->SetColor(mark);
}

void CupMenu::UpdateReward() {
  const MyTeamData* career = S::Career();
  if (career && career->cupReward && reward) reward->Show(*career->cupReward);
}

void CupMenu::UpdateDiffcult() {
  const MyTeamData* career = S::Career();
  if (!career) return;
  for (size_t i = 0; i < difficultY.size(); ++i) {
    // Difficulty 3 shows stars 0 to 2; above 8 the row is simply full and the label carries the
    // number.
    S::Show(difficultY[i], static_cast<int>(i) < career->cupDiffNum);
  }
  if (difficultNum) difficultNum->SetText("DIFFICULTY:" + std::to_string(career->cupDiffNum));
}

}  // namespace baseball
