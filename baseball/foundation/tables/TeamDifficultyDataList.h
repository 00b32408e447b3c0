#pragma once
#include <array>
#include <string>
#include <vector>

#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// How strong the players of a generated team of one difficulty are.
struct TeamDifficultyDataListTeamDifficultyData {
  Cell ID;
  std::string Description;
  std::array<Cell, 10> StarProb;     // Star1Prob .. Star10Prob
  std::array<float, 10> starProb{};  // parsed by the set-up; entry 0 weighs 1-star players

  static constexpr const char* Table = "TeamDifficultyDataList";
  static const std::array<const char*, 10> StarColumns;
  void Read(const RowReader& row);
};

// Team difficulty level L (from 1) is the row at position L − 1.
class TeamDifficultyDataList {
 public:
  using Row = TeamDifficultyDataListTeamDifficultyData;
  static constexpr const char* Name = "TeamDifficultyDataList";
  static constexpr const char* RowName = "TeamDifficultyData";
  static constexpr const char* IdColumn = "ID";
  // The level of the user's first team, the last row the draws read.
  static constexpr int UserTeamLevel = 21;
  static constexpr size_t MinRows = UserTeamLevel;

  std::vector<Row> TeamDifficultyData;

  // Parses every row's ten weights; an absent or malformed one raises a TableError.
  void SetRows(std::vector<Row> rows);

  // The same array on every call.
  const std::array<float, 10>& GetTeamDifficultyLevel(int levelNum) const;
};

}  // namespace baseball
