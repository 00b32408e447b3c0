/*
 * Runs one bow's card in the shop: buying it with coins and selecting it once owned. Ownership,
 * the coins and the selected bow live in the preferences or behind ArcheryProgress. Update rereads
 * them every frame, so selecting another bow changes this card's box too.
 */
#include "sports/archery/UpgradeBowScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/ScoresManager.h"
#include "sports/archery/shooot.h"

namespace archery {

void UpgradeBowScript::Start() { ShowOwned(ArcheryProgress::Owned(bow)); }

// Called at start and after a purchase; Update doesn't repeat this part.
void UpgradeBowScript::ShowOwned(bool owned) {
  if (LockButton) LockButton->gameObject()->SetActive(!owned);
  if (card) card->SetInteractable(owned);
  if (cardImage) cardImage->SetColor(owned ? ActiveSprt : InActiveSprt);
  if (priceBox) priceBox->SetActive(!owned);
}

void UpgradeBowScript::Update() {
  const bool owned = ArcheryProgress::Owned(bow);
  // Buying needs strictly more coins than the price, as the shop has always asked.
  if (LockButton) {
    LockButton->SetInteractable(!owned &&
                                sv::Prefs::GetInt(ScoresManager::kCoinsKey) > BowPrice);
  }
  if (!selectBox) return;
  // The selected bow's colour comes before the owned and locked ones, so ownership matters only
  // for the others.
  if (sv::Prefs::GetInt(shooot::kBowKey) == bow) {
    selectBox->SetColor(selectedSprt);
  } else {
    selectBox->SetColor(owned ? selectSprt : unlockSprt);
  }
}

void UpgradeBowScript::onSelectArrow() {
  if (ArcheryProgress::Owned(bow)) sv::Prefs::SetInt(shooot::kBowKey, bow);
}

void UpgradeBowScript::onLockClick() {
  const int coins = sv::Prefs::GetInt(ScoresManager::kCoinsKey);
  // Checked again at the click, as the button's state dates from the last Update. With a price of
  // 100, 100 coins are refused and 101 leave 1.
  if (ArcheryProgress::Owned(bow) || coins <= BowPrice) return;
  ArcheryProgress::Buy(bow);
  sv::Prefs::SetInt(ScoresManager::kCoinsKey, coins - BowPrice);
  // Switches the card over at once, without waiting for another Start.
  ShowOwned(true);
}

const sv::MethodTable& UpgradeBowScript::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<UpgradeBowScript>()
                                           .Add("onSelectArrow", &UpgradeBowScript::onSelectArrow)
                                           .Add("onLockClick", &UpgradeBowScript::onLockClick);
  return table;
}

}  // namespace archery
