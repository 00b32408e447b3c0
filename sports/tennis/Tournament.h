#pragma once
#include <string>

namespace tennis {

// The tennis tournaments kept in the store: three won matches in a row make a tournament, a
// lost match breaks the current one and takes its won matches back from "Match" (the number
// of the outfit the next opponent wears). At the first win of each tournament a new bracket of
// eight places is drawn: 0 the user, 1 to 7 the opponents, each with an outfit number.
class Tournament {
 public:
  static constexpr const char* kMatch = "Match";
  static constexpr const char* kMatchNumber = "Tournament Match Number";
  static constexpr const char* kTournament = "Tournament";
  static constexpr const char* kPlayerOpponent = "Middle Layer Player Opponent";
  static constexpr const char* kTop = "Middle Layer Top Character";
  static constexpr const char* kBottom = "Middle Layer Bottom Character";
  static constexpr const char* kWinner = "Middle Layer Winner";
  static constexpr int kMatchesPerTournament = 3;
  static constexpr int kRandomOutfits = 200;

  // Counts a won match; true when it completed a tournament.
  static bool Won();
  static void Lost();
  // Draws the bracket: the user meets the outfits m, m + 1 and m + 2 (m = "Match").
  static void NewBracket();
  // The place of the other finalist.
  static int Finalist();
  static std::string OpponentKey(int place) { return "Opponent " + std::to_string(place); }
};

}  // namespace tennis
