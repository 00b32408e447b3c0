/*
 * Lists the club's figures as titled sections in one scrolling table. Refresh empties the table
 * and, when a career exists, adds four record sections followed by the batting and pitching
 * totals, 45 rows in all. Values are formatted from the career's statistics at that moment;
 * OnEnter only scrolls back to the top and leaves the rows as they are.
 */
#include "baseball/shell/StatsTeamMenu.h"

#include <utility>
#include <vector>

#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/BaseballStatFormat.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/StatsColumns.h"
#include "baseball/shell/StatsTeamItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {
namespace {

using F = BaseballStatFormat;

struct Record {
  const char* title;
  std::vector<ETeamStats> rows;
};

// The win-loss sections in game-kind order (all games, season, cup, quick games).
const std::vector<Record>& Records() {
  using T = ETeamStats;
  // The position in this list is also the record type passed to GetFormattedTeamStat: the CUP rows
  // are asked for with type 2. Moving a section would therefore show another type's figures under
  // its title.
  static const std::vector<Record> records = {
      {"OVERALL", {T::GamesPlayed, T::Wins, T::Losses, T::PCT}},
      {"SEASON", {T::Wins, T::Losses, T::PCT, T::Champions}},
      {"CUP", {T::Wins, T::Losses, T::PCT, T::Champions}},
      {"QUICK", {T::Wins, T::Losses, T::PCT}}};
  return records;
}

}  // namespace

void StatsTeamMenu::Init() {
  ShellMenu::Init();
  Refresh();
}

void StatsTeamMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (table) table->SetScrollY(0);
}

void StatsTeamMenu::Refresh() {
  ShellMenu::Refresh();
  if (!table) return;
  table->SetScrollY(0);
  // Clearing comes before the career check, so without a career the list is left empty rather than
  // showing old rows.
  table->Clear();
  const MyTeamData* career = ShellServices::Career();
  if (!career) return;
  const MyStatsData& stats = career->statsData;
  for (int type = 0; type < static_cast<int>(Records().size()); ++type) {
    AddHeader(Records()[type].title);
    for (ETeamStats stat : Records()[type].rows) {
      AddStatsTeamItem(F::GetStatAbbreviation(stat), F::GetFormattedTeamStat(type, stat, stats));
    }
  }
  // These totals come from stats.team and take no record type, unlike the sections above.
  for (const auto& [title, columns] : {std::pair{"BATTING", StatsColumns::kBatting},
                                       std::pair{"PITCHING", StatsColumns::kPitching}}) {
    AddHeader(title);
    for (EStats stat : columns) {
      AddStatsTeamItem(F::GetStatAbbreviation(stat), F::GetFormattedTeamStat(stat, stats.team));
    }
  }
}

void StatsTeamMenu::AddHeader(const std::string& title) {
  sv::GameObject* row = sv::Templates::Instantiate(titlePrefab.name);
  if (!row) return;
  table->AddItem(row, TableItemId());
  if (auto* label = row->GetComponentInChildren<sv::UILabel>(true)) label->SetText(title);
  // Events on the row are passed to the table's object, so that a drag starting on a row can reach
  // the list.
  SetForwardEventsTarget(*row, table->gameObject());
}

void StatsTeamMenu::AddStatsTeamItem(const std::string& s1, const std::string& s2) {
  sv::GameObject* row = sv::Templates::Instantiate(dataPrefab.name);
  if (!row) return;
  if (auto* item = row->GetComponent<StatsTeamItem>()) item->Set(s1, s2);
  table->AddItem(row, TableItemId());
  SetForwardEventsTarget(*row, table->gameObject());
}

}  // namespace baseball
