#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "baseball/foundation/tables/PlayerData.h"

namespace baseball {

// The common form of the batter and the pitcher table: the rows in file order and a lookup by
// player id. Rows with ID 0 stay in Players (every scan sees them) but are not looked up.
class PlayerDataList {
 public:
  using Row = PlayerData;
  static constexpr const char* RowName = "PlayerData";
  // Ids are checked by the set-up step: rows with ID 0 may repeat.
  static constexpr const char* IdColumn = nullptr;

  const std::vector<PlayerData>& Players() const { return players_; }

  // The loader's set-up step: stores the rows and registers them by id; the pitcher table also
  // builds each registered row's pitch list. A repeated id or a malformed pitch list raises a
  // TableError.
  void SetRows(std::vector<PlayerData> rows);

  const PlayerData* getByID(int ID) const;

 protected:
  PlayerDataList(std::string_view table, bool pitchers) : table_(table), pitchers_(pitchers) {}

 private:
  std::string_view table_;
  bool pitchers_;
  std::vector<PlayerData> players_;
  std::unordered_map<int, size_t> byID_;  // id -> row position, so copies stay valid
};

class BatterDataList : public PlayerDataList {
 public:
  static constexpr const char* Name = "BatterDataList";
  BatterDataList() : PlayerDataList(Name, false) {}
};

class PitcherDataList : public PlayerDataList {
 public:
  static constexpr const char* Name = "PitcherDataList";
  PitcherDataList() : PlayerDataList(Name, true) {}
};

}  // namespace baseball
