#pragma once
#include <memory>
#include <optional>
#include <string>

#include "baseball/foundation/common/EMatchInnings.h"
#include "baseball/foundation/common/EMatchType.h"
#include "baseball/foundation/common/EPlayStyle.h"
#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/save/ScoreboardData.h"
#include "baseball/foundation/save/TeamData.h"

namespace baseball {

// One game in progress. Its ID is the match type's name ("QuickGame", "LeagueGame",
// "CupGame"), so the open-game list holds one game per type. The game being played is the
// stored object itself, so every save during the match also saves its state.
//
// A game without a scoreboard reads as an empty one (inning 0, Top, no score).
class GameData {
 public:
  std::optional<std::string> ID;
  EMatchType Matchup = EMatchType::QuickGame;
  EMatchInnings MatchInnings = EMatchInnings::one;
  std::shared_ptr<ScoreboardData> Scoreboard;
  std::shared_ptr<TeamData> VisitingTeam;
  std::shared_ptr<TeamData> HomeTeam;
  EPlayStyle PlayStyle = EPlayStyle::InningOfStart;
  bool isChange = false;  // flipped each time the sides change
  bool beginOfGame = false;

  // The team in the field: HomeTeam while the half is Top, else VisitingTeam.
  std::shared_ptr<TeamData> PitchingTeam() const;
  // The team at bat: VisitingTeam while Top, else HomeTeam.
  std::shared_ptr<TeamData> HittingTeam() const;

  // A runner stands on base 1..3; false for any other number.
  bool ManOnBase(int base) const;
  // Over after the last scheduled inning once a side leads at the right moment; a tie goes on.
  bool IsGameNowOver() const;
  bool IsCurrentUserVisitingTeam() const;
  bool IsCurrentHomeTeamHitting() const;
  bool IsPlayerWin() const;

  // Wins, losses, saves, complete games and shutouts of this game, visitors first.
  void UpdateEndOfGamePlayerStatsForGivenGame();
  void AwardCompleteGameQualityStartAndShutoutsStatsToTeamAndPlayer(TeamData& team,
                                                                    DictionaryOfStats& playerStats,
                                                                    bool isHomeTeam);

  // The number of innings the game is scheduled for (nine for an unknown choice).
  int ScheduledInnings() const;

  static const MemberList<GameData>& Members();

 private:
  const ScoreboardData& Board() const;
  void UpdatePitchersOfRecord(TeamData& team, bool isHomeTeam);
};

}  // namespace baseball
