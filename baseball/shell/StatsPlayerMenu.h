#pragma once
#include <string>
#include <vector>

#include "baseball/foundation/ui/UIXTable.h"
#include "baseball/shell/ShellMenu.h"
#include "baseball/shell/StatsColumns.h"
#include "platform/core/Templates.h"

namespace baseball {

class DictionaryOfStats;
class PlayerDataList;

// A table of the career's players and their statistics: the short names in the left table,
// one column per statistic in the right table, the players sorted on one column. The batting
// and the pitching menus differ only in their columns, their listing rule and their names.
class StatsPlayerMenu : public ShellMenu {
 public:
  sv::Ref<UIXTable> LeftTable, RightTable;
  sv::Template statsPlayerLeftRowHeaderItem, statsPlayerLeftRowItem,
      statsPlayerRightRowHeaderItem, statsPlayerRightRowItem;
  // A background added to the first cell of every right-hand row.
  sv::Template titleBg;
  int selectedColumn = -1;
  int selection = -1;
  // Index into the columns of the sort column; -1 sorts on the fallback statistic.
  int _sortColumn = 1;
  bool _bSortDescending = true;

  void Init() override;
  void Refresh() override;

  void AddLeftHeaderItem(const std::string& text);
  void AddLeftItem(const std::string& text);
  void AddRightHeaderItems(const std::vector<std::string>& headerItems);
  void AddRightItems(const std::vector<std::string>& headerItems);

  // The ids of the listed players in shown order: the players with at least one of the
  // listing statistic, sorted by an exchange sort on the sort value.
  std::vector<int> SortedPlayers(const DictionaryOfStats& playerStats) const;
  // "Xyz Abc" as "X.Abc"; a one-word name as it stands.
  static std::string ShortName(const std::string& name);

 protected:
  struct Kind {
    const char* header;
    StatsColumns::List columns;
    EStats listedBy;
    EStats fallback;
  };
  virtual const Kind& kind() const = 0;
  virtual const PlayerDataList* Names() const = 0;

 private:
  void AddRow(const sv::Template& tmpl, const std::string& text, int column);
  std::vector<std::string> Titles() const;
};

}  // namespace baseball
