/*
 * Turns a contact into a hitResult. The tutorial and bunts take short paths of their own;
 * otherwise a planned strikeout style leads to an out, and any other style rolls the hit chance
 * and goes on to the hit tables or to the out and error tables. The chosen result then passes
 * through adjustments for empty bases, infield depth, outfield depth and a running start, each
 * working on what the previous one left. Contact type, pull and side flags must be set beforehand,
 * because nearly every table depends on them.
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
using C = BaseballSim::EContactType;

bool IsGrounderOut(R result) {
  return result == R::GroundOutPossibleDP || result == R::GroundOutPossibleFieldersChoice;
}

// The factor of a good contact's hit chance by the bases and the user's career innings.
float BasesFactor(bool empty, bool firstOnly, int innings) {
  static constexpr float kEmpty[4] = {2.5f, 1.95f, 1.25f, 1.0f};
  static constexpr float kFirstOnly[4] = {1.75f, 1.5f, 1.25f, 1.0f};
  // The bands are up to 2, 3 to 5, 6 to 8, and 9 or more innings, so the help fades with
  // experience: with empty bases, 2 innings give 2.5 and 9 give 1.0.
  const int band = innings <= 2 ? 0 : innings <= 5 ? 1 : innings <= 8 ? 2 : 3;
  if (empty) return kEmpty[band];
  if (firstOnly) return kFirstOnly[band];
  return 1.0f;
}

// Widens the spread at both ends and leaves 31 to 60 alone. The steps are abrupt: 60 stays 60, 61
// becomes 81, 91 becomes 141 and 10 becomes -20, so callers must accept negative values.
int PowerCurve(int p) {
  if (p > 90) return p + 50;
  if (p >= 81) return p + 40;
  if (p >= 71) return p + 30;
  if (p >= 61) return p + 20;
  if (p <= 10) return p - 30;
  if (p <= 20) return p - 20;
  if (p <= 30) return p - 10;
  return p;
}

}  // namespace

void BaseballSim::DetermineHitResult(const PlayerData& pitcherData, const PlayerData& batterData,
                                     float fHitAngle, int iUserInningsPlayed) {
  // Tutorial results are scripted by pitchesNum. While the user bats, a count other than 1 or 2
  // leaves hitResult as it was.
  if (App().isTutorials) {
    if (!UserBats()) {
      hitResult = R::FlyOut;
    } else if (PitchingTeam().pitchesNum == 1) {
      hitResult = R::Double;
    } else if (PitchingTeam().pitchesNum == 2) {
      hitResult = R::FlyOut;
    }
    return;
  }
  // Bunts return here and so skip the later adjustments, including the hit-and-run step.
  if (links.driver->isBunting()) {
    DetermineBuntResult(pitcherData, batterData, true);
    return;
  }
  R result;
  if (atBatExpectedStyle == EAtBatExpectedStyle::Strikeout) {
    result = StrikeoutStyleOut();
  } else {
    const float chance = ContactHitChance(iUserInningsPlayed);
    result = Draw() < chance ? HitOfContact(pitcherData, batterData, fHitAngle)
                             : OutOrError(fHitAngle);
  }
  // The order matters: this step can turn a plain ground out into a possible double play, which
  // the infield step then treats differently, and the hit-and-run step must see the final result.
  result = AdjustForBasesEmpty(result, pitcherData, batterData);
  result = AdjustForInfield(result, fHitAngle);
  if (links.field->defenseTypeOutfield() == DefenseType::InfieldIn &&
      result == R::FlyOutRunnerOnThirdTags) {
    result = R::FlyOut;
  }
  hitResult = AdjustForHitAndRun(result);
}

R BaseballSim::StrikeoutStyleOut() {
  if (contactType == C::WeakGrounder) return R::GroundOutRunnersAdvance;
  if (contactType != C::GoodContact) return R::Popout;
  // A good contact here splits into 6% line outs, 44% tagging flies, 30% possible fielder's
  // choices and 20% plain ground outs. These are outs only at this stage, since a drawn-in infield
  // can still turn the fielder's choice into a single.
  const float r = Draw();
  if (r < 0.06f) return R::Lineout;
  if (r < 0.5f) return R::FlyOutRunnerOnThirdTags;
  if (r < 0.8f) return R::GroundOutPossibleFieldersChoice;
  return R::GroundOutRunnersAdvance;
}

float BaseballSim::ContactHitChance(int iUserInningsPlayed) const {
  float c = fCurrentHitChanceIfContact;
  if (contactType != C::GoodContact) {
    c *= WEAK_CONTACT_HIT_CHANCE_MODIFIER;
  } else {
    c *= bBallPulled ? 0.8f : 1.2f;
    const bool firstOnly = ManOnBase(1) && !ManOnBase(2) && !ManOnBase(3);
    // The factors multiply: a base chance of 0.3, not pulled, with empty bases and 2 innings
    // played becomes 0.3 * 1.2 * 2.5 = 0.9.
    c *= BasesFactor(BasesEmpty(), firstOnly, iUserInningsPlayed);
  }
  // The user's chance is returned without the 0.95 cap; count, throw offset and pitch type only
  // affect the other side's batters.
  if (UserBats()) return c;
  const ScoreboardData& board = Board();
  if (board.Balls == 3) {
    c += 0.1f;
  } else if (board.Strikes == 2) {
    c -= 0.05f;
  }
  c += Utils::GetHitBallOffset(fThrowOffset);
  c += Tables().PitchTypeDataList.GetHitGood(static_cast<int>(links.field->currentPitch()));
  return std::min(0.95f, c);
}

R BaseballSim::HitOfContact(const PlayerData& pitcherData, const PlayerData& batterData,
                            float fHitAngle) {
  const int p = PowerCurve(BatterPower(batterData));
  const int s = GetModifiedStuffRatingDueToCurrentPitcherFatigue(pitcherData.StuffRating);
  const int d = p - s;
  const int power = batterData.PowerRating;
  int homeRunBase = d + 50;
  if (power <= 30) {
    homeRunBase = std::min(homeRunBase, 50);
  } else if (power <= 39) {
    homeRunBase = std::min(homeRunBase, 0);
  }
  int speed = batterData.SpeedRating;
  // Stretches high speed without a jump at the edge: 60 stays 60, 61 becomes 63 and 80 becomes
  // 120. Only the drive chance below uses it.
  if (speed >= 61) speed = 3 * speed - 120;
  const int trainer = UpgradeLevel(HittingTeam(), EUpgradeCategory::Trainer);
  // A curved power of 105 (rating 75) against stuff 65 gives d = 40. Without trainer levels that
  // is 0.22 for a double and 0.11 + 0.002 * 40 = 0.19 for a home run.
  float doubleChance = 0.18f + 0.001f * d + 0.0015f * trainer;
  float homeRunChance = 0.11f + 0.002f * (homeRunBase - 50) + 0.003f * trainer;
  float drive = 0.0f;
  if (contactType == C::GoodContact) {
    const float triple = 0.015f + 0.000125f * (speed - 50);
    const float w = Draw();
    // A ball that was not pulled can still get the pull multipliers through raw power: a rating of
    // 85 does so on half the draws, while 60 or less gains nothing.
    if (bBallPulled || w < (power - 60) / 50.0f) {
      doubleChance *= 2.0f;
      homeRunChance *= 2.25f;
    } else {
      doubleChance *= 1.0f / 3.0f;
      homeRunChance *= 1.0f / 6.0f;
    }
    if (bBallHitToRightSide) drive = triple * 2.8f;
  } else {
    doubleChance = homeRunChance = 0.0f;
  }
  const float r1 = Draw();
  const float r2 = Draw();
  // The chances are stacked on a single draw, so negatives are cleared first; a negative home run
  // chance would otherwise eat into the range for doubles.
  homeRunChance = std::max(0.0f, homeRunChance);
  drive = std::max(0.0f, drive);
  doubleChance = std::max(0.0f, doubleChance);
  if (r1 < homeRunChance) return R::HomeRun;
  // The drive share adds to doubles and has no result of its own. With home runs at 0.19, drive at
  // 0.07 and doubles at 0.22, draws from 0.19 up to 0.48 are doubles.
  if (r1 < homeRunChance + drive + doubleChance) return R::Double;
  return SingleFamily(pitcherData, batterData, fHitAngle, r2);
}

R BaseballSim::SingleFamily(const PlayerData& pitcherData, const PlayerData& batterData,
                            float fHitAngle, float r2) {
  const bool twoOuts = Board().Outs == 2;
  const bool hole = IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(batterData, fHitAngle);
  const auto holeOrSingle = [hole] { return hole ? R::InfieldSingleInHole : R::Single; };
  if (contactType == C::GoodContact) {
    // With two outs a good contact is always a plain single. Otherwise the r2 left over, 10% when
    // pulled and 25% when not, opens the infield variants.
    if (r2 < (bBallPulled ? 0.9f : 0.75f) || twoOuts) return R::Single;
    if (!bBallPulled &&
        IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcherData, batterData, fHitAngle) &&
        Draw() < 0.4f) {
      return R::InfieldSingle;
    }
    return holeOrSingle();
  }
  // Weak contact yields infield singles only when no runner is on second and, with two outs, none
  // on first.
  if ((twoOuts && ManOnBase(1)) || ManOnBase(2)) return R::Single;
  if (IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcherData, batterData, fHitAngle)) {
    return R::InfieldSingle;
  }
  return holeOrSingle();
}

R BaseballSim::OutOrError(float fHitAngle) {
  // Weak pop flies and weak grounders overwrite the draw so that they stay what they are; for
  // other contact about 57% are grounders.
  float t = Draw();
  if (contactType == C::WeakPopFly) t = 1.0f;
  if (contactType == C::WeakGrounder) t = 0.0f;
  const bool grounder = t < 0.571f;
  if (Draw() < 0.2f) return ErrorPath(grounder, fHitAngle);
  return grounder ? CleanGrounder() : CleanFly();
}

R BaseballSim::ErrorPath(bool grounder, float fHitAngle) {
  float v = Random().Range(0.0f, 0.075f);
  // Balls near either line get a value far above the error limit, so no error can happen there.
  if (fHitAngle > 85 || fHitAngle < 5) v = 1.0f;
  const TeamData& fielding = PitchingTeam();
  const bool good = contactType == C::GoodContact;
  if (!grounder) {
    // Each fielding level shrinks the error window. At level 0 it is 0.0224 of 0.075, about 30% of
    // this path; at level 4 it is 0.0154, about 21%.
    const float vo = v + 0.00175f * UpgradeLevel(fielding, EUpgradeCategory::OutfieldHands);
    if (vo < 0.0224f) return R::ErrorOneBaseOnFlyBall;
    return good && Draw() < 0.67f ? R::FlyOutRunnerOnThirdTags : R::FlyOut;
  }
  const float vi = v + 0.00175f * UpgradeLevel(fielding, EUpgradeCategory::InfieldHands);
  if (vi < 0.0224f) return R::ErrorOneBaseOnGrounderField;
  float g = Draw();
  if (!good) return R::GroundOutRunnersAdvance;
  if (Board().Outs <= 1 && Infield() != DefenseType::InfieldIn) {
    if (ManOnBase(1)) {
      g += 0.08f;
    } else if (ManOnBase(2) || ManOnBase(3)) {
      // Adding 0.3 removes the possible double play, because with first base empty there is no
      // force at second. The fielder's choice then needs a draw below 0.25.
      g += 0.3f;
    }
  }
  if (g < 0.3f) return R::GroundOutPossibleDP;
  if (g < 0.55f) return R::GroundOutPossibleFieldersChoice;
  return R::GroundOutRunnersAdvance;
}

R BaseballSim::CleanGrounder() {
  const float q = Draw();
  if (contactType != C::GoodContact) return R::GroundOutRunnersAdvance;
  // a and b are cumulative limits on one draw: 0.45 and 0.9 mean 45% possible double plays, 45%
  // possible fielder's choices and 10% plain ground outs.
  float a = 0.45f;
  float b = 0.9f;
  if (!bBallPulled) {
    a = bBallHitToRightSide ? 0.1f : 0.4f;
    b = bBallHitToRightSide ? 0.2f : 0.7f;
  } else if (bBallHitToRightSide) {
    if (ManOnBase(1)) {
      a = 0.33f;
      b = 0.67f;
    } else if (ManOnBase(2) || ManOnBase(3)) {
      a = 0.1f;
      b = 0.2f;
    }
  }
  R result = q < a   ? R::GroundOutPossibleDP
             : q < b ? R::GroundOutPossibleFieldersChoice
                     : R::GroundOutRunnersAdvance;
  // Batter speed shifts part of the result only when a double play is possible. A quick batter
  // turns 35% of possible double plays into fielder's choices, so a 45% share falls to about 29%;
  // a slower one shifts the other way.
  if (ManOnBase(1) && Board().Outs <= 1) {
    const bool slow = Draw() < 0.35f;
    if (DoesCurrentBatterHaveAverageOrWorseSpeed()) {
      if (slow && result == R::GroundOutPossibleFieldersChoice) result = R::GroundOutPossibleDP;
    } else if (slow && result == R::GroundOutPossibleDP) {
      result = R::GroundOutPossibleFieldersChoice;
    }
  }
  return result;
}

R BaseballSim::CleanFly() {
  const float q = Draw();
  if (contactType == C::GoodContact && bBallPulled) {
    if (q < 0.16f) return R::Lineout;
    if (q < 0.7f) return R::FlyOutRunnerOnThirdTags;
    return R::FlyOut;
  }
  if (contactType == C::GoodContact) {
    if (q < 0.025f) return R::Lineout;
    if (q < 0.2f) return R::FlyOutRunnerOnThirdTags;
    if (q < 0.5f) return R::FlyOut;
    if (q < 0.525f) return R::Popout;
  } else if (q < 0.75f || contactType == C::WeakPopFly) {
    return R::Popout;
  }
  // Reached by good contact that was not pulled and by other weak contact that escaped the
  // pop-out. A quarter of these flies allow a tag only with fewer than two outs and a runner on
  // second or third.
  const bool deep = Board().Outs <= 1 && (ManOnBase(2) || ManOnBase(3));
  return deep && Draw() < 0.25f ? R::FlyOutRunnerOnThirdTags : R::FlyOut;
}

R BaseballSim::AdjustForBasesEmpty(R result, const PlayerData& pitcherData,
                                   const PlayerData& batterData) {
  if (!BasesEmpty()) return result;
  const int h = BatterHitting(batterData);
  const int power = BatterPower(batterData);
  const int s = pitcherData.StuffRating;
  // Two draws are taken and the second decides.
  Draw();
  const float z = Draw();
  // The second draw softens the rating steps: hitting 90 and up always qualifies, 81 to 89 in 80%
  // of cases and 70 to 80 in half. The weaker side needs hitting of 30 or less, so the two never
  // hold together.
  const bool harder = contactType == C::GoodContact &&
                      (h >= 90 || (h >= 81 && h <= 89 && z < 0.8f) ||
                       (h >= 70 && h <= 80 && z < 0.5f));
  const bool weaker = (h <= 10 && s >= 31) || (h >= 11 && h <= 20 && s >= 40 && z < 0.8f) ||
                      (h >= 21 && h <= 30 && s >= 51 && z < 0.5f);
  if (harder) {
    if (result == R::Popout) return R::Lineout;
    if (result == R::GroundOutRunnersAdvance) return R::GroundOutPossibleDP;
  }
  if (weaker) {
    if (result == R::Lineout && power <= 3) return R::Popout;
    if (IsGrounderOut(result)) return R::GroundOutRunnersAdvance;
  }
  return result;
}

R BaseballSim::AdjustForInfield(R result, float fHitAngle) {
  const bool fewOuts = Board().Outs <= 1;
  if (Infield() == DefenseType::InfieldIn) {
    if (IsGrounderOut(result)) {
      // The new plain ground out falls into the next split when there are fewer than two outs.
      // With a runner on third a possible double play thus ends as 67% singles and about 13% line
      // outs, 7% pop-outs and 13% lead runner outs.
      result = Draw() < 0.33f ? R::GroundOutRunnersAdvance : R::Single;
    }
    if (!fewOuts || result != R::GroundOutRunnersAdvance) return result;
    const float r = Draw();
    if (r < 0.4f) return R::Lineout;
    if (r < 0.6f) return R::Popout;
    return ManOnBase(3) ? R::InfieldInGrounderLeadRunnerOut : R::Popout;
  }
  // From here only grounders with first base empty and fewer than two outs change. The hit angle
  // then decides whether the runners simply move up.
  if (!fewOuts || ManOnBase(1) || !IsGrounderOut(result)) return result;
  const bool second = ManOnBase(2);
  const bool third = ManOnBase(3);
  if (second && !third) {
    if (fHitAngle < 45) return R::GroundOutRunnersAdvance;
  } else if (third && !second) {
    if (fHitAngle > 15 && fHitAngle < 75) {
      const bool leadRunner =
          fHitAngle > 40 && fHitAngle < 50 && Board().Inning <= 4 && Draw() < 0.015f;
      return leadRunner ? R::InfieldInGrounderLeadRunnerOut : R::GroundOutRunnersAdvance;
    }
  } else if (second && third) {
    if (fHitAngle > 15 && fHitAngle < 45) return R::GroundOutRunnersAdvance;
  }
  return result;
}

R BaseballSim::AdjustForHitAndRun(R result) {
  if (!links.driver->isStealing()) return result;
  if (result == R::Single || IsGrounderOut(result) || result == R::InfieldSingle) {
    result = R::GroundOutRunnersAdvance;
  }
  // Once a steal is under way these calls run for every result, changed or not, so this step
  // belongs last and must run once per contact.
  links.driver->StartHitAndRun();
  links.field->StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData();
  return result;
}

void BaseballSim::DetermineBuntResult(const PlayerData& pitcherData, const PlayerData& batterData,
                                      bool bFoulsAllowed) {
  if (contactType == C::WeakPopFly) {
    hitResult = R::BuntPopout;
    return;
  }
  const int speed = batterData.SpeedRating;
  // Low power can lift the bunt rating above plain speed: speed 40 and power 30 give 111 / 2 = 55.
  // The floor of 10 keeps d at 40 or less on the weak side.
  const int rating = std::max(10, std::max(speed, (speed - batterData.PowerRating + 101) / 2));
  const bool weak = rating <= 50;
  const int d = weak ? 50 - rating : rating - 50;
  float foul = 0.0f;
  if (bFoulsAllowed) foul = weak ? 0.3f + d * 0.01f : 0.3f - d * 0.007f;
  if (Draw() < foul) {
    hitResult = R::FoulBunt;
    return;
  }
  // A rating of 40 fouls 40% of the time and succeeds on 55% of the rest; a rating of 70 fouls 16%
  // and succeeds on 82%. Drawn-in infielders leave no successful bunts at all.
  float success = weak ? 0.7f - d * 0.015f : 0.7f + d * 0.006f;
  if (Infield() == DefenseType::InfieldIn) success = 0.0f;
  if (Draw() >= success) {
    hitResult = R::BuntPopout;
    return;
  }
  const float single = (speed - 50) * 0.005f + BATTER_BEATS_OUT_BUNT_MEDIAN_CHANCE;
  hitResult = Draw() < single ? R::SingleOnBunt : R::SacrificeBuntRunnersAdvance;
}

bool BaseballSim::IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(const PlayerData& pitcherData,
                                                                    const PlayerData& batterData,
                                                                    float fHitAngle) const {
  if (Infield() == DefenseType::InfieldIn || ManOnBase(2) || ManOnBase(3)) return false;
  const int speed = batterData.SpeedRating;
  // The limits are exclusive. Above speed 70 the angle alone is enough, from 51 to 70 a
  // left-handed batter or a right-handed pitcher is also needed, and slower batters never qualify.
  const bool angle = fHitAngle > 60 && fHitAngle < 89;
  if (speed > 70) return angle;
  if (speed >= 51) {
    return angle && (batterData.Handedness == EHandedness::Left ||
                     pitcherData.Handedness == EHandedness::Right);
  }
  return false;
}

bool BaseballSim::IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(
    const PlayerData& batterData, float fHitAngle) const {
  const int speed = batterData.SpeedRating;
  if (Infield() != DefenseType::Straightaway || !BasesEmpty() || speed < 31) return false;
  // Speed 31 is enough for angles between 62 and 82, while 61 and up widens the window to between
  // 57 and 87.
  if (fHitAngle > 62 && fHitAngle < 82) return true;
  return speed >= 61 && fHitAngle > 57 && fHitAngle < 87;
}

bool BaseballSim::DoesCurrentBatterHaveAverageOrWorseSpeed() const {
  const TeamData& team = HittingTeam();
  // A missing lineup or a slot outside it counts as slow, which also avoids indexing outside the
  // order.
  if (!team.BattingOrder || team.NextBatterSlot < 0 ||
      team.NextBatterSlot >= static_cast<int>(team.BattingOrder->size())) {
    return true;
  }
  return SpeedOf((*team.BattingOrder)[team.NextBatterSlot]) < 60;
}

}  // namespace baseball
