/*
 * Turns statistics into achievement grades. Value picks the number an achievement is measured by,
 * from the career, from one game or from the best single player, and Grade compares it with the
 * three thresholds. The end-of-game update walks the career's stored grades by index, computes
 * each new grade through the same path and reports and stores those that changed. It passes the
 * game as no longer in progress, so the career totals must already include that game's statistics.
 */
#include "baseball/match/game/Achievements.h"

#include <algorithm>
#include <string>

#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/TableError.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using K = EAchievements;

// The user's team in the game, or none.
const TeamData* UserTeam(const GameData* game, bool userIsHome) {
  // Without a game there is no team, and the helpers below then count the game's share as 0.
  if (!game) return nullptr;
  return (userIsHome ? game->HomeTeam : game->VisitingTeam).get();
}

// The best career value of a stat over the career's players, with this game's added for the
// players of `team`.
int BestPlayer(const MyStatsData& stats, EStats stat, const TeamData* team) {
  // Starting from 0 means a career without players yields 0. With a team given, a player with 40
  // career home runs and 2 in this game counts as 42 and beats one with 41.
  int best = 0;
  for (const std::string& key : stats.playerStats.Items.Keys()) {
    int value = stats.playerStats.Get(PlayerKey(key), stat);
    if (team) value += team->PlayerStats.Get(PlayerKey(key), stat);
    best = std::max(best, value);
  }
  return best;
}

int Value(const Achievement& a, const MyTeamData& career, const TeamData* game, bool inProgress) {
  const MyStatsData& stats = career.statsData;
  // The game's share is added only while it is in progress. Once the game is booked into the
  // career, adding it again would count it twice: 100 career hits that already include today's 8
  // must stay 100.
  auto team = [&](EStats stat) {
    return stats.team.Get(stat) + (inProgress && game ? game->TeamStats.Get(stat) : 0);
  };
  // Single-game values ignore the in-progress flag, since they never mix with career totals.
  auto thisGame = [&](EStats stat) { return game ? game->TeamStats.Get(stat) : 0; };
  auto best = [&](EStats stat) { return BestPlayer(stats, stat, inProgress ? game : nullptr); };
  switch (a.Type) {
    case K::TotalUserWins: return stats.allGame[static_cast<size_t>(ETeamStats::Wins)];
    case K::TotalUserGamesPlayed: return stats.allGame[static_cast<size_t>(ETeamStats::GamesPlayed)];
    case K::TotalUserTeamRunsScored: return team(EStats::Runs);
    case K::TotalTeamHitsInAGame: return thisGame(EStats::Hits);
    case K::TotalTeamHRsInAGame: return thisGame(EStats::HomeRuns);
    case K::TotalTeamRunsInAGame: return thisGame(EStats::Runs);
    case K::TotalTeamSBsInAGame: return thisGame(EStats::StolenBases);
    case K::TotalUserTeamSacrifices: return team(EStats::SacrificeFlies) + team(EStats::SacrificeBunts);
    case K::TotalUserTeamHitByPitches: return team(EStats::HitByPitches);
    // Reads the career total alone, so a shutout in a running game does not count yet.
    case K::TotalUserTeamPitchingShutouts: return stats.team.Get(EStats::Shutouts);
    case K::TotalTeamDoublesInAGame: return thisGame(EStats::Doubles);
    case K::CareerHitsByAPlayer: return best(EStats::Hits);
    case K::CareerHRsByAPlayer: return best(EStats::HomeRuns);
    case K::CareerRBIsByAPlayer: return best(EStats::RBIs);
    case K::CareerPitchingStrikeoutsByAPlayer: return best(EStats::PitchingStrikeouts);
    case K::CareerStolenBasesByAPlayer: return best(EStats::StolenBases);
    case K::TotalUserTeamHits: return team(EStats::Hits);
    case K::TotalUserTeamHomeRuns: return team(EStats::HomeRuns);
    case K::CareerDoublesByAPlayer: return best(EStats::Doubles);
    case K::TotalUserTeamStolenBases: return team(EStats::StolenBases);
    case K::TotalUserTeamPitchingStrikeouts: return team(EStats::PitchingStrikeouts);
  }
  // Reached only by a type without a case above; it is valued at 0.
  return 0;
}

}  // namespace

int Achievements::Grade(const Achievement& a, int value) {
  // Tested from the highest threshold down, so the first one met decides. With 10, 20 and 30 for
  // bronze, silver and gold, a value of 20 gives 2 and 19 gives 1.
  if (value >= a.iNeededForGold) return 3;
  if (value >= a.iNeededForSilver) return 2;
  if (value >= a.iNeededForBronze) return 1;
  return 0;
}

int Achievements::GetUpdatedLevelForUserAchievement(const Achievement& achievement,
                                                    const GameData* gameData,
                                                    bool bUserIsHomeTeam, bool bGameInProgress) {
  const MyTeamData* career = Career::Current().team;
  // Without a loaded career the result is 0, the same as an achievement not yet earned.
  if (!career) return 0;
  return Grade(achievement,
               Value(achievement, *career, UserTeam(gameData, bUserIsHomeTeam), bGameInProgress));
}

void Achievements::UpdateUserAchievementDataAtEndOfGame(const GameData* gameData,
                                                       bool bUserIsHomeTeam) {
  MyTeamData* career = Career::Current().team;
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  // This is a reference into the career, so the assignments below change its data directly. Its
  // size also sets how many table ids are visited, starting at 0.
  std::vector<int>& grades = career->achievementData.lockNum;
  for (int index = 0; index < static_cast<int>(grades.size()); ++index) {
    try {
      const Achievement achievement = tables->AchievementDataList.GetById(index);
      const bool careerTotal = achievement.Type == K::TotalUserWins ||
                               achievement.Type == K::TotalUserGamesPlayed;
      // Without a game the single-game values would come out as 0 and could wipe grades already
      // earned, so only the two types read from the career's game counts go on.
      if (!gameData && !careerTotal) continue;
      const int grade =
          GetUpdatedLevelForUserAchievement(achievement, gameData, bUserIsHomeTeam, false);
      int& stored = grades[static_cast<size_t>(index)];
      // An unchanged grade sends no event, which keeps repeated updates from reporting the same
      // achievement again.
      if (grade == stored) continue;
      // The event packs index and grade into one number: achievement 7 reaching silver sends 72.
      // The grade is at most 3, so it fits the last digit.
      Platform::FlurryLogEvent(Flurry::Achievement, FlurryType::AchievementComplete,
                               index * 10 + grade);
      stored = grade;
    } catch (const TableError& error) {
      sv::Debug::LogError(std::string("Achievements: no achievement ") + std::to_string(index) +
                          " (" + error.what() + ")");
      // A missing table entry ends the whole pass; grades stored for earlier indexes remain.
      return;
    }
  }
}

}  // namespace baseball
