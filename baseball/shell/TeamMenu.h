#pragma once
#include <string>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"

namespace baseball {

class TeamRosterItem;

// Base of the two roster menus: the scrolling list of title and player rows, the player card
// and the swap of a player from a row.
class TeamMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "TeamMenu";
  sv::Template rosterItemPrefab, rosterTitlePrefab;
  sv::Ref<UIVTable> table;

  void Init() override;
  void AddRosterTitle(const std::string& title);
  // A row for a player the tables hold; other ids are skipped.
  void AddNewRosterItem(int playerId);
  void Info(int playerID);
  void Swap(int playerID);
  // The swap dialog's result: the rows of the replaced and the chosen player show each other,
  // with their highlights, and exchange their keys; the list is not rebuilt.
  void SwapPlayers(int replacedId, int chosenId);
  void Cancel() { Refresh(); }

 protected:
  // The entry of both menus: the trade offer once, then the list at its top.
  void EnterList();

 private:
  // The row shows the player, its buttons calling this menu.
  void ShowPlayer(TeamRosterItem& item, int playerId);
};

// Lineup, substitutes and inactive batters.
class TeamBattersMenu : public TeamMenu {
 public:
  static constexpr std::string_view kClassName = "TeamBattersMenu";
  void Init() override;
  void OnEnter() override { EnterList(); }
  void Refresh() override;

  const sv::MethodTable& Methods() const override;
};

// Starters, relievers and inactive pitchers.
class TeamPitchersMenu : public TeamMenu {
 public:
  static constexpr std::string_view kClassName = "TeamPitchersMenu";
  void Init() override;
  void OnEnter() override { EnterList(); }
  void Refresh() override;

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
