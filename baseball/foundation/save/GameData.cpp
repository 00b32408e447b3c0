/*
 * Answers questions about one game from its scoreboard and two teams, and books the end-of-game
 * statistics. Sides, runners and the end of the game are worked out from the scoreboard on each
 * call, not stored. At the end each team's pitchers of record are credited first, then its starter
 * and the team are checked for a complete game and a shutout. The booking adds to stored totals,
 * so it must run once per game.
 */
#include "baseball/foundation/save/GameData.h"

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {
namespace {

// Eight innings in the field: a complete game needs them, and so does the team's shutout.
constexpr int kCompleteGameOuts = 24;

}  // namespace

const ScoreboardData& GameData::Board() const {
  // One shared empty board stands in for a missing one, so callers can use the reference without a
  // null test.
  static const ScoreboardData empty;
  return Scoreboard ? *Scoreboard : empty;
}

std::shared_ptr<TeamData> GameData::PitchingTeam() const {
  return Board().InningHalf == EInningHalf::Top ? HomeTeam : VisitingTeam;
}

std::shared_ptr<TeamData> GameData::HittingTeam() const {
  return Board().InningHalf == EInningHalf::Top ? VisitingTeam : HomeTeam;
}

bool GameData::ManOnBase(int base) const {
  const ScoreboardData& board = Board();
  switch (base) {
    // A base holds the runner's player id, and -1 means it is empty.
    case 1: return board.PlayerOnFirst != -1;
    case 2: return board.PlayerOnSecond != -1;
    case 3: return board.PlayerOnThird != -1;
    default: return false;
  }
}

int GameData::ScheduledInnings() const {
  switch (MatchInnings) {
    case EMatchInnings::one: return 1;
    case EMatchInnings::three: return 3;
    case EMatchInnings::six: return 6;
    default: return 9;
  }
}

bool GameData::IsGameNowOver() const {
  const ScoreboardData& board = Board();
  if (board.Inning < ScheduledInnings()) return false;
  const bool top = board.InningHalf == EInningHalf::Top;
  // In the bottom half a home lead ends the game at once; in the top half the visitors must first
  // use up their three outs. In a nine-inning game led 3-2 by the home side, the top of the ninth
  // ends it at the third out.
  if (board.HomeTeamScore > board.VisitingTeamScore) return !top || board.Outs > 2;
  // Visitors in the lead win only after the home side's third out, since it can still score until
  // then.
  if (board.VisitingTeamScore > board.HomeTeamScore) return !top && board.Outs > 2;
  return false;
}

bool GameData::IsCurrentUserVisitingTeam() const {
  // Users are told apart by UserName, not by team object, and a missing team counts as no match.
  return VisitingTeam && VisitingTeam->UserName == GlobeData::UserName;
}

bool GameData::IsCurrentHomeTeamHitting() const {
  const std::shared_ptr<TeamData> hitting = HittingTeam();
  return hitting && HomeTeam && hitting->UserName == HomeTeam->UserName;
}

bool GameData::IsPlayerWin() const {
  const ScoreboardData& board = Board();
  if (HomeTeam && HomeTeam->UserName == GlobeData::UserName) {
    return board.HomeTeamScore > board.VisitingTeamScore;
  }
  return board.VisitingTeamScore >= board.HomeTeamScore;
}

void GameData::UpdatePitchersOfRecord(TeamData& team, bool isHomeTeam) {
  // Here -1 means that no pitcher holds the role. Wins and losses go to the pitcher alone, while a
  // save is also added to the team's totals.
  if (team.PotentialWinningPitcher != -1) {
    team.PlayerStats.AddTo(team.PotentialWinningPitcher, EStats::Wins, 1);
  }
  if (team.PotentialLosingPitcher != -1) {
    team.PlayerStats.AddTo(team.PotentialLosingPitcher, EStats::Losses, 1);
  }
  if (team.PotentialSavePitcher != -1) {
    team.PlayerStats.AddTo(team.PotentialSavePitcher, EStats::Saves, 1);
    team.TeamStats.AddTo(EStats::Saves, 1);
  }
  AwardCompleteGameQualityStartAndShutoutsStatsToTeamAndPlayer(team, team.PlayerStats, isHomeTeam);
}

void GameData::UpdateEndOfGamePlayerStatsForGivenGame() {
  if (VisitingTeam) UpdatePitchersOfRecord(*VisitingTeam, false);
  if (HomeTeam) UpdatePitchersOfRecord(*HomeTeam, true);
}

void GameData::AwardCompleteGameQualityStartAndShutoutsStatsToTeamAndPlayer(
    TeamData& team, DictionaryOfStats& playerStats, bool isHomeTeam) {
  const std::string* starter = nullptr;
  // The first player in the dictionary's order with a start counts as the starter; without one,
  // neither the complete game nor the shutout is checked.
  for (const auto& [id, stats] : playerStats.Items) {
    if (stats.Get(EStats::GamesStarted) >= 1) {
      starter = &id;
      break;
    }
  }
  if (!starter) return;
  const std::string id = *starter;  // AddTo may add keys; keep our own copy of the id
  const int starterOuts = playerStats.Get(id, EStats::OutsPitched);
  const int teamOuts = team.TeamStats.Get(EStats::OutsPitched);
  // The starter must have pitched every out of the team, and at least 24 of them: 27 of 27 counts,
  // 24 of 27 does not, and neither does 18 of 18.
  if (starterOuts >= teamOuts && teamOuts >= kCompleteGameOuts) {
    playerStats.AddTo(id, EStats::CompleteGames, 1);
    team.TeamStats.AddTo(EStats::CompleteGames, 1);
  }
  const ScoreboardData& board = Board();
  // Runs allowed are the opponent's score, so the home team is judged by the visitors' runs.
  const int allowed = isHomeTeam ? board.VisitingTeamScore : board.HomeTeamScore;
  if (allowed != 0) return;
  // Reads the complete game that may just have been added above, so this check has to come after
  // it.
  if (playerStats.Get(id, EStats::CompleteGames) == 1) playerStats.AddTo(id, EStats::Shutouts, 1);
  // The team's shutout asks only for the outs, however many pitchers shared them: 18 and 9 outs
  // make 27, which gives the team a shutout but the starter none.
  if (teamOuts >= kCompleteGameOuts) team.TeamStats.AddTo(EStats::Shutouts, 1);
}

const MemberList<GameData>& GameData::Members() {
  using G = GameData;
  // The first two entries are read-only because they are worked out from the half and the two
  // teams, and have no field to load into.
  static const MemberList<G> members = {
      ReadOnly<G>("PitchingTeam", &G::PitchingTeam),
      ReadOnly<G>("HittingTeam", &G::HittingTeam),
      SAVE_FIELD(G, ID),
      SAVE_FIELD(G, Matchup),
      SAVE_FIELD(G, MatchInnings),
      SAVE_FIELD(G, Scoreboard),
      SAVE_FIELD(G, VisitingTeam),
      SAVE_FIELD(G, HomeTeam),
      SAVE_FIELD(G, PlayStyle),
      SAVE_FIELD(G, isChange),
      SAVE_FIELD(G, beginOfGame)};
  return members;
}

}  // namespace baseball
