#pragma once
#include "baseball/foundation/common/ECurrencyType.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/RatingBlock.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"

namespace baseball {

// One player of the free-agent offer: his card and his two prices, in gems and in money; a
// bought player joins the roster and his new-player card opens.
class FreePlayerItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FreePlayerItem";
  RatingBlock block;
  sv::Ref<sv::UILabel> price1, price2;
  int id = 0;
  ERosterPositionType swapPosition = ERosterPositionType::Inactive;

  void Set(int playerID);
  void BuyWithHardCurrency() { BuyAction(ECurrencyType::HARD); }
  void BuyWithSoftCurrency() { BuyAction(ECurrencyType::SOFT); }
  void BuyAction(ECurrencyType currency);
  void OnPurchaseFinished(bool success);
  void AddPlayerToRoster();

  const sv::MethodTable& Methods() const override;
};

// The free-agent shop: one row per player of the current offer. Its tab buttons to the draft
// shop show while it or that shop is in.
class StoreFreeAgentsMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "StoreFreeAgentsMenu";
  sv::Ref<sv::GameObject> buttonDraft, buttonFree;
  sv::Template playerPrefab, titilePrefab;
  sv::Ref<UIVTable> table;

  void Init() override;
  void OnEnter() override;
  void OnExit() override;
  void Refresh() override;
  void AddRosterTitle(const std::string& title);
  void AddNewPlayerItem(int playerId);
};

}  // namespace baseball
