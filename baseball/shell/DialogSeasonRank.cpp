#include "baseball/shell/DialogSeasonRank.h"

#include <cstdio>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellMenu.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;
constexpr std::array<const char*, 3> kStates = {"STATES.EAST", "STATES.WEST", "STATES.CENTER"};
constexpr std::array<const char*, 3> kUS = {"US.EAST", "US.WEST", "US.CENTER"};

const MySeasonData* Season() {
  const MyTeamData* career = S::Career();
  return career ? career->seasonData.get() : nullptr;
}

}  // namespace

std::string RankItem::Pct(int wins, int played) {
  if (played <= 0) return "0.000";
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(wins) / played);
  return text;
}

void RankItem::Set(int id) {
  const MySeasonData* season = Season();
  if (!season) return;
  const int wins = id >= 0 && id < static_cast<int>(season->victory.size())
                       ? season->victory[static_cast<size_t>(id)]
                       : 0;
  const int played = season->gameNum - 1;
  std::string name = GlobeData::UserName;
  if (id != 0) {
    const bool known = id >= 1 && id <= static_cast<int>(season->rosterData.size()) &&
                       season->rosterData[static_cast<size_t>(id - 1)];
    name = known ? season->rosterData[static_cast<size_t>(id - 1)]->Name.value_or("") : "";
  }
  if (labelName) labelName->SetText(name);
  if (labelNum) labelNum->SetText(std::to_string(wins) + " - " + std::to_string(played - wins));
  if (labelPct) labelPct->SetText(Pct(wins, played));
  if (labelGb) labelGb->SetText(std::to_string(season->GetGb(id)) + ".000");
  S::Show(spriteYellow, id == 0);
  S::Show(spriteBlack, id != 0);
}

void RankTitle::Set(const std::string& text) {
  if (name) name->SetText(text);
}

void DialogSeasonRank::Set() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  ShowTab(true);
  const MySeasonData* season = Season();
  if (!season || !table) return;
  int row = 0;
  for (int d = 0; d < 3; ++d) {
    AddNewRankTitle(kStates[static_cast<size_t>(d)], d);
    for (int team : season->GetRankByDistrict(d)) {
      if (row < static_cast<int>(itemArry.size())) AddNewRankItem(team, row++);
    }
  }
}

void DialogSeasonRank::AddNewRankItem(int teamId, int num) {
  sv::GameObject* row = sv::Templates::Instantiate(rankItem.name);
  if (!row) return;
  table->AddItem(row, TableItemId(teamId));
  ShellMenu::SetForwardEventsTarget(*row, table->gameObject());
  itemArry[static_cast<size_t>(num)] = row->GetComponent<RankItem>();
  if (itemArry[static_cast<size_t>(num)]) itemArry[static_cast<size_t>(num)]->Set(teamId);
}

void DialogSeasonRank::AddNewRankTitle(const std::string& str, int num) {
  sv::GameObject* row = sv::Templates::Instantiate(rankTitle.name);
  if (!row) return;
  table->AddItem(row, TableItemId());
  ShellMenu::SetForwardEventsTarget(*row, table->gameObject());
  titleArry[static_cast<size_t>(num)] = row->GetComponent<RankTitle>();
  if (titleArry[static_cast<size_t>(num)]) titleArry[static_cast<size_t>(num)]->Set(str);
}

void DialogSeasonRank::ShowTab(bool states) {
  S::Show(stateYellow, states);
  S::Show(stateBlack, !states);
  S::Show(usYellow, !states);
  S::Show(usBlack, states);
}

void DialogSeasonRank::Fill(bool states) {
  S::PlaySound(SoundIds::ButtonClick);
  if (table) table->SetScrollY(0);
  ShowTab(states);
  const MySeasonData* season = Season();
  if (!season) return;
  for (size_t d = 0; d < 3; ++d) {
    if (titleArry[d]) titleArry[d]->Set(states ? kStates[d] : kUS[d]);
    const std::vector<int> teams = season->GetRankByDistrict(static_cast<int>(d) + (states ? 0 : 3));
    for (size_t k = 0; k < 3 && k < teams.size(); ++k) {
      if (const auto& item = itemArry[d * 3 + k]) item->Set(teams[k]);
    }
  }
}

void DialogSeasonRank::StateClick() { Fill(true); }
void DialogSeasonRank::USClick() { Fill(false); }

const sv::MethodTable& DialogSeasonRank::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogSeasonRank>()
                                           .Add("StateClick", &DialogSeasonRank::StateClick)
                                           .Add("USClick", &DialogSeasonRank::USClick)
                                           .Add("CloseAction", &DialogSeasonRank::CloseAction);
  return table;
}

}  // namespace baseball
