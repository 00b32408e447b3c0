#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/tables/TableError.h"
#include "platform/log/Debug.h"

namespace baseball {

// Pieces shared by StorageManager's purchases and grants.
namespace economy {

struct Analytics {
  Flurry category;
  FlurryType kind;
  int number;
};

// The purse a price is paid from.
inline int& Purse(MyTeamData& team, bool gems) { return gems ? team.gem : team.money; }

// The career's stock of a supply item: 1 inning tickets, 2 heat wraps, any other value
// functional drinks.
inline int& SupplyStock(MyTeamData& team, int item) {
  if (item == 1) return team.autoPlayNum;
  if (item == 2) return team.iceWrapNum;
  return team.energyNum;
}

// The current career, or none with one error line naming the operation.
Career CareerFor(const std::string& operation);

// A table lookup that may meet an id or level the table lacks: the answer, or none with one
// error line naming the operation.
template <class F>
auto Lookup(const std::string& operation, F&& lookup) -> std::optional<decltype(lookup())> {
  try {
    return lookup();
  } catch (const TableError& error) {
    sv::Debug::LogError("StorageManager." + operation + ": " + error.what());
    return std::nullopt;
  }
}

// The career list has a place `index`; false (logged) when it has none, so that a reward or
// purchase naming an item, pack or bat outside the career's lists changes nothing.
template <class T>
bool HasPlace(const std::vector<T>& list, int index, const std::string& operation) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return true;
  sv::Debug::LogError("StorageManager." + operation + ": index " + std::to_string(index) +
                      " is outside the career's list of " + std::to_string(list.size()));
  return false;
}

// The end of every purchase: when the purse covers the price, analytics, pay, apply, callback
// with true and save; otherwise nothing at all. True when it was paid.
bool Settle(const Career& career, int& purse, int price, const Analytics& event,
            const std::function<void()>& apply, const StorageManager::PurchaseCallback& callback);

void Log(const Analytics& event);

}  // namespace economy
}  // namespace baseball
