#pragma once
#include <string>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"

namespace baseball {

// The club's figures in one scrolling list: the win-loss records of all games, the season,
// the cup and quick games, then the batting and pitching totals.
class StatsTeamMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "StatsTeamMenu";
  // A section title row and a value row (carrying a StatsTeamItem).
  sv::Template titlePrefab, dataPrefab;
  sv::Ref<UIVTable> table;

  void Init() override;
  void OnEnter() override;
  void Refresh() override;
  void AddHeader(const std::string& title);
  void AddStatsTeamItem(const std::string& s1, const std::string& s2);
};

}  // namespace baseball
