#pragma once
#include <unordered_map>
#include <vector>

#include "baseball/foundation/save/RosterData.h"

namespace kits {

// Baseball team records found by their identifier; the user's team (identifier 0) is kept but
// not indexed.
class RosterDataList {
 public:
  const std::vector<baseball::RosterData>& Rosters() const { return rosters; }
  // False, with an error line, when two rosters share an identifier: the first one is kept.
  bool Rosters(std::vector<baseball::RosterData> list);
  const baseball::RosterData* getByID(int ID) const;

 private:
  std::vector<baseball::RosterData> rosters;
  std::unordered_map<int, const baseball::RosterData*> byID;
};

}  // namespace kits
