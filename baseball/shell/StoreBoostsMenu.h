#pragma once
#include <array>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// One boost of the boosts shop: its logo, name and description, the count owned, and its
// three gem prices for lots of 1, 3 and 10.
class StoreBoostsItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "StoreBoostsItem";
  sv::Ref<sv::UILabel> labelName, info, ownNum, price1, price2, price3;
  sv::Ref<sv::UISprite> logo;
  int id = 0;

  // Boost id 1 auto-play tickets, 2 ice wraps, 3 energy drinks.
  void Set(int boostId);
  void UpdateNum();
  void BuySingle() { BuyAction(1); }
  void BuyTriple() { BuyAction(2); }
  void BuyTen() { BuyAction(3); }
  void BuyAction(int type);
  void OnPurchaseFinished(bool success);

  const sv::MethodTable& Methods() const override;
};

// The boosts shop: a title and the three boosts.
class StoreBoostsMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "StoreBoostsMenu";
  sv::Template titlePrefab, boostsPrefab;
  sv::Ref<UIVTable> table;
  std::array<sv::Ref<StoreBoostsItem>, 3> boost;

  void Init() override;
  void OnEnter() override;
  void Refresh() override;
  void AddRosterTitle(const std::string& title);
  void AddNewBoostsItem(int boostId);
};

}  // namespace baseball
