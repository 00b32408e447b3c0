#pragma once
#include <string>

#include "baseball/foundation/common/EStats.h"
#include "baseball/foundation/save/OrderedDict.h"
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// A statistic named by EStats (stored under the member's name) or directly by its text.
class StatName {
 public:
  StatName(EStats stat) : text_(ToString(stat)) {}
  StatName(std::string text) : text_(std::move(text)) {}
  StatName(const char* text) : text_(text) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Integer statistics by stat name; a stat not in the map reads as 0.
class Stats {
 public:
  OrderedDict<int> Items;

  int Get(const StatName& stat) const;
  void Set(const StatName& stat, int value);
  void AddTo(const StatName& stat, int value);

  static const MemberList<Stats>& Members();
};

}  // namespace baseball
