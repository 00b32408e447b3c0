#pragma once

namespace baseball {

class GameData;
struct Achievement;

// Grades the career's achievements (0 none, 1 bronze, 2 silver, 3 gold) from the career
// statistics and, for the single-game ones, from the game just played.
class Achievements {
 public:
  // Grades every achievement of the table after a game; without a game (an automatic one) only
  // the career wins and games played. A grade follows the computed one both ways; nothing is
  // saved here.
  static void UpdateUserAchievementDataAtEndOfGame(const GameData* gameData, bool bUserIsHomeTeam);
  static int GetUpdatedLevelForUserAchievement(const Achievement& achievement,
                                               const GameData* gameData, bool bUserIsHomeTeam,
                                               bool bGameInProgress);
  // The grade a value reaches: a threshold met counts.
  static int Grade(const Achievement& achievement, int value);
};

}  // namespace baseball
