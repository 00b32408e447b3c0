#pragma once
#include "baseball/foundation/common/ECurrencyType.h"
#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// One coach upgrade: its logo and name, the level out of 20 with its bar, the bonus now and at
// the next level, and the next level's prices, or the lock of the coach level it waits for.
class UpgradeItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UpgradeItem";
  sv::Ref<sv::UISprite> logo, scroll;
  sv::Ref<sv::UILabel> name, level, nowNum, addNum, shortInfo, money, gem, labelLock;
  sv::Ref<sv::GameObject> money1, money2, lockObj;
  int id = 0;

  // Upgrade id 1..9.
  void Set(int upgradeId);
  void UpdateItem();
  void BuyWithHardCurrency() { BuyAction(ECurrencyType::HARD); }
  void BuyWithSoftCurrency() { BuyAction(ECurrencyType::SOFT); }
  void BuyAction(ECurrencyType currency);
  void OnPurchaseFinished(bool success);

  // "+15%": a bonus per level times the level, in per cent.
  static std::string Bonus(float perLevel, int levelNum);

  const sv::MethodTable& Methods() const override;
};

// The coach upgrades of the career roster, under "ATTACK" and "DEFENSE".
class TeamUpgradesMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "TeamUpgradesMenu";
  sv::Ref<UIVTable> table;
  sv::Template UpgradeItemPrefab, TitleItemPrefab;

  void Init() override;
  void OnEnter() override;
  void Refresh() override;
  void AddTitle(const std::string& title);
  void AddUpgradeItem(int upgradeId);
};

}  // namespace baseball
