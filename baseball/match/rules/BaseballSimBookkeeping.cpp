/*
 * Books the result of a finished play: it moves runners, counts outs and runs, and updates the
 * score, pitcher credit, pitcher vitality and statistics. UpdateGameStatusAtEndOfPlay runs these
 * steps in a fixed order around a Play that collects what happened. The result is applied twice,
 * once to the real bases and once to a parallel earned-run record in which errors count as outs.
 * Separate methods credit a pitched inning and tell when a fielded or thrown ball ends the play.
 */
#include <algorithm>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/FieldPlay.h"

namespace baseball {
namespace {

using R = EHitResult;
using Info = BaseballSim::ESpecialPostPlayInfoToShow;

constexpr int kEmpty = -1;

bool On(int base) { return base != kEmpty; }

// Errors are grouped with singles because the real bases move alike; callers use IsError where a
// hit or an earned run is at stake.
bool IsSingleOrError(R result) {
  switch (result) {
    case R::Single:
    case R::SingleOnBunt:
    case R::InfieldSingle:
    case R::InfieldSingleInHole:
    case R::ErrorOneBaseOnFlyBall:
    case R::ErrorOneBaseOnGrounderField:
      return true;
    default:
      return false;
  }
}

bool IsPlainOut(R result) {
  return result == R::Popout || result == R::Lineout || result == R::FlyOut ||
         result == R::Strikeout || result == R::BuntPopout;
}

bool IsError(R result) {
  return result == R::ErrorOneBaseOnFlyBall || result == R::ErrorOneBaseOnGrounderField;
}

// Three bases (first, second, third) and their outs: the real ones or the earned-run record.
struct Bases {
  // These are references, so every change writes straight to the scoreboard. Code that needs the
  // occupancy from before the play must copy it first.
  int& first;
  int& second;
  int& third;
  int& outs;

  // Every runner moves up one base and a runner on third scores; the runs scored.
  int AdvanceAll() {
    // The shift runs from third back to first; the other order would copy one runner onto several
    // bases. Runners 7 on first and 9 on third give one run and leave 7 on second.
    const int runs = On(third);
    third = second;
    second = first;
    first = kEmpty;
    return runs;
  }
  // Runners forced by a batter taking first; the runs scored.
  int Force(int batter) {
    int runs = 0;
    // A runner moves only if every base behind him is taken: with 4 on first and 9 on third,
    // batter 12 pushes 4 to second while 9 stays and no run scores.
    if (On(first)) {
      if (On(second)) {
        runs = On(third);
        third = second;
      }
      second = first;
    }
    first = batter;
    return runs;
  }
  // The lead runner is out at home or third, the others move up and the batter takes first.
  void LeadRunnerOut(int batter) {
    // The lead runner goes by being overwritten, and the caller counts the out. With only first
    // taken, the batter simply replaces that runner.
    if (On(third)) {
      third = second;
      second = first;
    } else if (On(second)) {
      second = first;
    }
    first = batter;
  }
  // A steal moves the runner on first when second is open, else the runner on second when
  // third is open; true when someone moved.
  bool Steal() { return Steal(first, second) || Steal(second, third); }
  // The same runner is out instead.
  bool CaughtStealing() { return CaughtStealing(first, second) || CaughtStealing(second, third); }

 private:
  static bool Steal(int& from, int& to) {
    // One call moves at most one runner, since the || above stops at the first success. With first
    // and second taken and third open, the first pair fails and the runner on second goes; nobody
    // steals home.
    if (!On(from) || On(to)) return false;
    to = from;
    from = kEmpty;
    return true;
  }
  static bool CaughtStealing(int& from, int& to) {
    if (!On(from) || On(to)) return false;
    from = kEmpty;
    return true;
  }
};

Info RunsLine(int runs) {
  switch (runs) {
    case 1: return Info::OneRunScores;
    case 2: return Info::TwoRunsScore;
    case 3: return Info::ThreeRunsScore;
    case 4: return Info::GrandSlam;
    default: return Info::None;
  }
}

}  // namespace

// What one play produced, handed from step to step. The three starting values must stay first,
// because the play is built from a list in member order.
struct BaseballSim::Play {
  int outsBefore = 0;
  int visitingBefore = 0;
  int homeBefore = 0;
  int runs = 0;
  int earned = 0;
  bool hit = false;
  bool error = false;
  // The out ended the half inning before the runners moved: the earned-run record stays.
  bool inningOver = false;
};

void BaseballSim::UpdateGameStatusAtEndOfPlay() {
  ScoreboardData& board = Board();
  Play play{board.Outs, board.VisitingTeamScore, board.HomeTeamScore};
  // The runners coming into the play: runs are theirs, lead runner first, then the batter's.
  const int incomingFirst = board.PlayerOnFirst;
  const int incomingSecond = board.PlayerOnSecond;
  const int incomingThird = board.PlayerOnThird;
  specialPostPlayInfoToShow = Info::None;
  ApplyOutcome(play);
  ApplyEarnedRunRule(play);
  // The record never holds more earned runs than the play scored.
  play.earned = std::min(play.earned, play.runs);
  if (play.runs >= 1) {
    (board.InningHalf == EInningHalf::Top ? board.VisitingTeamScore : board.HomeTeamScore) +=
        play.runs;
    // Needs the new score on the board and the old one as arguments, because a lead change shows
    // only when the two are compared.
    UpdatePotentialWinningLosingAndSavePitcherStatusForScoreChange(play.visitingBefore,
                                                                   play.homeBefore);
  }
  ReducePitcherVitality(play.runs);
  UpdateLevelData(play.runs);
  UpdatePlayerAndTeamStatsForHitResult(play.runs, play.earned, board.Outs - play.outsBefore,
                                       play.hit, play.error);
  UpdatePlayerAndTeamBattingRunsScoredStats(play.runs, incomingThird, incomingSecond,
                                            incomingFirst);
}

void BaseballSim::ApplyOutcome(Play& play) {
  ScoreboardData& board = Board();
  Bases bases{board.PlayerOnFirst, board.PlayerOnSecond, board.PlayerOnThird, board.Outs};
  const bool first = On(bases.first);
  const bool second = On(bases.second);
  const bool third = On(bases.third);
  const int batter = BatterId();
  Info& info = specialPostPlayInfoToShow;
  const R result = hitResult;
  if (result == R::HomeRun) {
    play.runs = 1 + first + second + third;
    bases.first = bases.second = bases.third = kEmpty;
    info = RunsLine(play.runs);
    play.hit = true;
  } else if (result == R::Double) {
    play.runs = second + third;
    bases.third = bases.first;
    bases.second = batter;
    bases.first = kEmpty;
    info = RunsLine(play.runs);
    play.hit = true;
  } else if (IsSingleOrError(result)) {
    play.runs = bases.AdvanceAll();
    bases.first = batter;
    // AdvanceAll scores at most one run, and the batter now stands on first, so runners on second
    // and third mean loaded bases.
    if (play.runs > 0) {
      info = Info::OneRunScores;
    } else if (On(bases.second) && On(bases.third)) {
      info = Info::BasesLoaded;
    } else if (On(bases.third)) {
      info = Info::RunnerToThird;
    } else if (On(bases.second)) {
      info = Info::RunnerToSecond;
    }
    play.hit = !IsError(result);
    play.error = IsError(result);
  } else if (IsPlainOut(result)) {
    ++bases.outs;
  } else if (result == R::FlyOutRunnerOnThirdTags) {
    // The increment comes first in the test, so the out counts even with third empty. If it is the
    // third out, no run scores.
    if (++bases.outs <= 2 && third) {
      play.runs = 1;
      bases.third = kEmpty;
      info = Info::OneRunScoresOnSacFly;
    }
  } else if (result == R::GroundOutPossibleDP) {
    // With no outs before the play, the batter and the runner on first make two, a runner on third
    // scores and one on second reaches third. With one out the second increment gives 3 and nobody
    // advances. With first empty only the batter is out and the others hold.
    if (++bases.outs <= 2 && first) {
      if (++bases.outs <= 2) {
        play.runs = third;
        bases.third = bases.second;
        bases.second = kEmpty;
      }
      info = play.runs > 0 ? Info::DoublePlayButRunComesHome : Info::DoublePlay;
    }
    bases.first = kEmpty;
  } else if (result == R::GroundOutPossibleFieldersChoice) {
    if (++bases.outs <= 2 && first) {
      play.runs = third;
      bases.third = bases.second;
      bases.second = kEmpty;
      bases.first = batter;
      info = play.runs > 0 ? Info::FieldersChoiceOutAtSecondButRunComesHome
                           : Info::FieldersChoiceOutAtSecond;
    }
  } else if (result == R::GroundOutRunnersAdvance || result == R::SacrificeBuntRunnersAdvance) {
    // On the third out no runner advances, and inningOver makes ApplyEarnedRunRule return before
    // it touches the record.
    if (++bases.outs == 3) {
      play.inningOver = true;
      return;
    }
    play.runs = bases.AdvanceAll();
    if (play.runs > 0) {
      info = Info::OneRunScores;
    } else if (first || second) {
      info = Info::AllRunnersAdvance;
    }
  } else if (result == R::Walk || result == R::HitByPitch) {
    play.runs = bases.Force(batter);
    if (play.runs > 0) info = Info::OneRunScores;
  } else if (result == R::Foul || result == R::FoulBunt) {
    // A foul never makes the third strike; the count stops at 2.
    if (board.Strikes <= 1) ++board.Strikes;
  } else if (result == R::SafeGoingForExtraBase) {
    if (third) {
      play.runs = 1;
      bases.third = kEmpty;
    } else if (second) {
      bases.third = bases.second;
      bases.second = kEmpty;
    }
  } else if (result == R::OutGoingForExtraBase) {
    ++bases.outs;
    if (third) {
      bases.third = kEmpty;
    } else if (second) {
      bases.second = kEmpty;
    }
  } else if (result == R::SafeOnSteal) {
    bases.Steal();
    info = Info::SafeOnSteal;
  } else if (result == R::OutOnSteal) {
    ++bases.outs;
    bases.CaughtStealing();
    info = Info::OutOnSteal;
  } else if (result == R::OutOnPickoff) {
    ++bases.outs;
    bases.first = kEmpty;
    info = Info::OutOnSteal;
  } else if (result == R::InfieldInGrounderLeadRunnerOut) {
    ++bases.outs;
    bases.LeadRunnerOut(batter);
  } else if (result == R::WildPitch || result == R::PassedBall) {
    play.runs = bases.AdvanceAll();
    info = Info::AllRunnersAdvance;
  }
}

void BaseballSim::ApplyEarnedRunRule(Play& play) {
  ScoreboardData& board = Board();
  // Once the record holds three outs, the inning would have ended without the errors, so earned
  // stays zero.
  if (play.inningOver || board.EarnedRunOuts >= 3) return;
  Bases record{board.EarnedRunPlayerOnFirst, board.EarnedRunPlayerOnSecond,
               board.EarnedRunPlayerOnThird, board.EarnedRunOuts};
  const bool first = On(record.first);
  const bool second = On(record.second);
  const bool third = On(record.third);
  const int batter = BatterId();
  // One more out in the record; false once it makes three, which ends the rule.
  const auto out = [&record] { return ++record.outs <= 2; };
  int& earned = play.earned;
  const R result = hitResult;
  if (result == R::HomeRun) {
    earned = 1 + first + second + third;
    record.first = record.second = record.third = kEmpty;
  } else if (result == R::Double) {
    earned = second + third;
    record.third = record.first;
    record.second = batter;
    record.first = kEmpty;
  } else if (IsError(result) || IsPlainOut(result)) {
    // Must be tested before IsSingleOrError, which accepts errors too. The batter who reached on
    // an error is an out here, so an error on empty bases followed by a home run scores two runs,
    // one of them earned.
    out();
  } else if (IsSingleOrError(result)) {
    earned = record.AdvanceAll();
    record.first = batter;
  } else if (result == R::FlyOutRunnerOnThirdTags) {
    if (out()) {
      earned = third;
      record.third = kEmpty;
    }
  } else if (result == R::GroundOutPossibleDP) {
    if (out() && first && out()) earned = record.AdvanceAll();
  } else if (result == R::GroundOutPossibleFieldersChoice) {
    if (out() && first) {
      earned = third;
      record.third = record.second;
      record.second = kEmpty;
      record.first = batter;
    }
  } else if (result == R::GroundOutRunnersAdvance || result == R::SacrificeBuntRunnersAdvance) {
    if (out()) earned = record.AdvanceAll();
  } else if (result == R::Walk || result == R::HitByPitch) {
    earned = record.Force(batter);
  } else if (result == R::SafeGoingForExtraBase) {
    if (third) {
      record.third = kEmpty;
      earned = 1;
    } else if (second) {
      record.third = record.second;
      record.second = kEmpty;
    }
  } else if (result == R::OutGoingForExtraBase) {
    // The record can lack a runner who is on the real bases, so an out is added only when there is
    // one to remove.
    if (third || second) {
      (third ? record.third : record.second) = kEmpty;
      out();
    }
  } else if (result == R::SafeOnSteal) {
    record.Steal();
  } else if (result == R::OutOnSteal || result == R::OutOnPickoff) {
    if (record.CaughtStealing()) out();
  } else if (result == R::InfieldInGrounderLeadRunnerOut) {
    if (out()) record.LeadRunnerOut(batter);
  } else if (result == R::WildPitch || result == R::PassedBall) {
    earned = record.AdvanceAll();
  }
}

void BaseballSim::UpdatePotentialWinningLosingAndSavePitcherStatusForScoreChange(
    int iIncomingVisScore, int iIncomingHomeScore) {
  const ScoreboardData& board = Board();
  GameData& game = Game();
  const int visiting = board.VisitingTeamScore;
  const int home = board.HomeTeamScore;
  // Moves the credit to the side that goes ahead. A starter with fewer than five innings is not
  // named, which leaves the potential winner as it was; a pitcher not found in the table is
  // treated as no starter.
  const auto takesLead = [this](TeamData& leader, TeamData& trailer) {
    const PlayerData* pitcher = Tables().PitcherDataList.getByID(leader.Pitcher);
    const bool starter = pitcher && pitcher->PlayerPosition == EPlayerPosition::Starter;
    if (!starter || leader.CurrentPitcherInningsPitched >= 5) {
      leader.PotentialWinningPitcher = leader.Pitcher;
    }
    leader.PotentialLosingPitcher = leader.PotentialSavePitcher = -1;
    trailer.PotentialWinningPitcher = trailer.PotentialSavePitcher = -1;
    trailer.PotentialLosingPitcher = trailer.Pitcher;
  };
  // One side scores per play, so its new score is compared with the other's old one: 2-3 becoming
  // 4-3 changes the lead, 5-3 becoming 6-3 matches no branch, and 2-3 becoming 3-3 clears both
  // teams.
  if (iIncomingVisScore <= iIncomingHomeScore && visiting > iIncomingHomeScore) {
    takesLead(*game.VisitingTeam, *game.HomeTeam);
  } else if (iIncomingHomeScore <= iIncomingVisScore && home > iIncomingVisScore) {
    takesLead(*game.HomeTeam, *game.VisitingTeam);
  } else if (visiting == home) {
    for (TeamData* team : {game.VisitingTeam.get(), game.HomeTeam.get()}) {
      team->PotentialWinningPitcher = team->PotentialLosingPitcher = -1;
      team->PotentialSavePitcher = -1;
    }
  }
}

void BaseballSim::CreditTeamPitcherWithInningPitchedForFatigueComputation() {
  const ScoreboardData& board = Board();
  const bool top = board.InningHalf == EInningHalf::Top;
  TeamData& team = PitchingTeam();
  const int own = top ? board.HomeTeamScore : board.VisitingTeamScore;
  const int other = top ? board.VisitingTeamScore : board.HomeTeamScore;
  // Counted before the tests, so they include the inning being credited. A team that is tied or
  // behind gets nothing more.
  ++team.CurrentPitcherInningsPitched;
  if (own <= other) return;
  if (team.PotentialWinningPitcher == -1) {
    // Here a starter who took the lead before completing five innings can still become the
    // potential winner.
    if (team.CurrentPitcherInningsPitched >= 5) team.PotentialWinningPitcher = team.Pitcher;
  } else if (team.PotentialWinningPitcher != team.Pitcher &&
             team.CurrentPitcherInningsPitched == 3) {
    // Reached only when the count hits exactly 3, for a pitcher other than the potential winner
    // whose team leads at that moment.
    team.PotentialSavePitcher = team.Pitcher;
  }
}

// Each run costs 6 on top of the result's own cost, so a grand slam takes 16 + 24 = 40. A result
// without a case, such as a wild pitch, costs only its runs.
void BaseballSim::ReducePitcherVitality(int iRuns) {
  int cost = 0;
  switch (hitResult) {
    case R::HomeRun: cost = 16; break;
    case R::Double:
    case R::Single:
    case R::SingleOnBunt:
    case R::InfieldSingle:
    case R::InfieldSingleInHole: cost = 7; break;
    case R::Popout:
    case R::Lineout:
    case R::FlyOutRunnerOnThirdTags:
    case R::FlyOut:
    case R::GroundOutPossibleDP:
    case R::GroundOutPossibleFieldersChoice:
    case R::GroundOutRunnersAdvance:
    case R::Strikeout:
    case R::BuntPopout:
    case R::SacrificeBuntRunnersAdvance:
    case R::InfieldInGrounderLeadRunnerOut: cost = 3; break;
    case R::ErrorOneBaseOnFlyBall:
    case R::ErrorOneBaseOnGrounderField: cost = 4; break;
    case R::Walk: cost = 15; break;
    case R::Foul:
    case R::FoulBunt: cost = 1; break;
    case R::HitByPitch: cost = 22; break;
    default: break;
  }
  PitchingTeam().CurrentPitcherVitality -= cost + 6 * iRuns;
}

bool BaseballSim::IsPlayOverHitFieldedInInfield() const {
  return hitResult == R::SingleOnBunt || hitResult == R::InfieldSingle ||
         hitResult == R::InfieldSingleInHole;
}

// Expects the outs from before the play is booked, since booking adds to them.
bool BaseballSim::IsPlayOverWhenBallAtBase(int iBase) const {
  const int outs = Board().Outs;
  if (hitResult == R::GroundOutPossibleFieldersChoice) return outs == 2 || iBase == 1 || iBase == 2;
  // With fewer than two outs the throw to second is only half of the double play, so just first
  // base ends it; with two outs any base does.
  if (hitResult == R::GroundOutPossibleDP && outs < 2) return iBase == 1;
  return true;
}

}  // namespace baseball
