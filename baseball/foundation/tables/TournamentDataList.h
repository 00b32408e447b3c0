#pragma once
#include <array>
#include <vector>

#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// One cup level; its four rounds (first, second, semi-final, final) each have a band of
// opponent difficulties.
struct TournamentDataListTournamentData {
  Cell ID;
  Cell TournamentDifficulty;
  std::array<Cell, 4> bottom;  // FirstDifficultyBottom .. FinalDifficultyBottom
  std::array<Cell, 4> top;     // FirstDifficultyTop .. FinalDifficultyTop
  Cell WinRewardType;
  Cell WinReward;
  Cell LostRewardType;
  Cell LostReward;
  Cell LimitedTimeReward;
  Cell RefreshTime;
  Cell EntryFeeType;
  Cell EntryFee;

  static constexpr const char* Table = "TournamentDataList";
  static const std::array<const char*, 4> BottomColumns;
  static const std::array<const char*, 4> TopColumns;
  void Read(const RowReader& row);
};

// The cup levels; cup level L (from 1) is the row at position L − 1.
class TournamentDataList {
 public:
  using Row = TournamentDataListTournamentData;
  static constexpr const char* Name = "TournamentDataList";
  static constexpr const char* RowName = "TournamentData";
  static constexpr const char* IdColumn = "ID";

  std::vector<Row> TournamentData;

  void SetRows(std::vector<Row> rows) { TournamentData = std::move(rows); }

  // Round 0, 1, 2; any other value is the final.
  int GetMinDifficulty(int level, int num) const;
  int GetMaxDifficulty(int level, int num) const;
  int GetRewardPack(int level) const;
  int GetEntryFeeNum(int level) const;

 private:
  int Band(int level, int num, std::array<Cell, 4> Row::*band,
           const std::array<const char*, 4>& columns) const;
};

}  // namespace baseball
