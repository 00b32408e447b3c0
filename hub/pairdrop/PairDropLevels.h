#pragma once
#include <vector>

#include "hub/pairdrop/PairToys.h"

namespace hub {

// The authored pair-drop levels: the seconds each may take and the toys it scatters, one pair
// of each kind listed.
class PairDropLevels {
 public:
  struct Level {
    float seconds;
    std::vector<PairToys::Kind> pairs;
  };
  // Where an item lies on the table (x and z) and how it is turned about the vertical.
  struct Spot {
    float x;
    float z;
    float yaw;
  };

  static const std::vector<Level>& All();
  // The places of a level's items: pair k lies at spots 2k and 2k + 1. The same level always
  // lies the same way.
  static std::vector<Spot> Spots(int level);
};

}  // namespace hub
