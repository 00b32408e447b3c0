/*
 * Loads the cup levels and looks up opponent difficulty bands, the reward pack and the entry fee.
 * Both band lookups go through Band, which chooses row and round in one place; the other two parse
 * a single cell of the level's row.
 */
#include "baseball/foundation/tables/TournamentDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

// Entry k belongs to round k here and in TopColumns, matching bottom[k] and top[k].
const std::array<const char*, 4> TournamentDataListTournamentData::BottomColumns{
    "FirstDifficultyBottom", "SecondDifficultyBottom", "SemiDifficultyBottom",
    "FinalDifficultyBottom"};
const std::array<const char*, 4> TournamentDataListTournamentData::TopColumns{
    "FirstDifficultyTop", "SecondDifficultyTop", "SemiDifficultyTop", "FinalDifficultyTop"};

void TournamentDataListTournamentData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("ID", ID, kId, RowReader::Presence::Required);
  row.IntText("TournamentDifficulty", TournamentDifficulty, kLevel);
  for (size_t k = 0; k < bottom.size(); ++k) {
    row.IntText(BottomColumns[k], bottom[k], kLevel);
    row.IntText(TopColumns[k], top[k], kLevel);
  }
  // The kind columns accept −1 but the amounts start at 0, so a negative reward or fee stops the
  // loading.
  row.IntText("WinRewardType", WinRewardType, kKind);
  row.IntText("WinReward", WinReward, kAmount);
  row.IntText("LostRewardType", LostRewardType, kKind);
  row.IntText("LostReward", LostReward, kAmount);
  row.IntText("LimitedTimeReward", LimitedTimeReward, kAmount);
  row.IntText("RefreshTime", RefreshTime, kAmount);
  row.IntText("EntryFeeType", EntryFeeType, kKind);
  row.IntText("EntryFee", EntryFee, kAmount);
}

// The cells and the column names come in as a pair and must describe the same bound, or an error
// would name the wrong column.
int TournamentDataList::Band(int level, int num, std::array<Cell, 4> Row::*band,
                             const std::array<const char*, 4>& columns) const {
  // Keeps the index within the four entries: 0, 1 and 2 stay as they are, while 3, 7 or −1 becomes
  // 3.
  int round = num >= 0 && num < 3 ? num : 3;
  int position = level - 1;
  const Row& row = TableCell::RowAt(TournamentData, position);
  return TableCell::Int((row.*band)[round], TableCell::Place{Name, position, columns[round]});
}

// Level 2, round 1 reads "SecondDifficultyBottom" of the row at position 1.
int TournamentDataList::GetMinDifficulty(int level, int num) const {
  return Band(level, num, &Row::bottom, Row::BottomColumns);
}

int TournamentDataList::GetMaxDifficulty(int level, int num) const {
  return Band(level, num, &Row::top, Row::TopColumns);
}

int TournamentDataList::GetRewardPack(int level) const {
  return TableCell::Int(TournamentData, level - 1, &Row::LimitedTimeReward, "LimitedTimeReward");
}

int TournamentDataList::GetEntryFeeNum(int level) const {
  return TableCell::Int(TournamentData, level - 1, &Row::EntryFee, "EntryFee");
}

}  // namespace baseball
