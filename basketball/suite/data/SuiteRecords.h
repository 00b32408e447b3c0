#pragma once
#include <string>

namespace suite {

// How far the challenge has come: the last level won and the score the next level starts with.
struct ChallengeProgress {
  int level = 0;
  int score = 0;
};

// The user (or a computer opponent) as a match player.
struct PlayerInfo {
  std::string id;
  std::string name;
  int force = 0;
};

}  // namespace suite
