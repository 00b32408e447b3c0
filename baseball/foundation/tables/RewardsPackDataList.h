#pragma once
#include <array>
#include <vector>

#include "baseball/foundation/tables/RewardData.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// The four columns Item<k>Type, Item<k>Id, Item<k>No and Item<k>Prob of one item of a pack.
struct RewardsPackItem {
  Cell type;
  Cell id;
  Cell no;
  Cell prob;
};

// A reward pack of nine items drawn by weight.
struct RewardsPackDataListRewardsPackData {
  std::array<int, 9> itemId{};  // the arrays are parsed by the set-up, entry k − 1 from item k
  std::array<int, 9> itemNum{};
  std::array<int, 9> itemType{};
  std::array<float, 9> itemProb{};
  Cell ID;
  std::array<RewardsPackItem, 9> item;

  static constexpr const char* Table = "RewardsPackDataList";
  void Read(const RowReader& row);
};

// Pack id p is the row at position (p mod 100) − 1: the hundreds are ignored.
class RewardsPackDataList {
 public:
  using Row = RewardsPackDataListRewardsPackData;
  static constexpr const char* Name = "RewardsPackDataList";
  static constexpr const char* RowName = "RewardsPackData";
  static constexpr const char* IdColumn = "ID";
  // The pack the daily task pays, the highest one the game opens by its own number.
  static constexpr int DailyRewardPack = 10;
  static constexpr size_t MinRows = DailyRewardPack;
  static constexpr int ItemCount = 9;

  std::vector<Row> RewardsPackData;

  // Parses all thirty-six item columns of every row; an absent or malformed one raises a
  // TableError.
  void SetRows(std::vector<Row> rows);

  // One item of pack num, drawn by weight with the engine's generator.
  RewardData GetReward(int num) const;
  // The item of pack num that the draw r (0..1, both ends possible) picks: the first of the
  // first eight items whose running sum of weights exceeds r, else the ninth.
  RewardData PickReward(int num, float r) const;

  static int Position(int num) { return num % 100 - 1; }
};

}  // namespace baseball
