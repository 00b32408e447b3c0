#pragma once
#include <array>
#include <vector>

namespace baseball {

class PlayerData;

// One uniform draw among candidate players by star rating. The candidates of the asked rating
// are taken, in the order they were added; when that rating has none, the nearest rating that
// has some (the lower first at equal distance), so a draw fails only when no candidate is left
// at all. Candidates with a rating outside 1..10 or the id 0 (an empty slot) are never taken.
class PlayerDraw {
 public:
  void Add(const PlayerData& player);
  // None when no candidate was added.
  const PlayerData* Pick(int rating) const;

 private:
  std::array<std::vector<const PlayerData*>, 11> byRating_;  // index = rating 1..10
};

}  // namespace baseball
