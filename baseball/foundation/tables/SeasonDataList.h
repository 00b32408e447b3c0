#pragma once
#include <array>
#include <string>
#include <vector>

#include "baseball/foundation/common/EUpgradeCategory.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// One opponent team of a season difficulty.
struct SeasonDataListSeasonData {
  Cell Id;
  std::string Name;
  Cell SeasonDifficulty;
  Cell TeamDifficulty;
  Cell District;
  std::array<Cell, 9> coach;  // HittingCoach .. OutfieldArms, in EUpgradeCategory order
  Cell ArtID;

  static constexpr const char* Table = "SeasonDataList";
  static const std::array<const char*, 9> CoachColumns;
  void Read(const RowReader& row);
};

// Seventeen opponents per season difficulty, in blocks: difficulty d (from 1) and team t (0..16)
// are the row at position 17 × (d − 1) + t.
class SeasonDataList {
 public:
  using Row = SeasonDataListSeasonData;
  static constexpr const char* Name = "SeasonDataList";
  static constexpr const char* RowName = "SeasonData";
  static constexpr const char* IdColumn = "Id";
  static constexpr int TeamsPerSeason = 17;
  // The teams of the first season at least.
  static constexpr size_t MinRows = TeamsPerSeason;

  std::vector<Row> SeasonData;

  void SetRows(std::vector<Row> rows) { SeasonData = std::move(rows); }

  const std::string& GetSeasonTeamName(int level, int teamNum) const;
  int GetDifficulty(int level, int teamNum) const;
  int GetDistrict(int level, int teamNum) const;
  int GetArtId(int level, int teamNum) const;
  // 0 for a value outside the nine upgrades, without reading a row.
  int GetUpgradeLevel(int level, int teamNum, EUpgradeCategory upgrade) const;

  static int Position(int level, int teamNum) { return TeamsPerSeason * (level - 1) + teamNum; }
};

}  // namespace baseball
