/*
 * Reads achievement rows and answers for their rewards and goals. Read fills the cells of the
 * three grades by looping over a table of column names. The getters turn a grade number into an
 * array index, and GradeValue converts the cell to a number when asked.
 */
#include "baseball/foundation/tables/AchievementDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {
namespace {

struct GradeColumns {
  const char* levelCon;
  const char* conPara;
  const char* rewardType;
  const char* reward;
};

// Same order as the row's grade array (bronze, silver, gold), since one index is used for both.
constexpr std::array<GradeColumns, 3> kGradeColumns{{
    {"levelCon1", "level1ConPara", "level1RewardType", "level1Reward"},
    {"levelCon2", "level2ConPara", "level2RewardType", "level2Reward"},
    {"levelCon3", "level3ConPara", "level3RewardType", "level3Reward"},
}};

// Grades 1 and 2 give 0 and 1; everything else, 0 and negatives included, gives 2, so the index
// stays inside the array.
int GradeIndex(int grade) { return grade == 1 || grade == 2 ? grade - 1 : 2; }

// Here g is the array index from 0, not the grade number. The cell and column arguments must name
// the same field, because the column only tells TableCell where the value came from.
int GradeValue(const std::vector<AchievementDataListAchievementData>& rows, int num, int g,
               Cell AchievementGrade::*cell, const char* GradeColumns::*column) {
  const auto& row = TableCell::RowAt(rows, num);
  return TableCell::Int(row.grade[g].*cell,
                        TableCell::Place{AchievementDataList::Name, num, kGradeColumns[g].*column});
}

}  // namespace

void AchievementDataListAchievementData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("id", id, kId, RowReader::Presence::Required);
  row.IntText("achiType", achiType, kKind);
  row.Text("achiDes", achiDes);
  for (size_t g = 0; g < grade.size(); ++g) {
    row.IntText(kGradeColumns[g].levelCon, grade[g].levelCon, kLevel);
    row.IntText(kGradeColumns[g].conPara, grade[g].conPara, kAmount);
    row.IntText(kGradeColumns[g].rewardType, grade[g].rewardType, kKind);
    row.IntText(kGradeColumns[g].reward, grade[g].reward, kAmount);
  }
}

int AchievementDataList::GetCoinType(int num, int grade) const {
  return GradeValue(AchievementData, num, GradeIndex(grade), &AchievementGrade::rewardType,
                    &GradeColumns::rewardType);
}

int AchievementDataList::GetCoinNum(int num, int grade) const {
  return GradeValue(AchievementData, num, GradeIndex(grade), &AchievementGrade::reward,
                    &GradeColumns::reward);
}

Achievement AchievementDataList::GetById(int num) const {
  const Row& row = TableCell::RowAt(AchievementData, num);
  auto count = [&](int g) {
    return GradeValue(AchievementData, num, g, &AchievementGrade::conPara, &GradeColumns::conPara);
  };
  int kind =
      GradeValue(AchievementData, num, 0, &AchievementGrade::levelCon, &GradeColumns::levelCon);
  // The record's ID is the row position num, not the id column. Only the bronze levelCon decides
  // the kind, stored one higher than the enum: a cell of 1 becomes enum value 0.
  int category = TableCell::Int(row.achiType, TableCell::Place{Name, num, "achiType"});
  return Achievement(num, row.achiDes, static_cast<EAchievements>(kind - 1), count(0), count(1),
                     count(2), static_cast<EAchSortCategory>(category));
}

}  // namespace baseball
