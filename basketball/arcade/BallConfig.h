#pragma once
#include <string>

namespace arcade {

// One row of the ball table "Config/BallsData".
struct BallConfig {
  int id = 0;  // from 1; also the 1-based index of the ball's skin
  std::string image;
  int price = 0;  // in arcade coins
};

}  // namespace arcade
