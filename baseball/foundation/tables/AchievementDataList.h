#pragma once
#include <array>
#include <string>
#include <vector>

#include "baseball/foundation/tables/Achievement.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// One grade of an achievement row: level<g>Con (kind + 1 for grade 1, unread for the others),
// level<g>ConPara (the count), level<g>RewardType (0 money, else gems), level<g>Reward.
struct AchievementGrade {
  Cell levelCon;
  Cell conPara;
  Cell rewardType;
  Cell reward;
};

// Achievement number n (from 0) is the row at position n.
struct AchievementDataListAchievementData {
  Cell id;
  Cell achiType;
  std::string achiDes;
  std::array<AchievementGrade, 3> grade;  // bronze, silver, gold

  static constexpr const char* Table = "AchievementDataList";
  void Read(const RowReader& row);
};

class AchievementDataList {
 public:
  using Row = AchievementDataListAchievementData;
  static constexpr const char* Name = "AchievementDataList";
  static constexpr const char* RowName = "AchievementData";
  static constexpr const char* IdColumn = "id";
  // The save keeps this many achievement slots, so the table holds no more rows.
  static constexpr int MaxAchievements = 32;

  std::vector<Row> AchievementData;

  void SetRows(std::vector<Row> rows) { AchievementData = std::move(rows); }

  // Grade 1 bronze, 2 silver, any other value gold.
  int GetCoinType(int num, int grade) const;
  int GetCoinNum(int num, int grade) const;
  // A new record built from the row on every call.
  Achievement GetById(int num) const;
};

}  // namespace baseball
