#pragma once
#include <array>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"

namespace baseball {

class DraftItem;

// The draft shop: the four draft packs, then, while the inactive players are worth enough
// stars, the offer to trade them all for a free pick. Its tab buttons to the free-agent shop
// show while it or that shop is in.
class StoreDraftMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "StoreDraftMenu";
  sv::Ref<sv::GameObject> buttonDraft, buttonFree;
  sv::Template draftPrefab, tradePrefab;
  sv::Ref<UIVTable> table;
  std::array<sv::Ref<DraftItem>, 4> DraftArry;

  void Init() override;
  void OnEnter() override;
  void OnExit() override;
  void Refresh() override;
  void AddNewDraftItem(int index);
  void AddNewTradeItem();
};

}  // namespace baseball
