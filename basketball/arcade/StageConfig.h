#pragma once

namespace arcade {

// One row of the stage table "Config/StageData".
struct StageConfig {
  int id = 0;          // stage number, from 1
  int target = 0;      // score to reach
  int time = 0;        // seconds on the stage clock
  int passReward = 0;  // coins of the stage-cleared card
};

}  // namespace arcade
