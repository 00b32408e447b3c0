#pragma once
#include <array>
#include <memory>
#include <string>

#include "baseball/foundation/common/EMatchInnings.h"
#include "baseball/foundation/common/EMatchType.h"

namespace baseball {

class GameData;
class RosterData;
class TeamData;

// Turns two rosters into a game ready for its first pitch (starting pitchers from the user's
// rotation, batting orders from the batters' ratings, a fresh scoreboard), makes the record of
// a quick, league or cup game from the career, and books the user's statistics of a finished
// game into the career. It holds nothing: AppManager keeps the one instance, and every step
// works on AppManager's tables and save.
class GameManager {
 public:
  static constexpr int kBattingSlots = 9;
  using Ratings = std::array<int, kBattingSlots>;
  using Chosen = std::array<bool, kBattingSlots>;

  // Installs the factory through which AppManager makes its instance.
  static void Install();

  // The match type's name, the game's ID: "QuickGame", "LeagueGame" or "CupGame".
  static std::string GameID(EMatchType matchType);

  // A new game: the home team from the first roster, the visitors from the second, each
  // holding its roster itself.
  std::shared_ptr<GameData> CreateGame(EMatchType matchType, EMatchInnings matchInnings,
                                       const std::shared_ptr<RosterData>& playerRosterData,
                                       const std::shared_ptr<RosterData>& opponenRostertData);
  // The record of the user's next game of the type against the opponent the career holds for
  // it (a drawn quick-game team, the season's next opponent home or away, the cup round's
  // team), stored in the open-game list, made the active game and saved. None, with a log
  // line, when the career has no such opponent.
  std::shared_ptr<GameData> CreateMatchupGame(EMatchType matchType, EMatchInnings matchInnings);

  // Pitchers and batting orders only for a game without a scoreboard; always a fresh
  // scoreboard and both current pitchers rested.
  void SetupBattingOrdersPitchersAndScoreboardForNewGame(GameData& game, EMatchType matchType);
  // The user's first rested rotation slot, 1 when none is; saves the career.
  int GetBestAvailablePitchingRotationSlotForUser(EMatchType matchType);
  void SetStartingPitcherForTeam(TeamData& teamData, int iSlot);
  // SP2..SP5 for slots 2..5, SP1 for any other slot.
  static int GetStartingPitcherIDForSlot(const RosterData& rosterData, int iSlot);
  // The opposing starter is passed and changes nothing.
  void SetBattingOrderForTeamGivenOpposingPitcher(TeamData& teamData, int opposingPitcher);
  // The best batter not chosen yet by the weighted ratings (the first on equal scores); -1 when
  // all are chosen. `speed` holds whatever the caller weighs third.
  static int GetBatterNum(const Chosen& flag, const Ratings& hit, const Ratings& power,
                          const Ratings& speed, float fHit, float fPower, float fSpeed);
  // Adds the user's team and player statistics of the finished game to the career's and saves.
  static void UpdateAllUserTeamAndPlayerStatsForLocalUser(const GameData& activeGame);
};

}  // namespace baseball
