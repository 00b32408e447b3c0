#pragma once
#include "baseball/foundation/common/ComponentLink.h"
#include "baseball/foundation/common/EMatchType.h"

namespace baseball {

// What the economy and result rules ask of the career shell. The shell's manager implements it
// and attaches itself while the shell scene runs; elsewhere Current() is none and the rules skip
// the shell's part (its menus only redraw what the save already holds).
class ShellBridge : public ComponentLink<ShellBridge> {
 public:
  // The currency header redraws from the save.
  virtual void RefreshTopMenu() = 0;
  // The draft store and the batter and pitcher team lists redraw from the save.
  virtual void RefreshDraftAndTeamMenus() = 0;
  // Opens the draft roulette for pack 1..4.
  virtual void ShowDialogDraftSpin(int packId) = 0;
  // Tells the player what a watched video paid: a gem when true, 100 money when false.
  virtual void ShowDialogVideoReward(bool isChips) = 0;
  // The match type being prepared on the ready screen.
  virtual EMatchType gameMatchType() const = 0;

 protected:
  ~ShellBridge() = default;
};

}  // namespace baseball
