/*
 * Plays a game without field or screen by asking the rules engine one question after another for
 * each pitch. PlayPitch chooses a target, settles steal, hit batter, swing and contact, and passes
 * a finished play to Book, which lets the engine update the scoreboard, copies the change into the
 * box score and advances batter and half inning. The engine reads the pitch and the bunt and steal
 * flags back through the interfaces this class implements, so those members must be set before the
 * question that depends on them. Begin has to run before the first pitch.
 */
#include "baseball/match/rules/GameSimulator.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using R = EHitResult;
using Style = BaseballSim::EAtBatExpectedStyle;

// A game still going after this many pitches is given up (a tie can run on for ever).
constexpr int kMaxPitches = 20000;

// Stands in a blank player for an unknown id; it is static so that the returned reference stays
// valid.
const PlayerData& Known(const PlayerData* player) {
  static const PlayerData nobody;
  return player ? *player : nobody;
}

std::shared_ptr<TeamData> Lineup(const AppManager& app, const RosterData& roster) {
  auto team = std::make_shared<TeamData>();
  team->RosterData = std::make_shared<RosterData>(roster);
  team->BattingOrder = std::vector<int>();
  for (int slot = 0; slot < 9; ++slot) {
    team->BattingOrder->push_back(
        roster.GetRosterPositionType(static_cast<ERosterPositionType>(slot)));
  }
  team->Pitcher = roster.SP1;
  team->CurrentPitcherVitality = app.GetVitality(roster.SP1);
  team->PotentialWinningPitcher = team->PotentialLosingPitcher = -1;
  team->PotentialSavePitcher = -1;
  return team;
}

// An empty base is -1. The inning and its half are left alone, so this serves both a new game and
// a change of sides.
void ClearBases(ScoreboardData& board) {
  board.Outs = board.EarnedRunOuts = 0;
  board.PlayerOnFirst = board.PlayerOnSecond = board.PlayerOnThird = -1;
  board.EarnedRunPlayerOnFirst = board.EarnedRunPlayerOnSecond = -1;
  board.EarnedRunPlayerOnThird = -1;
  board.Balls = board.Strikes = 0;
}

}  // namespace

// The game is bound here once, so ActiveGame must be set beforehand and stay alive as long as the
// simulator. The engine's links point back at this object, which therefore must not move.
GameSimulator::GameSimulator(AppManager& app, RulesRandom& random, int userInningsPlayed)
    : app_(app), game_(*app.ActiveGame), random_(random), innings_(userInningsPlayed) {
  sim_.links = {&app_, nullptr, this, this, &random_};
}

std::shared_ptr<GameData> GameSimulator::NewGame(const AppManager& app, const RosterData& home,
                                                 const RosterData& visiting,
                                                 EMatchInnings innings) {
  auto game = std::make_shared<GameData>();
  game->ID = "QuickGame";
  game->MatchInnings = innings;
  game->Scoreboard = std::make_shared<ScoreboardData>();
  game->Scoreboard->Inning = 1;
  ClearBases(*game->Scoreboard);
  game->HomeTeam = Lineup(app, home);
  game->VisitingTeam = Lineup(app, visiting);
  return game;
}

int GameSimulator::Side() const {
  return game_.Scoreboard->InningHalf == EInningHalf::Top ? 0 : 1;
}

const PlayerData& GameSimulator::CurrentPitcher() const {
  return Known(app_.StorageManager->PitcherDataList.getByID(game_.PitchingTeam()->Pitcher));
}

int GameSimulator::BatterId() const {
  const TeamData& team = *game_.HittingTeam();
  return (*team.BattingOrder)[team.NextBatterSlot];
}

const PlayerData& GameSimulator::CurrentBatter() const {
  return Known(app_.StorageManager->GetPlayerByID(BatterId()));
}

bool GameSimulator::IsStrike() const {
  return targetX_ >= 1 && targetX_ <= 3 && targetY_ >= 1 && targetY_ <= 3;
}

// A right-handed batter stands on the low x side, others on the high side. A target of x 3.6, y
// 2.5 reaches a left-handed batter but not a right-handed one.
bool GameSimulator::IsHitByPitch(const PlayerData& batter) const {
  if (targetY_ < 2 || targetY_ > 4) return false;
  return batter.Handedness == EHandedness::Right ? targetX_ < 0.5f : targetX_ > 3.5f;
}

// Opens the first column of the line score; Book writes to the last column and needs one to exist.
void GameSimulator::Begin() {
  box_ = {};
  box_.runsByInning[Side()].push_back(0);
  box_.outsByInning[Side()].push_back(0);
}

BoxScore GameSimulator::Play() {
  Begin();
  while (!over_ && box_.pitches < kMaxPitches) {
    Substitute();
    // The pitch limit is checked only between turns, so the last turn may run past it.
    while (!PlayPitch()) {
    }
  }
  if (!over_) {
    sv::Debug::LogError("Simulated game given up after " + std::to_string(kMaxPitches) +
                        " pitches");
  }
  box_.finished = over_;
  return box_;
}

void GameSimulator::Substitute() {
  const TeamData& pitching = *game_.PitchingTeam();
  const int full = app_.GetVitality(pitching.Pitcher);
  // A starter with 39 of 100 stamina left stays in during inning 5 (0.39 is above 0.2) but is
  // replaced in inning 6 (below 0.4).
  const float limit = game_.Scoreboard->Inning <= 5 ? 0.2f : 0.4f;
  if (full > 0 && static_cast<float>(pitching.CurrentPitcherVitality) / full < limit &&
      sim_.GetIDForChangePitcher(true) != 0) {
    sim_.ManualPutInNewPitcher(true);
  }
  // Read after the pitching change, so the batter is measured against the pitcher he will really
  // face.
  const PlayerData& pitcher = CurrentPitcher();
  const PlayerData& batter = CurrentBatter();
  const int gap = pitcher.ControlRating + pitcher.StuffRating + pitcher.ArmRating -
                  (batter.HittingRating + batter.PowerRating + batter.SpeedRating);
  if (gap >= 90 && sim_.GetIDForChangeBatter(true) != 0) sim_.ManualPutInPinchHitter(true);
}

void GameSimulator::ChoosePitch(const PlayerData& pitcher) {
  if (userPitch_) {
    pitch_ = userPitch_->type;
    sim_.fThrowOffset = userPitch_->throwOffset;
    targetX_ = userPitch_->targetX;
    targetY_ = userPitch_->targetY;
    userPitch_.reset();
    return;
  }
  const auto& types = pitcher.PitchTypes;
  const int count = types ? static_cast<int>(types->size()) : 0;
  pitch_ = count > 0 ? (*types)[random_.Range(0, count)] : EPitchType::Fastball;
  // Where on the timing ring the pitch was let go, as the user's tap would place it.
  sim_.fThrowOffset = random_.value();
  // The target follows the expected outcome: x from 3.2 to 3.8 is always outside the zone, 1.2 to
  // 2.8 always inside. Otherwise both coordinates span 0.6 to 3.4, so evenly spread draws land in
  // the zone about half the time (2 / 2.8, squared, is 0.51).
  if (sim_.atBatExpectedStyle == Style::Walk) {
    targetX_ = random_.Range(3.2f, 3.8f);
    targetY_ = random_.Range(1.0f, 3.0f);
  } else if (sim_.atBatExpectedStyle == Style::Strikeout) {
    targetX_ = random_.Range(1.2f, 2.8f);
    targetY_ = random_.Range(1.2f, 2.8f);
  } else {
    targetX_ = random_.Range(0.6f, 3.4f);
    targetY_ = random_.Range(0.6f, 3.4f);
  }
}

bool GameSimulator::PlayPitch() {
  contact_ = false;
  const PlayerData& pitcher = CurrentPitcher();
  const PlayerData& batter = CurrentBatter();
  ScoreboardData& board = *game_.Scoreboard;
  // Comes before ChoosePitch, which aims by the style set here.
  sim_.ComputeAndSetAtBatExpectedStyle(pitcher, batter, innings_);
  bunting_ = false;
  ChoosePitch(pitcher);
  ++game_.PitchingTeam()->pitchesNum;
  ++box_.pitches;
  // Before the pitch flies: the runner's steal is decided, else whether it hits the batter.
  stealing_ = userSteal_ ? *userSteal_ : sim_.ShouldStealInThrow();
  userSteal_.reset();
  if (stealing_) {
    sim_.DetermineIfRunnerStealsSafely();
  } else if (sim_.ShouldBatterBeHitByAPitch(pitcher, batter, false)) {
    sim_.ForceHitResultToHitByPitch();
    return Book(true);
  }
  const bool swing = userSwing_ ? *userSwing_ : sim_.ShouldSwingInThrow(pitcher, batter);
  // Must be noted before userSwing_ is reset, because Contact uses it to choose between the user's
  // bunt flag and the engine's decision.
  const bool userBatting = userSwing_.has_value();
  userSwing_.reset();
  strike_ = swing || IsStrike();
  // A swing at a pitch outside the zone always misses, and Contact with its random draws is then
  // not run at all.
  contact_ = swing && IsStrike() && Contact(pitcher, batter, userBatting);
  if (contact_) return Book(!sim_.IsHitResult());
  // The steal is booked before the count. If it ends the half inning or the game, the pitch adds
  // no ball or strike.
  if (stealing_ && Book(false)) return true;
  if (strike_) {
    if (++board.Strikes < 3) return false;
    sim_.ForceHitResultToStrikeout();
  } else {
    if (++board.Balls < 4) return false;
    sim_.ForceHitResultToWalk();
  }
  return Book(true);
}

bool GameSimulator::Contact(const PlayerData& pitcher, const PlayerData& batter,
                            bool userBatting) {
  // Set before the engine is asked about contact, since it can read the flag through isBunting.
  bunting_ = userBatting ? userBunt_ : sim_.ShouldBuntingInThorw(pitcher, batter);
  if (!sim_.ShouldDidHitInThrow(pitcher, batter)) return false;
  sim_.contactType = BaseballSim::EContactType::GoodContact;
  const float angle = random_.Range(-2.0f, 92.0f);
  sim_.fFinalHitAngleUsed = angle;
  sim_.DetermineHitResult(pitcher, batter, angle, innings_);
  // Fair ground is 0 to 90 degrees, so the 2 degrees drawn beyond each line are foul. This
  // overrides the result just determined, and a bunt is exempt.
  if (!bunting_ && (angle < 0 || angle > 90)) sim_.ForceHitResultToFoul();
  stealing_ = false;
  return true;
}

bool GameSimulator::Book(bool batterDone) {
  ScoreboardData& board = *game_.Scoreboard;
  // Taken before the play is booked, so the runs and outs go to the team that batted. A score
  // going from 3 to 4 adds 1 run to its column.
  const int side = Side();
  const int before = side == 0 ? board.VisitingTeamScore : board.HomeTeamScore;
  sim_.UpdateGameStatusAtEndOfPlay();
  const int after = side == 0 ? board.VisitingTeamScore : board.HomeTeamScore;
  box_.lastPlayRuns = after - before;
  box_.runsByInning[side].back() += box_.lastPlayRuns;
  box_.outsByInning[side].back() = board.Outs;
  if (batterDone) ++box_.plateAppearances[side];
  // Kept now because EndHalfInning sets the outs back to 0 before the return value is formed.
  const bool halfOver = board.Outs >= 3;
  // A runner out on the bases ends the half inning with the batter's turn still to come.
  if (batterDone) NextBatter();
  // Checked before the sides change, so a finished game keeps its final inning and gets no empty
  // extra column.
  if (game_.IsGameNowOver()) {
    over_ = true;
    return true;
  }
  if (halfOver) EndHalfInning();
  return batterDone || halfOver;
}

void GameSimulator::NextBatter() {
  TeamData& team = *game_.HittingTeam();
  // Wraps after the last slot: with nine batters, slot 8 is followed by slot 0. The order must not
  // be empty.
  team.NextBatterSlot = (team.NextBatterSlot + 1) % static_cast<int>(team.BattingOrder->size());
  game_.Scoreboard->Balls = game_.Scoreboard->Strikes = 0;
}

void GameSimulator::EndHalfInning() {
  ScoreboardData& board = *game_.Scoreboard;
  // Credited before the half flips, while the pitcher who worked this half is still on the
  // pitching team.
  sim_.CreditTeamPitcherWithInningPitchedForFatigueComputation();
  ClearBases(board);
  if (board.InningHalf == EInningHalf::Top) {
    board.InningHalf = EInningHalf::Bottom;
  } else {
    board.InningHalf = EInningHalf::Top;
    ++board.Inning;
  }
  // Side now names the team coming to bat, so the new column opens for that team.
  box_.runsByInning[Side()].push_back(0);
  box_.outsByInning[Side()].push_back(0);
}

}  // namespace baseball
