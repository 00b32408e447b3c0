/*
 * Loads ten star weights for each team difficulty and parses them once, in SetRows, so that
 * lookups hand out a ready float array.
 */
#include "baseball/foundation/tables/TeamDifficultyDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

const std::array<const char*, 10> TeamDifficultyDataListTeamDifficultyData::StarColumns{
    "Star1Prob", "Star2Prob", "Star3Prob", "Star4Prob", "Star5Prob",
    "Star6Prob", "Star7Prob", "Star8Prob", "Star9Prob", "Star10Prob"};

void TeamDifficultyDataListTeamDifficultyData::Read(const RowReader& row) {
  row.IntText("ID", ID, ranges::kId, RowReader::Presence::Required);
  row.Text("Description", Description);
  for (size_t k = 0; k < StarProb.size(); ++k) {
    row.FloatText(StarColumns[k], StarProb[k], ranges::kShare);
  }
}

void TeamDifficultyDataList::SetRows(std::vector<Row> rows) {
  // The parsing works on the local rows, which are moved in only at the end, so a throw leaves the
  // stored table as it was.
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t k = 0; k < Row::StarColumns.size(); ++k) {
      TableCell::Place place{Name, static_cast<int>(i), Row::StarColumns[k]};
      rows[i].starProb[k] = TableCell::Float(rows[i].StarProb[k], place);
    }
  }
  TeamDifficultyData = std::move(rows);
}

// Level 21 reads position 20. The reference points into the stored rows, so a later SetRows
// invalidates it.
const std::array<float, 10>& TeamDifficultyDataList::GetTeamDifficultyLevel(int levelNum) const {
  return TableCell::RowAt(TeamDifficultyData, levelNum - 1).starProb;
}

}  // namespace baseball
