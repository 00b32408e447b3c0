/*
 * Sells equipment, supplies, upgrades, free agents and draft packs, and trades inactive players
 * for a draft pick. Most purchases follow one path: CareerFor gets the career, Lookup reads the
 * price, and Settle charges it, applies the change, calls back and saves. PurchaseDraft does these
 * steps itself because a free pick can replace the payment. Ids are checked before any charge, so
 * a refused purchase leaves the balance alone.
 */
#include <algorithm>

#include "baseball/foundation/career/EconomyRules.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/ShellBridge.h"
#include "baseball/foundation/common/Utils.h"

// StorageManager's purchases and the trade of inactive players.
namespace baseball {
namespace economy {

void Log(const Analytics& event) {
  LogFlurryEvent(event.category, event.kind, event.number);
}

// Returns false with nothing changed and no callback when the purse is short; a purse equal to the
// price is enough. The purse is a reference into the career, so the charge takes effect at once.
bool Settle(const Career& career, int& purse, int price, const Analytics& event,
            const std::function<void()>& apply, const StorageManager::PurchaseCallback& callback) {
  if (purse < price) return false;
  Log(event);
  purse -= price;
  apply();
  // Runs after the change and before the save, so the callback sees the new state and whatever it
  // alters in the career is saved as well.
  if (callback) callback(true);
  career.store->Save();
  return true;
}

Career CareerFor(const std::string& operation) {
  const Career career = Career::Current();
  if (!career) sv::Debug::LogError("StorageManager." + operation + ": no career is loaded");
  return career;
}

}  // namespace economy

namespace {

using namespace economy;


// The price of a bat, a uniform or a draft pack; price type 1 means gems.
struct ShopPrice {
  int price;
  int priceType;
  bool gems() const { return priceType == 1; }
};

// Bats and uniforms, from their shop table: bought, equipped and owned.
template <class Table>
void BuyEquipment(const std::string& operation, const Table& table, int id,
                  int MyTeamData::*equipped, std::vector<bool> MyTeamData::*owned, int number,
                  const StorageManager::PurchaseCallback& callback) {
  const Career career = CareerFor(operation);
  if (!career) return;
  MyTeamData& team = *career.team;
  const auto price = Lookup(operation, [&] {
    return ShopPrice{table.GetPrice(id), table.GetType(id)};
  });
  // Checking the place before Settle keeps an id outside the owned list from being charged and
  // then used as an index.
  if (!price || !HasPlace(team.*owned, id, operation)) return;
  Settle(
      career, Purse(team, price->gems()), price->price,
      {Flurry::Item, FlurryType::ItemPurchase, number},
      [&] {
        team.*equipped = id;
        (team.*owned)[static_cast<size_t>(id)] = true;
      },
      callback);
}

// Supply choice 1, 2, 3: the price and the count of a lot of 1, 3 or 10; any other choice is
// nothing for nothing.
struct SupplyLot {
  int price;
  int count;
};

SupplyLot Lot(const SuppliesDataList& supplies, int id, int choice) {
  switch (choice) {
    case 1: return {supplies.GetPrice1(id), 1};
    case 2: return {supplies.GetPrice2(id), 3};
    case 3: return {supplies.GetPrice3(id), 10};
    default: return {0, 0};
  }
}

// Upgrade ids start at 1 and the categories at 0, so callers subtract 1 after this check.
bool IsUpgradeId(int id) { return id >= 1 && id <= UpgradeDataList::UpgradeCount; }

// The pack index a trade grants for a star sum: the first threshold reached, else the last.
int TradePackIndex(int stars) {
  const auto& thresholds = GlobeData::InactivePlayerStarNum;
  // The last threshold is not tested because its index is the fallback. With thresholds of 30, 20
  // and 10, a sum of 25 gives index 1 and a sum of 5 gives index 2.
  for (size_t i = 0; i + 1 < thresholds.size(); ++i) {
    if (stars >= thresholds[i]) return static_cast<int>(i);
  }
  return static_cast<int>(thresholds.size()) - 1;
}

}  // namespace

void StorageManager::PurchaseBat(int id, const PurchaseCallback& callback) const {
  // The offsets keep the logged item numbers apart: id 3 is logged as 103 for a bat, 3 for a
  // uniform and 203 for a supply.
  BuyEquipment("PurchaseBat", BatDataList, id, &MyTeamData::bat, &MyTeamData::batItem, id + 100,
               callback);
}

void StorageManager::PurchaseUniform(int id, const PurchaseCallback& callback) const {
  BuyEquipment("PurchaseUniform", UniformDataList, id, &MyTeamData::uniform,
               &MyTeamData::uniformItem, id, callback);
}

void StorageManager::PurchaseBoosts(int id, int choice, const PurchaseCallback& callback) const {
  const Career career = CareerFor("PurchaseBoosts");
  if (!career) return;
  const auto lot = Lookup("PurchaseBoosts", [&] { return Lot(SuppliesDataList, id, choice); });
  if (!lot) return;
  // Taken by reference so that the change applied in Settle reaches the career's own stock.
  // Supplies are paid for in gems whatever the choice.
  int& stock = SupplyStock(*career.team, id);
  Settle(
      career, career.team->gem, lot->price, {Flurry::Item, FlurryType::ItemPurchase, id + 200},
      [&] { stock += lot->count; }, callback);
}

void StorageManager::PurchaseUpgrade(int id, ECurrencyType currency,
                                     const PurchaseCallback& callback) const {
  const Career career = CareerFor("PurchaseUpgrade");
  if (!career) return;
  MyTeamData& team = *career.team;
  // An id beyond the nine upgrades would be paid for and raise nothing.
  if (!IsUpgradeId(id) || !team.rosterData) {
    sv::Debug::LogError("StorageManager.PurchaseUpgrade: no upgrade " + std::to_string(id) +
                        (team.rosterData ? "" : " (the career has no roster)"));
    return;
  }
  const int level = team.rosterData->GetUpgradeLevel(static_cast<EUpgradeCategory>(id - 1));
  const bool gems = currency == ECurrencyType::HARD;
  const auto price = Lookup("PurchaseUpgrade", [&] {
    // The cost is that of the level to be reached, so an upgrade at level 2 is priced from level
    // 3.
    return gems ? UpgradeCostDataList.GetGem(level + 1) : UpgradeCostDataList.GetMoney(level + 1);
  });
  if (!price) return;
  Settle(
      career, Purse(team, gems), *price,
      {Flurry::TeamCoach, FlurryType::TeamUpgradeId, level + 100 * id}, [&] { UpdateUpgrade(id); },
      callback);
}

// Fetches the career again and repeats the checks, so it can be called without PurchaseUpgrade; a
// bad id is ignored without a log entry.
void StorageManager::UpdateUpgrade(int id) const {
  const Career career = Career::Current();
  if (!career || !career.team->rosterData || !IsUpgradeId(id)) return;
  RosterData& roster = *career.team->rosterData;
  const auto category = static_cast<EUpgradeCategory>(id - 1);
  roster.SetUpgradeLevel(category, roster.GetUpgradeLevel(category) + 1);
}

void StorageManager::PurchaseFreePlayer(int id, int currency,
                                        const PurchaseCallback& callback) const {
  const Career career = CareerFor("PurchaseFreePlayer");
  if (!career) return;
  const PlayerData* player = GetPlayerByID(id);
  if (!player) {
    sv::Debug::LogError("StorageManager.PurchaseFreePlayer: no player " + std::to_string(id));
    return;
  }
  const int rating = player->OverallRating;
  // Here 0 means gems and any other value money, unlike the enum that PurchaseUpgrade takes.
  const bool gems = currency == 0;
  const int price = Utils::GetFreePlayerPrice(rating, gems);
  Settle(
      career, Purse(*career.team, gems), price, {Flurry::Draft, FlurryType::DraftFreeAgent, rating},
      [] {}, callback);
}

void StorageManager::PurchaseDraft(int id, const PurchaseCallback& callback) const {
  const Career career = CareerFor("PurchaseDraft");
  if (!career || !HasPlace(career.team->draftNum, id - 1, "PurchaseDraft")) return;
  MyTeamData& team = *career.team;
  // Pack ids start at 1, so pack 3 uses draftNum[2]; HasPlace has already checked that index.
  int& freePicks = team.draftNum[static_cast<size_t>(id - 1)];
  // A free pick is spent before any money and needs no price lookup or purchase event.
  if (freePicks > 0) {
    --freePicks;
  } else {
    const auto price = Lookup("PurchaseDraft", [&] {
      return ShopPrice{DraftDataList.GetPrice(id), DraftDataList.GetType(id)};
    });
    if (!price) return;
    int& purse = Purse(team, price->gems());
    // Nothing has changed yet at this point, so a short purse ends the purchase without a dialog
    // or a callback.
    if (purse < price->price) return;
    purse -= price->price;
    Log({Flurry::Draft, FlurryType::DraftPurchase, id - 1});
  }
  SettingData& settings = *career.store->settingData;
  // The flag makes this event a one-time entry, and a free pick sets it just as a paid one does.
  if (!settings.FirstDraftPick) {
    settings.FirstDraftPick = true;
    Log({Flurry::First, FlurryType::FirstDraftPick, 0});
  }
  if (ShellBridge* shell = ShellBridge::Current()) shell->ShowDialogDraftSpin(id);
  if (callback) callback(true);
  career.store->Save();
}

void StorageManager::TradePlayer() const {
  const Career career = CareerFor("TradePlayer");
  if (!career) return;
  MyTeamData& team = *career.team;
  // The stars must be summed before the lists are cleared, since they come from the inactive
  // players.
  const int stars = team.GetInactivePlayerStar();
  team.inactiveBatter.clear();
  team.inactivePitcher.clear();
  const int index = TradePackIndex(stars);
  if (HasPlace(team.draftNum, index, "TradePlayer")) {
    team.draftNum[static_cast<size_t>(index)] += 1;
    Log({Flurry::Draft, FlurryType::DraftTrade, index});
  }
  team.showTrade = false;
  if (ShellBridge* shell = ShellBridge::Current()) shell->RefreshDraftAndTeamMenus();
  career.store->Save();
}

}  // namespace baseball
