#pragma once

namespace bowling {

// The bowling statistics kept in the preference store across games: best, average and global
// score, the most strikes, spares and gutter balls of one game, the longest runs of strikes and
// spares, and whether the player has answered the rating prompt.
class StatisticsPreference {
 public:
  static constexpr const char* GAME_GLOBAL_SCORE = "game_global_score";
  static constexpr const char* BEST_SCORE = "best_score";
  static constexpr const char* PLAYED_TIMES = "play_times";
  static constexpr const char* TOTAL_SCORE = "total_score";
  static constexpr const char* MOST_STRIKE = "most_strike";
  static constexpr const char* MOST_SPARE = "most_spare";
  static constexpr const char* MOST_GUTTER = "most_gutter";
  static constexpr const char* CONSECUTIVE_STRIKE = "consecutive_strike";
  static constexpr const char* CONSECUTIVE_SPARE = "consecutive_spare";
  static constexpr const char* Five_Star_Tips = "five_start_tips";

  // The stored "five_start_tips", -1 until it is loaded (once per process).
  static int fiveValue;

  // Whether the rating prompt is still due. A player who has games recorded but no answer
  // stored is taken to have answered.
  static bool GetFiveStar();
  static void SaveFiveStar();
  static int getBestScore();
  static int getAverageScore();
  // One game recorded: a new best when higher, one more game, its score added to the total.
  static void addScore(int score);
  // The records keep the higher of the stored and the given value.
  static int getMostStrike();
  static void setMostStrike(int strike);
  static int getMostSpare();
  static void setMostSpare(int spare);
  static int getMostGutter();
  static void setMostGutter(int gutter);
  static int getConsecutiveStrike();
  static void setConsecutiveStrike(int cs);
  static int getConsecutvieSpare();
  static void setConsecutiveSpare(int spare);
  static int getGlobalScore();
  static void addGlobalScore(int addition);
};

}  // namespace bowling
