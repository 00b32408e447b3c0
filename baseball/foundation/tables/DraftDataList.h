#pragma once
#include <optional>
#include <string>
#include <vector>

namespace baseball {

class RowReader;

// One draft pack. Each weight list has ten entries, the first for a 10-star player down to
// 1 star; one list per draft style (first, three-day, first of the day, normal).
struct DraftData {
  int id = 0;
  std::string name;
  std::string description;
  std::optional<std::string> firstProbabilityArray;
  std::optional<std::string> threeDaysProbabilityArray;
  std::optional<std::string> dayFirstProbabilityArray;
  std::optional<std::string> normalProbabilityArray;
  int priceType = 0;  // 1 gems, any other value money
  int price = 0;
  std::optional<std::vector<float>> firstProbability;
  std::optional<std::vector<float>> threeDaysProbability;
  std::optional<std::vector<float>> dayFirstProbability;
  std::optional<std::vector<float>> normalProbability;

  // Parses the four weight texts; an absent text leaves its list absent. False when a piece is
  // not a number (an empty piece too).
  bool Init();

  static constexpr const char* Table = "DraftDataList";
  void Read(const RowReader& row);
};

// Draft pack n (from 1) is the row at position n − 1.
class DraftDataList {
 public:
  using Row = DraftData;
  static constexpr const char* Name = "DraftDataList";
  static constexpr const char* RowName = "DraftData";
  static constexpr const char* IdColumn = "id";

  std::vector<DraftData> Drafts;

  // Runs every row's Init; a malformed weight list raises a TableError.
  void SetRows(std::vector<DraftData> rows);

  int GetType(int num) const;
  int GetPrice(int num) const;
};

}  // namespace baseball
