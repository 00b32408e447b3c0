/*
 * Books a finished play into the player, team and career records. The main update reads hitResult
 * and the batter at the current lineup slot, drops results that change no record, and then splits
 * plate outcomes into walks, sacrifices and at-bats before adding runs and outs. Run scoring is
 * credited separately from the runners who were on base before the play. All three updates read
 * live game state, so they must run before the lineup slot, count or result moves on.
 */
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/FieldPlay.h"

namespace baseball {
namespace {

using R = EHitResult;
using Info = BaseballSim::ESpecialPostPlayInfoToShow;

// One side of a play's statistics: the player's own record and his team's totals.
struct StatSide {
  // A reference, so writes reach the real team records and the side must not outlive the team.
  TeamData& team;
  int player;

  void Add(EStats stat, int n) const {
    team.PlayerStats.AddTo(player, stat, n);
    team.TeamStats.AddTo(stat, n);
  }
  // Overwrites instead of adding, so setting GamesPlayed to 1 on every plate appearance does not
  // count the game twice.
  void Set(EStats stat, int value) const {
    team.PlayerStats.Set(player, stat, value);
    team.TeamStats.Set(stat, value);
  }
};

int BatterAtThePlate(const TeamData& team) {
  if (!team.BattingOrder || team.NextBatterSlot < 0 ||
      team.NextBatterSlot >= static_cast<int>(team.BattingOrder->size())) {
    return -1;
  }
  return (*team.BattingOrder)[team.NextBatterSlot];
}

// A runner is out on the bases: the batter at the plate has not finished his turn (or already
// had it counted), so no at-bat is his.
bool IsRunningOut(R result) {
  return result == R::OutOnSteal || result == R::OutOnPickoff ||
         result == R::OutGoingForExtraBase;
}

}  // namespace

void BaseballSim::UpdatePlayerAndTeamStatsForHitResult(int iRuns, int iEarnedRuns, int iOuts,
                                                       bool bHit, bool bError) {
  TeamData& hitting = HittingTeam();
  TeamData& pitching = PitchingTeam();
  const StatSide batting{hitting, BatterAtThePlate(hitting)};
  const StatSide fielding{pitching, pitching.Pitcher};
  // Hits and errors are counted before the early returns below, so the flags must be right even
  // for results that book nothing else.
  if (bHit) ++hitting.hitNum;
  if (bError) ++pitching.errorNum;
  const R result = hitResult;
  switch (result) {
    case R::Foul:
    case R::FoulBunt:
    case R::SafeOnPickoff:
    case R::WildPitch:
    case R::PassedBall:
    case R::None:
      return;
    case R::SafeGoingForExtraBase:
      if (iRuns > 0) {
        batting.Add(EStats::RBIs, iRuns);
        // The default path counts a FlyOut as an at-bat. When a runner then scores on it, that
        // at-bat is taken back and a sacrifice fly is booked in its place.
        if (hitResultBeforeRunnerMostRecentlyTriedForExtraBase == R::FlyOut) {
          batting.Add(EStats::AtBats, -1);
          batting.Add(EStats::SacrificeFlies, 1);
        }
      }
      if (iEarnedRuns > 0) fielding.Add(EStats::EarnedRuns, iEarnedRuns);
      return;
    case R::SafeOnSteal:
      batting.Add(EStats::StolenBases, 1);
      return;
    default:
      break;
  }
  batting.Set(EStats::GamesPlayed, 1);
  fielding.Set(EStats::GamesPlayed, 1);
  if (Board().Inning == 1) pitching.PlayerStats.Set(pitching.Pitcher, EStats::GamesStarted, 1);
  if (result == R::HitByPitch) {
    batting.Add(EStats::HitByPitches, 1);
  } else if (result == R::Walk) {
    batting.Add(EStats::Walks, 1);
    fielding.Add(EStats::PitchingWalks, 1);
  } else if (result == R::SacrificeBuntRunnersAdvance && iRuns > 0) {
    batting.Add(EStats::SacrificeBunts, 1);
  } else if (result == R::FlyOutRunnerOnThirdTags && iRuns > 0) {
    batting.Add(EStats::SacrificeFlies, 1);
  } else if (!IsRunningOut(result)) {
    // A tagging fly on which nobody scored also lands here and costs the batter an at-bat.
    batting.Add(EStats::AtBats, 1);
    if (bHit) {
      batting.Add(EStats::Hits, 1);
      fielding.Add(EStats::PitchingHitsAllowed, 1);
      if (result == R::Double) batting.Add(EStats::Doubles, 1);
      if (result == R::HomeRun) batting.Add(EStats::HomeRuns, 1);
    }
    if (result == R::Strikeout) fielding.Add(EStats::PitchingStrikeouts, 1);
  }
  // A run that scores while two outs are made, as on a double play, earns the batter no run batted
  // in.
  if (iRuns > 0 && iOuts <= 1) batting.Add(EStats::RBIs, iRuns);
  if (iEarnedRuns > 0) fielding.Add(EStats::EarnedRuns, iEarnedRuns);
  if (iOuts > 0) fielding.Add(EStats::OutsPitched, iOuts);
}

void BaseballSim::UpdatePlayerAndTeamBattingRunsScoredStats(int iRuns,
                                                            int strIncomingPlayerOnThirdID,
                                                            int strIncomingPlayerOnSecondID,
                                                            int strIncomingPlayerOnFirstID) {
  if (iRuns <= 0) return;
  TeamData& hitting = HittingTeam();
  hitting.TeamStats.AddTo(EStats::Runs, iRuns);
  // Lead runners come first, as they score first. Two runs with runners on third and first credit
  // those two, skip the empty second base (-1) and leave the batter without a run.
  const int credited[] = {strIncomingPlayerOnThirdID, strIncomingPlayerOnSecondID,
                          strIncomingPlayerOnFirstID, BatterAtThePlate(hitting)};
  for (int player : credited) {
    if (iRuns == 0) return;
    if (player == -1) continue;
    hitting.PlayerStats.AddTo(player, EStats::Runs, 1);
    --iRuns;
  }
}

void BaseballSim::UpdateLevelData(int iRuns) {
  // Strike pitches are marked even without a career team; only the level and task progress below
  // needs one.
  if (links.driver->WasPitchAStrike()) links.driver->MarkStrikePitch(links.field->currentPitch());
  MyTeamData* career = CareerTeam();
  if (!career) return;
  const ScoreboardData& board = Board();
  const bool loaded = ManOnBase(1) && ManOnBase(2) && ManOnBase(3);
  const bool doublePlay = specialPostPlayInfoToShow == Info::DoublePlay ||
                          specialPostPlayInfoToShow == Info::DoublePlayButRunComesHome;
  // Two strikes and three balls are read from the board as it stands, so this has to run before
  // the count is cleared for the next batter.
  career->levelDataAndDailyTask.UpdateByHitResult(hitResult, iRuns, board.Strikes == 2,
                                                  board.Balls == 3, loaded, doublePlay);
}

}  // namespace baseball
