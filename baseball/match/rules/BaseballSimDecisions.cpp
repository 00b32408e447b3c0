/*
 * Rolls the choices around a pitch and the fate of runners: whether the batter swings, bunts,
 * makes contact or is hit, whether a runner goes, and whether he is safe. The usual pattern is to
 * rule out situations by outs, count and occupied bases, then compare Draw() with a chance built
 * from ratings. The batting choices share the count base and the pitch terms, while wild pitches
 * and hit batters share a floored control rating. The Determine methods write their outcome to
 * hitResult, which the extra-base check and the statistics read.
 */
#include <algorithm>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/FieldPlay.h"
#include "baseball/match/rules/RulesRandom.h"

namespace baseball {
namespace {

using R = EHitResult;

// The base of a swing or contact chance by the count.
float CountBase(int balls, int strikes, float full, float threeBalls, float twoStrikes) {
  // Three balls are tested first, so a full count takes its own base instead of the two-strike
  // one. For a strike in ShouldSwingInThrow, 3-2 gives 1.05, 3-1 gives 1.2, 1-2 gives 0.9 and 1-1
  // gives 1.0.
  if (balls == 3) return strikes == 2 ? full : threeBalls;
  return strikes == 2 ? twoStrikes : 1.0f;
}

// Moves p toward 1 by the share of what is left.
float TowardOne(float p, float share) { return p + share * (1.0f - p); }

}  // namespace

float BaseballSim::PitchTerms(float chance) const {
  const FieldPlay& field = *links.field;
  chance += Utils::GetHitBallOffset(fThrowOffset) + field.RepeatRate();
  if (field.bStrikeError()) chance += 0.1f;
  // Only the top is limited: a sum of 1.3 becomes 0.95, so a draw of 0.95 or more still fails,
  // while a low or negative sum passes through unchanged.
  return std::min(0.95f, chance);
}

bool BaseballSim::ShouldSwingInThrow(const PlayerData& pitcher, const PlayerData& batter) {
  const ScoreboardData& board = Board();
  const int pitch = static_cast<int>(links.field->currentPitch());
  const PitchTypeDataList& pitches = Tables().PitchTypeDataList;
  if (links.field->IsStrike()) {
    const int ratings = batter.HittingRating - pitcher.ControlRating - pitcher.StuffRating -
                        pitcher.PowerRating + batter.SpeedRating + batter.ArmRating;
    // ratings / 3 is an integer division, so the remainder is lost before scaling: a sum of 50
    // gives 16 and adds 0.16.
    const float chance = CountBase(board.Balls, board.Strikes, 1.05f, 1.2f, 0.9f) +
                         (ratings / 3) / 100.0f + pitches.GetStrikeSwing(pitch);
    return Draw() < PitchTerms(chance);
  }
  // Off the plate the chance is that of holding back, so the final comparison is reversed: a draw
  // below it takes the pitch and anything else swings.
  const float notSwing = CountBase(board.Balls, board.Strikes, 0.9f, 0.8f, 1.1f) +
                         pitches.GetBllNotSwing(pitch) +
                         (batter.HittingRating - pitcher.StuffRating) / 100.0f;
  return Draw() >= PitchTerms(notSwing);
}

bool BaseballSim::ShouldBuntingInThorw(const PlayerData& pitcher, const PlayerData& batter) {
  const ScoreboardData& board = Board();
  if (!links.field->IsStrike() || board.Outs > 1 || board.Strikes > 1) return false;
  // A bunt needs someone to move over, but first and second together rule it out, whether or not
  // third is occupied.
  if ((ManOnBase(1) && ManOnBase(2)) || BasesEmpty()) return false;
  const int stuff = GetModifiedStuffRatingDueToCurrentPitcherFatigue(pitcher.StuffRating);
  return Draw() < (batter.HittingRating > stuff ? 0.2f : 0.15f);
}

bool BaseballSim::ShouldDidHitInThrow(const PlayerData& pitcher, const PlayerData& batter) {
  // While the tutorial user is pitching no draw is made: contact depends only on pitchesNum,
  // failing up to 2 and succeeding from 3 on.
  if (App().isTutorials && !UserBats()) return PitchingTeam().pitchesNum > 2;
  const ScoreboardData& board = Board();
  const int stuff = GetModifiedStuffRatingDueToCurrentPitcherFatigue(pitcher.StuffRating);
  const float chance =
      CountBase(board.Balls, board.Strikes, 0.9f, 1.1f, 0.9f) +
      Tables().PitchTypeDataList.GetStrikeContact(static_cast<int>(links.field->currentPitch())) +
      (batter.HittingRating - stuff) / 100.0f;
  return Draw() < PitchTerms(chance);
}

bool BaseballSim::ShouldStealInThrow() {
  const ScoreboardData& board = Board();
  if (board.Outs > 1 || board.Balls != 0 || board.Strikes != 0) return false;
  if (!ManOnBase(1) || ManOnBase(2)) return false;
  return Draw() < (SpeedOf(board.PlayerOnFirst) >= 61 ? 0.4f : 0.2f);
}

bool BaseballSim::RunnersMayAdvanceOnThePitch() const {
  const ScoreboardData& board = Board();
  return UserBats() && board.Balls == 0 && board.Strikes == 0 && (ManOnBase(1) || ManOnBase(2)) &&
         !ManOnBase(3);
}

int BaseballSim::ControlForWildness(const PlayerData& pitcher) const {
  // The floor of 10 bounds the wildness of a tired or poor pitcher; without it the chances
  // computed from this value would keep growing as control falls.
  return std::max(10, GetModifiedControlRatingDueToCurrentPitcherFatigue(pitcher.ControlRating));
}

bool BaseballSim::ShouldThePitcherThrowAWildPitch(const PlayerData& pitcher) {
  if (!RunnersMayAdvanceOnThePitch()) return false;
  const int c = ControlForWildness(pitcher);
  // Both branches form one falling line around 50: control 10 gives 0.045, 50 gives 0.025 and 90
  // gives 0.005.
  const float chance = c <= 49 ? 0.025f + 0.0005f * (50 - c) : 0.025f - 0.0005f * (c - 50);
  return Draw() < chance;
}

bool BaseballSim::ShouldTheCatcherAllowAPassedBall() {
  return RunnersMayAdvanceOnThePitch() && Draw() < 0.005f;
}

bool BaseballSim::ShouldBatterBeHitByAPitch(const PlayerData& pitcher, const PlayerData& batter,
                                            bool bSim) {
  // With the user in the field the pitch's actual location decides first, and the draw is taken
  // only when it would strike the batter. The rules below apply only while the user bats.
  if (!UserBats()) return links.field->IsHitByPitch(batter) && Draw() < 0.6f;
  const ScoreboardData& board = Board();
  if (board.Balls != 0 || board.Strikes != 0 || ManOnBase(3)) return false;
  // Outside a simulated at-bat a hit batter may only stand in for a planned walk, so the other
  // expected styles keep their outcome.
  if (atBatExpectedStyle != EAtBatExpectedStyle::Walk && !bSim) return false;
  const int c = ControlForWildness(pitcher);
  float chance = 0.055f;
  if (c <= 49) {
    chance += 0.0008f * (50 - c);
  } else if (c >= 51) {
    chance += 0.002f * (c - 50);
  }
  return Draw() < chance;
}

// The result can be null, and callers here test it before reading ratings or handedness.
const PlayerData* BaseballSim::CurrentPitcherData() const {
  return Tables().PitcherDataList.getByID(PitchingTeam().Pitcher);
}

bool BaseballSim::ShouldUserGetChoiceForBunt() const {
  if (Board().Outs > 1 || !links.field->HasPitcher()) return false;
  const PlayerData* pitcher = CurrentPitcherData();
  const PlayerData* batter = Tables().BatterDataList.getByID(BatterId());
  if (!pitcher || !batter || pitcher->StuffRating - batter->HittingRating <= 20) return false;
  if (ManOnBase(1) && ManOnBase(2)) return false;
  return !BasesEmpty();
}

bool BaseballSim::ShouldUserGetChoiceForSteal() {
  const ScoreboardData& board = Board();
  if (board.Balls > 2 || board.Strikes > 1 || board.Outs > 1) return false;
  if (ManOnBase(1) && !ManOnBase(2)) {
    const PlayerData* pitcher = CurrentPitcherData();
    const bool right = pitcher && pitcher->Handedness == EHandedness::Right;
    // A missing pitcher takes the 0.2 chance, like a left-hander. When this draw fails, the last
    // line returns false too, because second base is empty in this branch.
    if (Draw() < (right ? 0.8f : 0.2f)) return true;
  }
  return ManOnBase(2) && !ManOnBase(3) && Draw() < 0.6f;
}

bool BaseballSim::ShouldUserGetChoiceForExtraBase(bool bDidRunsScore) const {
  if (!UserBats()) return false;
  switch (hitResult) {
    case R::Double:
      return ManOnBase(3);
    case R::Single:
      // A runner on third is enough by himself; a runner on second counts only when the hit angle
      // is below 60.
      return ManOnBase(3) || (ManOnBase(2) && fFinalHitAngleUsed < 60);
    case R::FlyOut:
      return Board().Outs <= 2 && ManOnBase(3);
    default:
      return false;
  }
}

float BaseballSim::RunnerUpgrades(float p, float armCap, float coachCap,
                                  EUpgradeCategory arm) const {
  // The arm upgrade acts first and the coach then works on what is left up to 1, so the order
  // changes the result. With p 0.8, arm level 2 and armCap 0.04, p1 is 0.72; one coach level with
  // coachCap 0.03 adds 0.028, giving 0.748.
  const float p1 = p - UpgradeLevel(PitchingTeam(), arm) * std::min(p / 10, armCap);
  return p1 + UpgradeLevel(HittingTeam(), EUpgradeCategory::BaseCoach) *
                  std::min((1 - p1) / 10, coachCap);
}

void BaseballSim::DetermineIfRunnerStealsSafely() {
  const ScoreboardData& board = Board();
  const bool toSecond = ManOnBase(1) && !ManOnBase(2);
  const int speed = SpeedOf(toSecond ? board.PlayerOnFirst : board.PlayerOnSecond);
  // Each speed point below 90 costs 0.008 going to second and 0.0075 otherwise: speed 60 starts
  // from 0.66 or 0.325 before upgrades.
  const float p = toSecond ? 0.9f - 0.008f * (90 - speed) : 0.55f - 0.0075f * (90 - speed);
  const float chance = RunnerUpgrades(p, 0.04f, 0.03f, EUpgradeCategory::CatcherArm);
  hitResult = Draw() < chance ? R::SafeOnSteal : R::OutOnSteal;
}

void BaseballSim::DetermineIfRunnerPickOffSafely() {
  const PlayerData* pitcher = CurrentPitcherData();
  const int ratings =
      pitcher ? pitcher->ArmRating + pitcher->ControlRating + pitcher->StuffRating : 0;
  // Three pitcher ratings are weighed against three times the runner's speed: 80 + 70 + 75 against
  // speed 50 leaves 75, which earns the higher pickoff chance.
  const int sum = ratings - 3 * SpeedOf(Board().PlayerOnFirst);
  hitResult = Draw() < (sum >= 61 ? 0.15f : 0.05f) ? R::OutOnPickoff : R::SafeOnPickoff;
}

void BaseballSim::DetermineIfRunnerMakesExtraBaseSafely(int iRating,
                                                        const sv::Vector3* ballPosition) {
  float p = 0.95f - 0.009f * (90 - iRating);
  if (ballPosition) {
    sv::Vector3 offset = *ballPosition;
    if (!ManOnBase(3)) offset.z -= 24;
    const float distance = offset.magnitude();
    if (distance < 40) {
      p = TowardOne(p, 0.75f);
    } else if (distance < 50) {
      p = TowardOne(p, 0.5f);
    } else if (distance < 60) {
      p = TowardOne(p, 0.33f);
    } else if (distance > 80) {
      // A negative share moves p away from 1: 0.59 becomes 0.59 - 0.25 * 0.41, about 0.49.
      p = TowardOne(p, -0.25f);
    }
  }
  const float chance = RunnerUpgrades(p, 0.05f, 0.035f, EUpgradeCategory::OutfieldArms);
  // Saved before hitResult is overwritten, because the statistics need to know whether the play
  // began as a FlyOut in order to turn an at-bat into a sacrifice fly.
  hitResultBeforeRunnerMostRecentlyTriedForExtraBase = hitResult;
  hitResult = Draw() < chance ? R::SafeGoingForExtraBase : R::OutGoingForExtraBase;
}

}  // namespace baseball
