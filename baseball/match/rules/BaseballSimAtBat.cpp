/*
 * Models an at-bat from ratings: how it is expected to end, how fast a pitch travels, whether the
 * bat meets the ball and how good the contact is. ComputeAndSetAtBatExpectedStyle asks the walk
 * rule first and the strikeout rule second, and both compare one random draw with chances built
 * from fatigue-lowered ratings, team upgrades and the user's innings played. The strikeout rule
 * also stores the hit chance for a ball put in play. Contact is separate:
 * CalculateBatBallCollision searches the swing for the moment of impact, and DetrmineContactType
 * grades a contact by its place in the strike box and its angle.
 */
#include <algorithm>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/BatBallGeometry.h"
#include "baseball/match/rules/FieldPlay.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using Fatigue = BaseballSim::EPitcherFatigue;
using Answer = BaseballSim::YesNoAlmostButNo;

// Losses by fatigue level Tiring, Fading, Exhausted, Dying.
constexpr float kControlLoss[4] = {0.1f, 0.4f, 0.5f, 0.8f};
constexpr float kStuffLoss[4] = {0.2f, 0.4f, 0.6f, 0.8f};
// Ratio of remaining to full stamina that each level up to Exhausted must exceed.
constexpr float kFatigueThresholds[4] = {0.6f, 0.4f, 0.2f, 0.1f};

// Both limits are measured from zero against the same draw, so almost is a cumulative limit and
// not a chance added to yes. With yes 0.08 and almost 0.16, a draw of 0.05 is Yes, 0.10 is
// AlmostButNo and 0.20 is No. Limits of 0 give No for a draw of 0 too, because the comparisons are
// strict.
Answer Judge(float draw, float yes, float almost) {
  if (draw < yes) return Answer::Yes;
  if (draw < almost) return Answer::AlmostButNo;
  return Answer::No;
}

// The adjustment of a batter's hitting against the pitcher's stuff, by their difference d and
// the batting side's lead m, in whole points.
int HitAdjustment(int h, int s, int m) {
  // The tests below run in order, and later ones rely on what earlier ones have returned.
  const int d = h - s;
  // A better hitter in a close game gains his edge plus a quarter, in integer division: d = 10
  // gives 12, d = 3 gives 3.
  if (d >= 1 && m >= -3 && m <= 1) return d + d / 4;
  // Beyond three runs either way the matchup changes nothing. Past this line a positive d means
  // the batting side leads by 2 or 3.
  if (m < -3 || m > 3) return 0;
  if (d > 30) return 10;
  // An outmatched hitter loses 10 if he is rated 30 or less or trails the stuff by more than 30,
  // and nothing otherwise. Negative differences get past this line only for h below 4 and d of -30
  // or more.
  if (d < -30 || (h >= 4 && d < 0)) return h <= 30 || s > h + 30 ? -10 : 0;
  // From 16 to 30 the bonus shrinks again: 16 gives 14 and 30 gives 0. Smaller differences count
  // at face value, and the last line mirrors the shape for -16 to -30.
  if (2 * d >= 31) return 30 - d;
  if (2 * d >= -30) return d;
  return -d - 30;
}

// Only an exact opposite hand earns the advantage; against another value a left or right batter
// takes the disadvantage. A batter who hits from both sides falls to the default and gets no
// shift.
float BatterHandedness(EHandedness batter, EHandedness pitcher) {
  using S = BaseballSim;
  switch (batter) {
    case EHandedness::Left:
      return pitcher == EHandedness::Right
                 ? S::BATTING_AVERAGE_HANDEDNESS_ADVANTAGE_LEFT_HANDED_HITTER
                 : S::BATTING_AVERAGE_HANDEDNESS_DISADVANTAGE_LEFT_HANDED_HITTER;
    case EHandedness::Right:
      return pitcher == EHandedness::Left
                 ? S::BATTING_AVERAGE_HANDEDNESS_ADVANTAGE_RIGHT_HANDED_HITTER
                 : S::BATTING_AVERAGE_HANDEDNESS_DISADVANTAGE_RIGHT_HANDED_HITTER;
    default:
      return 0.0f;
  }
}

// The terms are for the average the pitcher allows, so a negative value is his advantage, and he
// has it against a batter of the same hand.
float PitcherHandedness(EHandedness pitcher, EHandedness batter) {
  using S = BaseballSim;
  switch (pitcher) {
    case EHandedness::Left:
      return batter == EHandedness::Left
                 ? S::BATTING_AVERAGE_AGAINST_HANDEDNESS_ADVANTAGE_LEFT_HANDED_PITCHER
                 : S::BATTING_AVERAGE_AGAINST_HANDEDNESS_DISADVANTAGE_LEFT_HANDED_PITCHER;
    case EHandedness::Right:
      return batter == EHandedness::Right
                 ? S::BATTING_AVERAGE_AGAINST_HANDEDNESS_ADVANTAGE_RIGHT_HANDED_PITCHER
                 : S::BATTING_AVERAGE_AGAINST_HANDEDNESS_DISADVANTAGE_RIGHT_HANDED_PITCHER;
    default:
      return 0.0f;
  }
}

// Scales how strongly the arm rating moves a pitch's speed: a fastball gains the most from a
// strong arm and loses the most from a weak one.
float SpeedFactor(EPitchStyle style) {
  switch (style) {
    case EPitchStyle::Fastball: return 1.75f;
    case EPitchStyle::FastMovement: return 1.5f;
    case EPitchStyle::SlowMovement: return 1.0f;
    default: return 0.5f;
  }
}

enum class Band { Low, Middle, High, None };

// Strict bands of the strike box: a value on a boundary is in none.
Band BandOf(float v) {
  if (v > 0.5f && v < 1.1f) return Band::Low;
  if (v > 1.1f && v < 2.9f) return Band::Middle;
  if (v > 2.9f && v < 3.5f) return Band::High;
  return Band::None;
}

// A good hitter draws fewer walks, a weak one more: the shift of the control rating.
int ControlShiftForHitting(int h) {
  // The shift is added to control, and lower control raises the walk chance by 0.001 a point. So
  // -20 for a hitter of 60 or more adds 0.02 to the chance, and 30 for one of 10 or less takes
  // 0.03 off.
  if (h >= 60) return -20;
  if (h >= 40) return 0;
  if (h >= 21) return 10;
  if (h >= 11) return 20;
  return 30;
}

// The near-strikeout chance of an arm rating a, from the strikeout chance k.
float NearStrikeout(int a, float k) {
  const float q = 0.33f * k;
  if (a >= 81) return q + 0.5f * k;
  if (a >= 61) return q + 0.25f * k;
  if (a >= 40) return q;
  if (a >= 10) return 0.5f * q;
  return 0.375f * q;
}

}  // namespace

BaseballSim::EPitcherFatigue BaseballSim::GetPitcherFatigueForTeamsCurrentPitcher(
    const TeamData& teamData) const {
  const int full = App().GetVitality(teamData.Pitcher);
  if (full <= 0) return Fatigue::Strong;
  // The cast makes this a fractional division; two integers would give 0 for a partly tired
  // pitcher.
  const float ratio = static_cast<float>(teamData.CurrentPitcherVitality) / full;
  // The first threshold exceeded names the level. 45 of 100 left is 0.45, which fails 0.6 and
  // passes 0.4, so the pitcher is Tiring. A ratio equal to a threshold falls to the next level,
  // and 0.1 or less is Dying.
  for (int level = 0; level < 4; ++level) {
    if (ratio > kFatigueThresholds[level]) return static_cast<Fatigue>(level);
  }
  return Fatigue::Dying;
}

int BaseballSim::FatigueLowered(int rating, const float (&losses)[4]) const {
  // Fatigue comes from the pitching team's current pitcher, whoever the rating belongs to, so pass
  // that pitcher's rating.
  const int level = static_cast<int>(GetPitcherFatigueForTeamsCurrentPitcher(PitchingTeam()));
  if (level == 0) return rating;
  // The loss tables begin at Tiring, hence level - 1; Strong has returned above. The loss is
  // truncated before it is subtracted: a control of 77 when Tiring loses 7, not 7.7, and becomes
  // 70.
  return rating - static_cast<int>(rating * losses[level - 1]);
}

int BaseballSim::GetModifiedControlRatingDueToCurrentPitcherFatigue(
    int iOriginalControlRating) const {
  return FatigueLowered(iOriginalControlRating, kControlLoss);
}

int BaseballSim::GetModifiedStuffRatingDueToCurrentPitcherFatigue(int iOriginalStuffRating) const {
  return FatigueLowered(iOriginalStuffRating, kStuffLoss);
}

int BaseballSim::GetModifiedArmRatingDueToCurrentPitcherFatigue(int iOriginalArmRating) const {
  return iOriginalArmRating - static_cast<int>(iOriginalArmRating * 0.1f);
}

// Shared lookup for the bat's columns: the caller passes the table getter to use, and the career's
// bat is the key. A table error is logged and becomes a bonus of 0, so a bad bat does not stop the
// match.
int BaseballSim::BatBonus(int (BatDataList::*column)(int) const) const {
  const MyTeamData* career = CareerTeam();
  if (!career) return 0;
  try {
    return (Tables().BatDataList.*column)(career->bat);
  } catch (const TableError& error) {
    sv::Debug::LogError(error.what());
    return 0;
  }
}

int BaseballSim::GetBatHit() const { return BatBonus(&BatDataList::GetHit); }

int BaseballSim::GetBatPower() const { return BatBonus(&BatDataList::GetPower); }

float BaseballSim::ComputeHitChanceGivenPitcherBatter(const PlayerData& pitcher,
                                                      const PlayerData& batter) {
  const int h = BatterHitting(batter);
  const int s = GetModifiedStuffRatingDueToCurrentPitcherFatigue(pitcher.StuffRating);
  const ScoreboardData& board = Board();
  const bool top = board.InningHalf == EInningHalf::Top;
  // The lead is seen from the batting side, and the visitors bat in the top half. HitAdjustment
  // depends on that sign.
  const int lead = top ? board.VisitingTeamScore - board.HomeTeamScore
                       : board.HomeTeamScore - board.VisitingTeamScore;
  // Worked example: hitting 60 against stuff 50 in a tie gives d = 10 and an adjustment of 12, so
  // the batter's average is 0.255 + 0.0016 * 22 = 0.2902 before handedness and coaching.
  const int a = HitAdjustment(h, s, lead);
  float e = BATTING_AVERAGE_MEDIAN + BATTING_AVERAGE_HITTING_RATING_POINT_OFFSET * (h + a - 50);
  e += BatterHandedness(batter.Handedness, pitcher.Handedness);
  e += BATTING_AVERAGE_HITTING_COACH_UPGRADE_INCREASE *
       UpgradeLevel(HittingTeam(), EUpgradeCategory::HittingCoach);
  // The average the pitcher allows, built around the same median: stuff above 50 lowers it, and so
  // does each level of his team's pitching coach.
  float f = BATTING_AVERAGE_MEDIAN + BATTING_AVERAGE_HITTING_RATING_POINT_OFFSET * (50 - s);
  f += PitcherHandedness(pitcher.Handedness, batter.Handedness);
  f += BATTING_AVERAGE_PITCHING_COACH_UPGRADE_DECREASE *
       UpgradeLevel(PitchingTeam(), EUpgradeCategory::PitchingCoach);
  // Both averages contain the median, so one is taken out again. Two even sides then come to 0.255
  // plus their handedness and coaching terms, not to twice that.
  return e + f - BATTING_AVERAGE_MEDIAN;
}

BaseballSim::YesNoAlmostButNo BaseballSim::ComputeIfAtBatShouldBeAWalk(const PlayerData& pitcher,
                                                                       const PlayerData& batter,
                                                                       int iUserInningsPlayed) {
  int c = GetModifiedControlRatingDueToCurrentPitcherFatigue(pitcher.ControlRating);
  // Control is reshaped at both ends before the hitter's shift: from 91 up it counts double above
  // 90, so 95 becomes 100, and 1 to 29 drops by 10. Shifting first would move ratings across these
  // limits.
  if (c >= 91) c = 2 * c - 90;
  if (c >= 1 && c <= 29) c -= 10;
  c += ControlShiftForHitting(BatterHitting(batter));
  float w = WALK_PERCENTAGE_MEDIAN + WALK_PERCENTAGE_CONTROL_RATING_POINT_OFFSET * (50 - c);
  w += WALK_CHANCE_DECREASE_PER_CATCHER_PITCH_CALLING *
       UpgradeLevel(PitchingTeam(), EUpgradeCategory::PitchCalling);
  float n = w;
  // The limit for a near walk depends on the shifted control. At 45, w is 0.083 and n is 0.166
  // before upgrades, so draws between them are near walks. From 50 up n is no larger than a
  // positive w, which leaves no room for a near walk.
  if (c >= 71) {
    n = w * 0.25f;
  } else if (c >= 51) {
    n = w * 0.5f;
  } else if (c <= 49) {
    n = c >= 1 && c <= 29 ? 3 * w : 2 * w;
  }
  // New users are spared: no walks before 3 innings played, and a third of both limits before 6.
  if (iUserInningsPlayed < BEGINNER_NUM) {
    w = n = 0.0f;
  } else if (iUserInningsPlayed < ADVANCED_NUM) {
    w *= 0.33f;
    n *= 0.33f;
  }
  // The draw is taken even when both limits are 0, so the number of draws does not depend on the
  // user's experience.
  return Judge(Draw(), w, n);
}

BaseballSim::YesNoAlmostButNo BaseballSim::ComputeIfANonWalkAtBatShouldBeAStrikeout(
    const PlayerData& pitcher, const PlayerData& batter, int iUserInningsPlayed) {
  const float hit = ComputeHitChanceGivenPitcherBatter(pitcher, batter);
  int a = GetModifiedArmRatingDueToCurrentPitcherFatigue(pitcher.ArmRating);
  if (a >= 91) a = 2 * a - 90;
  const float k0 = STRIKEOUT_PERCENTAGE_PER_OUR_SPEED_RATING_POINT_OFFSET * (a - 50) +
                   STRIKEOUT_CHANCE_INCREASE_PER_CATCHER_PITCH_CALLING *
                       UpgradeLevel(PitchingTeam(), EUpgradeCategory::PitchCalling);
  const float outs = 1.0f - hit;
  // k0 shifts the strikeout share of outs, and outs scales it to the whole at-bat. With a hit
  // chance of 0.255, an arm of 50 after its reduction and no upgrades, k is 0.745 * 0.27, about
  // 0.201.
  const float k = outs * (k0 + STRIKEOUT_PERCENTAGE_PER_OUT_MEDIAN);
  // Strikeouts are removed from the total, leaving the hit chance of a ball in play: 0.255 / 0.799
  // is about 0.319. It uses the full k, before the easing below, so a beginner's reduced
  // strikeouts do not alter it.
  fCurrentHitChanceIfContact = hit / (hit + outs - k);
  float strikeout = k;
  float near = NearStrikeout(a, k);
  // Strikeouts ease in with the user's innings: none before 3, a quarter of k before 6, half
  // before 9, then the full chance.
  if (iUserInningsPlayed < BEGINNER_NUM) {
    strikeout = near = 0.0f;
  } else if (iUserInningsPlayed < ADVANCED_NUM) {
    strikeout = 0.25f * k;
    near = 0.0f;
  } else if (iUserInningsPlayed < EXPERT_NUM) {
    strikeout = 0.5f * k;
    near = 0.0f;
  }
  return Judge(Draw(), strikeout, near);
}

void BaseballSim::ComputeAndSetAtBatExpectedStyle(const PlayerData& pitcher,
                                                  const PlayerData& batter,
                                                  int iUserInningsPlayed) {
  using S = EAtBatExpectedStyle;
  // The walk is judged first, and a Yes ends the matter: the strikeout rule then takes no draw and
  // fCurrentHitChanceIfContact keeps its earlier value.
  const Answer walk = ComputeIfAtBatShouldBeAWalk(pitcher, batter, iUserInningsPlayed);
  if (walk == Answer::Yes) {
    atBatExpectedStyle = S::Walk;
  } else {
    const Answer strikeout =
        ComputeIfANonWalkAtBatShouldBeAStrikeout(pitcher, batter, iUserInningsPlayed);
    if (strikeout == Answer::Yes) {
      atBatExpectedStyle = S::Strikeout;
    } else if (walk == Answer::AlmostButNo) {
      atBatExpectedStyle = S::AlmostWalk;
    } else if (strikeout == Answer::AlmostButNo) {
      atBatExpectedStyle = S::AlmostStrikeout;
    } else {
      atBatExpectedStyle = S::Normal;
    }
  }
  sv::Debug::LogDebug("Expected at-bat style: " + std::string(StyleName(atBatExpectedStyle)));
  // Clears the previous outcome, so IsHitResult reports that the batter is still at the plate.
  hitResult = EHitResult::None;
}

float BaseballSim::CalculatePitchSpeedForPitchTypeAndArmRating(EPitchType pitchType,
                                                               int iArmRating) const {
  const PitchData* row = links.field->PitchDataFor(pitchType);
  if (!row) return 0.0f;
  // This rule works on a small arm scale centred on 5, where the table speed applies unchanged.
  // Ratings above 9 are capped, so a fastball gains at most 1.75 * 4 * 0.9 = 6.3; there is no
  // lower cap.
  const int arm = std::min(iArmRating, 9);
  return row->speed + SpeedFactor(row->pitchStyle) * (arm - 5) * 0.9f;
}

bool BaseballSim::DetrmineContactType(float horizontalTarget, float verticalTarget,
                                      float fHitAngle, const PlayerData& pitcherData,
                                      const PlayerData& batterData) {
  using C = EContactType;
  // Set first, so a contact outside the bands returns false with None instead of an earlier grade.
  contactType = C::None;
  // A batter who hits from both sides takes the side opposite the pitcher's hand, so he swings
  // right only against a left-hander.
  const bool rightSwing =
      batterData.Handedness == EHandedness::Right ||
      (batterData.Handedness == EHandedness::Both && pitcherData.Handedness == EHandedness::Left);
  // Right-handed swings pull above 45 degrees and left-handed ones below it; exactly 45 is pulled
  // for neither. The right-side flag splits at 40 instead. Both flags are set even when the
  // contact is rejected below.
  bBallPulled = (rightSwing && fHitAngle > 45) || (!rightSwing && fHitAngle < 45);
  bBallHitToRightSide = fHitAngle < 40;
  const Band vertical = BandOf(verticalTarget);
  const Band horizontal = BandOf(horizontalTarget);
  if (vertical == Band::None || horizontal == Band::None) return false;
  // Off the middle height the angle no longer matters: a corner of the box is a foul tip, and the
  // middle width gives a weak pop fly above or a weak grounder below.
  if (vertical != Band::Middle) {
    if (horizontal != Band::Middle) {
      contactType = C::FoulTip;
    } else {
      contactType = vertical == Band::High ? C::WeakPopFly : C::WeakGrounder;
    }
  } else if (horizontal == Band::Middle) {
    contactType = C::GoodContact;
  } else {
    // At the sides, the ball must go where the pitch's location favours. The near edge is Low for
    // a right swing and High for a left one, and wants a pull; the far edge wants the opposite. A
    // right swing at 0.8 is good contact at 60 degrees and weak at 30, and at 3.2 it is the
    // reverse.
    const bool nearEdge = (horizontal == Band::Low) == rightSwing;
    const bool good = nearEdge ? bBallPulled : !bBallPulled;
    contactType = good ? C::GoodContact : C::WeakContact;
  }
  return contactType != C::FoulTip;
}

bool BaseballSim::CalculateBatBallCollision(const BatBallGeometry& swing, float& collisionTime,
                                            float& batAngle, sv::Vector3& collisionWorldPos,
                                            sv::Vector3& hitDirection) const {
  // Times here run on the ball's clock; subtracting start converts them to the swing's clock,
  // which the bat queries expect.
  const float start = swing.BallTime();
  if (swing.BallCaught()) return false;
  // The search stops at the end of the swing or of the ball's flight, whichever comes first. With
  // no time left there is nothing to test.
  const float end = std::min(start + swing.BatDuration(), swing.BallDuration());
  if (start >= end) return false;
  // Low quality samples the swing ten times more coarsely, which costs fewer collision tests. The
  // step is also handed to Collide, so the test knows the interval it stands for.
  const float step = QualityManager::CurrentQuality() == Quality::Low ? 0.01f : 0.001f;
  for (float t = start; t < end; t += step) {
    const sv::Matrix4x4 bat = swing.BatMatrix(t - start);
    // The earliest step that collides wins. If none does, batAngle and hitDirection stay as the
    // caller passed them, so read them only after a true result.
    if (!swing.Collide(bat, t, step, collisionWorldPos, collisionTime)) continue;
    batAngle = swing.BatHitAngle(collisionTime - start);
    // The z axis is taken back through the inverse of the bat's matrix at this step, while
    // batAngle above is read at the collision time that Collide reported.
    hitDirection = bat.inverse().MultiplyVector(sv::Vector3(0, 0, 1));
    return true;
  }
  return false;
}

}  // namespace baseball
