#pragma once
#include <vector>

namespace baseball {

// What a simulated game leaves besides its game record: the line score and, per team, the
// plate appearances and the outs of each half inning it batted. Index 0 is the visiting team,
// 1 the home team.
struct BoxScore {
  std::vector<int> runsByInning[2];
  std::vector<int> outsByInning[2];
  int plateAppearances[2] = {0, 0};
  int pitches = 0;
  // Runs of the game's last play.
  int lastPlayRuns = 0;
  // The game reached its end (not the simulation's safety limit).
  bool finished = false;
};

}  // namespace baseball
