/*
 * Fills two side-by-side grids from the career's player statistics: names on the left, figures on
 * the right. Refresh clears both, adds the columns, writes a header row and then one row for each
 * id from SortedPlayers. The derived menu decides the columns, the listing rule and the name
 * source through kind and Names. Both grids must receive their rows in step, because one row index
 * selects in both.
 */
#include "baseball/shell/StatsPlayerMenu.h"

#include <sstream>
#include <utility>

#include "baseball/foundation/common/NumberText.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/PlayerDataList.h"
#include "baseball/shell/BaseballStatFormat.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

using F = BaseballStatFormat;

void StatsPlayerMenu::Init() {
  ShellMenu::Init();
  Refresh();
}

std::vector<std::string> StatsPlayerMenu::Titles() const {
  std::vector<std::string> titles;
  for (EStats stat : kind().columns) titles.push_back(F::GetStatAbbreviation(stat));
  return titles;
}

void StatsPlayerMenu::Refresh() {
  const MyTeamData* career = ShellServices::Career();
  if (!LeftTable || !RightTable || !career) return;
  LeftTable->Clear();
  LeftTable->AddColumn();
  RightTable->Clear();
  const std::vector<std::string> titles = Titles();
  // Columns are added before any cell, one for each title, so that the column indices passed to
  // AddRow exist.
  for (size_t k = 0; k < titles.size(); ++k) RightTable->AddColumn();
  AddLeftHeaderItem(kind().header);
  AddRightHeaderItems(titles);
  const DictionaryOfStats& stats = career->statsData.playerStats;
  const PlayerDataList* names = Names();
  for (int id : SortedPlayers(stats)) {
    // A player missing from the name list still gets a row, titled with the numeric id.
    const PlayerData* player = names ? names->getByID(id) : nullptr;
    AddLeftItem(player ? ShortName(player->PlayerName) : std::to_string(id));
    std::vector<std::string> values;
    for (EStats stat : kind().columns) values.push_back(F::GetFormattedPlayerStat(id, stat, stats));
    AddRightItems(values);
  }
  // The grids place their rows when a selection is set: the wanted cell, else the top left.
  const bool chosen = selectedColumn != -1 && selection != -1;
  RightTable->SetSelection(chosen ? selectedColumn : 0, chosen ? selection : 0, false);
  LeftTable->SetSelection(0, chosen ? selection : 0, false);
}

// The default sort column 1 is at-bats for batting and innings pitched for pitching; an index
// outside 0 to 11 selects the fallback statistic.
std::vector<int> StatsPlayerMenu::SortedPlayers(const DictionaryOfStats& playerStats) const {
  const EStats sortBy = _sortColumn >= 0 && _sortColumn < StatsColumns::kCount
                            ? kind().columns[static_cast<size_t>(_sortColumn)]
                            : kind().fallback;
  std::vector<std::pair<int, float>> players;
  for (const auto& [key, stats] : playerStats.Items) {
    if (stats.Get(kind().listedBy) < 1) continue;
    // The statistics are keyed by text, so an entry whose key is not an integer is left out.
    const std::optional<int> id = NumberText::Int(key);
    if (!id) continue;
    // Sorting uses the number as it is displayed, so values that are formatted alike count as
    // equal. A text that does not parse counts as 0.
    const std::string shown = F::GetFormattedPlayerStat(*id, sortBy, playerStats);
    players.emplace_back(*id, NumberText::Float(shown).value_or(0.0f));
  }
  // Writing the bound as i + 1 keeps the unsigned arithmetic from wrapping on an empty list.
  // Descending, 3, 5, 9 becomes 5, 3, 9, then 9, 3, 5 in the first pass, and 9, 5, 3 in the
  // second.
  for (size_t i = 0; i + 1 < players.size(); ++i) {
    for (size_t j = i + 1; j < players.size(); ++j) {
      const bool swap = _bSortDescending ? players[j].second > players[i].second
                                         : players[j].second < players[i].second;
      if (swap) std::swap(players[i], players[j]);
    }
  }
  std::vector<int> ids;
  for (const auto& [id, value] : players) ids.push_back(id);
  return ids;
}

// Words after the second are dropped, so "Abc De Fgh" gives "A.De"; an empty name gives an empty
// text.
std::string StatsPlayerMenu::ShortName(const std::string& name) {
  std::istringstream words(name);
  std::string first, second;
  words >> first >> second;
  if (second.empty()) return first;
  return first.substr(0, 1) + "." + second;
}

// A negative column means the left grid, whose single column is 0; other values index the right
// grid.
void StatsPlayerMenu::AddRow(const sv::Template& tmpl, const std::string& text, int column) {
  UIXTable* table = column < 0 ? LeftTable.get() : RightTable.get();
  sv::GameObject* cell = sv::Templates::Instantiate(tmpl.name);
  if (!cell) return;
  if (auto* label = cell->GetComponentInChildren<sv::UILabel>(true)) label->SetText(text);
  table->AddItem(cell, column < 0 ? 0 : column, TableItemId());
  if (column != 0) return;
  // Only column 0 of the right grid gets here, so each row has one bar, header row included. The
  // offset 453 must match kRowBgOffset in the layout, which shifts the bar's box to suit.
  sv::GameObject* bg = sv::Templates::Instantiate(titleBg.name, cell->transform());
  if (!bg) return;
  bg->transform()->SetLocalPosition({453, 0, 0});
  bg->transform()->SetLocalScale(sv::Vector3::one());
}

void StatsPlayerMenu::AddLeftHeaderItem(const std::string& text) {
  AddRow(statsPlayerLeftRowHeaderItem, text, -1);
}

void StatsPlayerMenu::AddLeftItem(const std::string& text) { AddRow(statsPlayerLeftRowItem, text, -1); }

void StatsPlayerMenu::AddRightHeaderItems(const std::vector<std::string>& headerItems) {
  for (size_t k = 0; k < headerItems.size(); ++k) {
    AddRow(statsPlayerRightRowHeaderItem, headerItems[k], static_cast<int>(k));
  }
}

void StatsPlayerMenu::AddRightItems(const std::vector<std::string>& headerItems) {
  for (size_t k = 0; k < headerItems.size(); ++k) {
    AddRow(statsPlayerRightRowItem, headerItems[k], static_cast<int>(k));
  }
}

}  // namespace baseball
