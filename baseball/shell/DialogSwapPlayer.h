#pragma once
#include <functional>
#include <string>

#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/PlayerSwapItem.h"
#include "platform/core/Templates.h"

namespace baseball {

// The players who may take a player's roster slot; choosing one rewrites the career roster,
// saves, hands both ids to the caller and closes.
class DialogSwapPlayer : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogSwapPlayer";
  using SwapCallback = std::function<void(int replacedId, int chosenId)>;

  sv::Template rosterItemPrefab, rosterTitlePrefab;
  sv::Ref<PlayerSwapItem> player;
  sv::Ref<UIVTable> table;
  int id = 0;
  SwapCallback swapAction;

  void Set(int playerId, SwapCallback callback);
  // Two inactive players are never swapped: the one leaving would be lost from both lists.
  void Swap(int withPlayerId);
  void AddRosterTitle(const std::string& title);
  void AddNewRosterItem(int playerId);
  void CloseAction() { Close(); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
