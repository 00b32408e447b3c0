/*
 * Loads the opponent teams of the season difficulties and answers lookups by difficulty and team
 * number. Read stores the number columns as text. Each lookup then turns its two numbers into one
 * row position and parses the single cell it needs, raising a TableError if the row or the number
 * is not there.
 */
#include "baseball/foundation/tables/SeasonDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

// Entry k names the column that fills coach[k], so a swap here would load one upgrade's level into
// another's slot.
const std::array<const char*, 9> SeasonDataListSeasonData::CoachColumns{
    "HittingCoach", "BaseCoach",    "Trainer",       "PitchingCoach", "PitchCalling",
    "CatcherArm",   "InfieldHands", "OutfieldHands", "OutfieldArms"};

void SeasonDataListSeasonData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("Id", Id, kId, RowReader::Presence::Required);
  row.Text("Name", Name);
  row.IntText("SeasonDifficulty", SeasonDifficulty, kLevel);
  row.IntText("TeamDifficulty", TeamDifficulty, kLevel);
  row.IntText("District", District, kKind);
  for (size_t k = 0; k < coach.size(); ++k) row.IntText(CoachColumns[k], coach[k], kLevel);
  row.IntText("ArtID", ArtID, kId);
}

const std::string& SeasonDataList::GetSeasonTeamName(int level, int teamNum) const {
  return TableCell::RowAt(SeasonData, Position(level, teamNum)).Name;
}

// Level 2, team 3 reads position 17 × 1 + 3 = 20. Only the final position is checked, so teamNum
// must stay within 0..16.
int SeasonDataList::GetDifficulty(int level, int teamNum) const {
  return TableCell::Int(SeasonData, Position(level, teamNum), &Row::TeamDifficulty,
                        "TeamDifficulty");
}

int SeasonDataList::GetDistrict(int level, int teamNum) const {
  return TableCell::Int(SeasonData, Position(level, teamNum), &Row::District, "District");
}

int SeasonDataList::GetArtId(int level, int teamNum) const {
  return TableCell::Int(SeasonData, Position(level, teamNum), &Row::ArtID, "ArtID");
}

int SeasonDataList::GetUpgradeLevel(int level, int teamNum, EUpgradeCategory upgrade) const {
  int k = static_cast<int>(upgrade);
  if (k < 0 || k >= static_cast<int>(Row::CoachColumns.size())) return 0;
  int position = Position(level, teamNum);
  const Row& row = TableCell::RowAt(SeasonData, position);
  // The coach cells sit in an array, which the member-pointer overload cannot index, so the Place
  // is built here to let an error name the right column.
  return TableCell::Int(row.coach[k], TableCell::Place{Name, position, Row::CoachColumns[k]});
}

}  // namespace baseball
