// The computer's pitch: where it goes from the at-bat's expected course and the count, then
// which pitch from the count, the pitcher's repertoire and ratings, and how far the user has
// come in the career (a newcomer sees fewer and simpler pitches).
#include <algorithm>

#include "baseball/field/Batter.h"
#include "baseball/field/Pitcher.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"

namespace baseball {

namespace {

using Style = BaseballSim::EAtBatExpectedStyle;
using S = EPitchStyle;

// Bounds on the user's career innings. Below 6 the movement and special weights go to fastball and
// change-up, below 18 the fast-movement weight does, below 30 fastballs and change-ups become the
// plain ones, and below 45 no pitch is aimed at the zone's side edges.
constexpr int kBeginner = 6, kLearner = 18, kBasic = 30, kExpert = 45;

int Index(S style) { return static_cast<int>(style); }

}  // namespace

// The working state of one choice, filled step by step: count and expected course first, then
// intent, chances and spot. What pMiddle and pEdge leave of 1 is the chance of a ball. The
// defaults stand in for a missing scoreboard or simulation: a 0-0 count and a normal course.
struct Pitcher::Choice {
  int n = 0;
  int balls = 0, strikes = 0;
  Style expected = Style::Normal;
  Intent intent = Intent::Normal;
  float pMiddle = 0, pEdge = 0;
  Spot spot = Spot::Ball;
};

bool Pitcher::BatterBatsLeft() const {
  return links.batter && links.batter->BattingSide() == EHandedness::Left;
}

bool Pitcher::HasStyle(S style) const {
  return data && data->PitchTypes &&
         std::any_of(data->PitchTypes->begin(), data->PitchTypes->end(),
                     [style](EPitchType t) { return StyleOf(t) == style; });
}

bool Pitcher::TutorialPitch() const {
  const AppManager* app = App();
  return app && app->isTutorials;
}

// Relies on the caller having checked that the pitch list is there and not empty. Half the pitches
// go down the middle; the rest miss both ways, split evenly over four corners such as (0, 3.5).
void Pitcher::StealPitch() {
  currentPitch = data->PitchTypes->front();
  if (Draw() < 0.5f) {
    fHorizontalTarget = fVerticalTarget = 2;
    return;
  }
  fVerticalTarget = Draw() < 0.5f ? 3.5f : 0.5f;
  fHorizontalTarget = Draw() < 0.5f ? 0.0f : 4.0f;
}

void Pitcher::ChooseIntent(Choice& c) const {
  switch (c.expected) {
    case Style::Walk: c.intent = Intent::Walk; return;
    case Style::Strikeout: c.intent = Intent::Strikeout; return;
    case Style::AlmostWalk:
      // Works toward the walk without finishing it: at three balls the intent stays Normal, and at
      // two balls it is Walk in 60% of draws. The strikeout case below does the same with strikes,
      // one step earlier.
      if (c.balls < 2 || (c.balls == 2 && Draw() < 0.6f)) c.intent = Intent::Walk;
      return;
    case Style::AlmostStrikeout:
      if (c.strikes == 0 || (c.strikes == 1 && Draw() < 0.6f)) c.intent = Intent::Strikeout;
      return;
    case Style::Normal: return;
  }
}

void Pitcher::ChooseChances(Choice& c) const {
  const int b = c.balls, s = c.strikes;
  switch (c.intent) {
    case Intent::Walk:
      // At 2-1 both chances are 0.1, leaving 0.8 for a ball. With two strikes nothing goes to the
      // middle, and 3-0 raises the middle to 0.4.
      c.pEdge = b > s ? 0.1f : 0.05f;
      if (s == 2) c.pMiddle = 0;
      else if (b == 3 && s == 0) c.pMiddle = 0.4f, c.pEdge = 0.1f;
      else if (b == 3 && s == 1) c.pMiddle = 0.1f, c.pEdge = 0.1f;
      else c.pMiddle = c.pEdge;
      break;
    case Intent::Strikeout:
      if (c.expected == Style::Strikeout && s == 2 && b < 2) {
        c.pMiddle = 0, c.pEdge = 0.3f;
      } else {
        c.pMiddle = 0.1f;
        // With three balls the chances add up to 1.1, more than the draw can reach, so a strikeout
        // pitch cannot become ball four.
        c.pEdge = b == 3 ? 1.0f : 0.5f;
      }
      break;
    case Intent::Normal:
      c.pEdge = 0;
      // The draw is made only for a user under 30 innings with one strike and fewer than three
      // balls. Such a user gets the middle with chance 0.75 + 0.25 × 0.6 = 0.9.
      if (b == 3 || (c.n < kBasic && s == 2) || (c.n < kBasic && s == 1 && Draw() < 0.75f)) {
        c.pMiddle = 1;
      } else if (b == 2 && s == 0) {
        c.pMiddle = 0.8f;
      } else if (b < 2 && s == 0) {
        c.pMiddle = Draw() < 0.25f ? 0.8f : 0.6f;
      } else {
        c.pMiddle = 0.6f;
      }
      break;
  }
  const AtBatDriver* driver = links.driver;
  // Comes last because it overrides whatever the intent chose, even a walk: a bunt gets a pitch to
  // the middle 82.5% of the time and a ball otherwise.
  if (driver && driver->isBunting() && s < 2) c.pMiddle = 0.825f, c.pEdge = 0;
}

void Pitcher::ChooseSpot(Choice& c) {
  float middle = c.pMiddle, edge = c.pEdge;
  // Without edge pitches their share goes to the middle, or to balls when a walk is intended.
  // Strikeout chances of 0.1 and 0.5 become 0.6 for the middle; walk chances of 0.1 and 0.1 leave
  // 0.9 for a ball.
  if (c.n < kExpert) {
    if (c.intent != Intent::Walk) middle += edge;
    edge = 0;
  }
  // One draw decides among three adjoining slices: middle, edge, and the rest as a ball.
  const float r = Random().Range(0.0f, 1.0f);
  if (r < middle) {
    c.spot = Spot::Middle;
    fVerticalTarget = Random().Range(1.4f, 2.6f);
    fHorizontalTarget = Random().Range(1.4f, 2.6f);
  } else if (r < middle + edge) {
    c.spot = Spot::Edge;
    fVerticalTarget = Random().Range(1.4f, 2.6f);
    fHorizontalTarget = Draw() < 0.5f ? 1.0f : 3.0f;
  } else {
    c.spot = Spot::Ball;
    MissTheZone(c);
  }
}

// A ball misses one way (the other coordinate keeps the last pitch's value) or both ways; a
// strikeout pitch misses just off the zone when it misses both ways, to tempt the swing.
void Pitcher::MissTheZone(const Choice& c) {
  const bool strikeout = c.intent == Intent::Strikeout;
  bool vertical = true, horizontal = true;
  // A strikeout pitch misses by height alone in 60% of cases and both ways in 40%. Other pitches
  // miss both ways in 70%, by height alone in 6% (0.3 × 0.2) and sideways alone in 24%.
  if (Draw() < (strikeout ? 0.6f : 0.3f)) {
    vertical = strikeout || Draw() >= 0.8f;
    horizontal = !vertical;
  }
  const bool both = vertical && horizontal;
  if (vertical) {
    const bool high = Draw() < 0.5f;
    // Heights 3 and 1 are still inside the zone; the sideways miss set below is what makes this
    // pitch a ball.
    fVerticalTarget = strikeout && both ? (high ? 3.0f : 1.0f) : (high ? 3.5f : 0.5f);
  }
  if (horizontal) fHorizontalTarget = Draw() < 0.5f ? 0.0f : 4.0f;
  // The exact comparison works because 3.5 and 0.5 are assigned as they stand. It singles out the
  // miss by height alone, where the sideways value is left from the last pitch; moving that to an
  // edge of the zone still leaves a ball.
  if (strikeout && vertical && Draw() < 0.5f && c.n >= kExpert &&
      (fVerticalTarget == 3.5f || fVerticalTarget == 0.5f)) {
    fHorizontalTarget = fHorizontalTarget == 0 ? 1.0f : 3.0f;
  }
}

// Looks up the count as balls × 10 + strikes, so 21 is two balls and one strike, and a full count
// falls to the default. After a change-up several counts give the change-up's share to other
// styles, so that it is not repeated. previousPitch must already hold the last pitch.
Pitcher::Weights Pitcher::StyleWeights(const Choice& c) const {
  const S previous = StyleOf(previousPitch);
  const bool afterChange = previous == S::Change;
  // F, FM, SM, C; Special is added when the weights meet the repertoire.
  switch (c.balls * 10 + c.strikes) {
    case 0: return {0.2f, 0.4f, 0.4f, 0, 0};
    case 1:
      return previous == S::Fastball ? Weights{0.4f, 0.2f, 0, 0.4f, 0}
                                     : Weights{0.6f, 0.4f, 0, 0, 0};
    case 2: return {0.1f, 0.3f, 0.6f, 0, 0};
    case 10:
    case 11: return {0.6f, 0.4f, 0, 0, 0};
    case 12: return {0.1f, 0.1f, 0.5f, 0.3f, 0};
    case 20: return {0.5f, 0.2f, 0, 0.3f, 0};
    case 21:
      return afterChange ? Weights{0.34f, 0.33f, 0.33f, 0, 0} : Weights{0.34f, 0.33f, 0, 0.33f, 0};
    case 22: return {0.6f, 0.4f, 0, 0, 0};
    case 30:
      return afterChange ? Weights{0.5f, 0.25f, 0.25f, 0, 0} : Weights{0.5f, 0.25f, 0, 0.25f, 0};
    case 31:
      return afterChange ? Weights{0.45f, 0.45f, 0.1f, 0, 0} : Weights{0.4f, 0.3f, 0, 0.3f, 0};
    default: return {0.45f, 0.45f, 0.1f, 0, 0};
  }
}

// Moves weight off styles the pitcher lacks while keeping the total. With a fastball, slow
// movement and a special pitch, the 0-0 weights 0.2, 0.4, 0.4 become 0.6, 0, 0.4, then are halved
// to 0.3, 0, 0.2 beside 0.5 for Special.
void Pitcher::FitToRepertoire(Weights& w) const {
  float& f = w[Index(S::Fastball)];
  float& fm = w[Index(S::FastMovement)];
  float& sm = w[Index(S::SlowMovement)];
  float& ch = w[Index(S::Change)];
  const bool hasF = HasStyle(S::Fastball), hasFM = HasStyle(S::FastMovement);
  const bool hasSM = HasStyle(S::SlowMovement), hasC = HasStyle(S::Change);
  // Moves all of `from` onto the first style of the list the pitcher has.
  auto move = [&w, this](float& from, std::initializer_list<S> to) {
    for (S style : to) {
      if (!HasStyle(style)) continue;
      w[Index(style)] += from;
      from = 0;
      return;
    }
  };
  if (hasF && !hasFM) f += fm, fm = 0;
  if (hasFM && !hasF) fm += f, f = 0;
  if (!hasF && !hasFM) {
    float fast = f + fm;
    move(fast, {S::SlowMovement, S::Change});
    // move works on the local sum and zeroes it only when a style took it. If none did, the two
    // fast weights stay, and DrawStyle falls back to a style he has.
    if (fast == 0) f = fm = 0;
  }
  if (sm > 0 && !hasSM) move(sm, {S::FastMovement, S::Fastball, S::Change});
  if (ch > 0 && !hasC) move(ch, {S::SlowMovement, S::Fastball, S::FastMovement});
  const bool special = HasStyle(S::Special);
  for (int i = 0; i < 4; ++i) w[i] *= special ? 0.5f : 1.0f;
  w[Index(S::Special)] = special ? 0.5f : 0.0f;
}

// A pitcher short of control, or (for a user past the learner's innings) of stuff, falls back
// on his fastball and change-up when he is behind in the count.
bool Pitcher::ShouldSimplify(int n) const {
  const TeamData* team = PitchingTeam();
  const AppManager* app = App();
  const PlayerData* row = app && app->StorageManager && team
                              ? app->StorageManager->PitcherDataList.getByID(team->Pitcher)
                              : nullptr;
  // The caller has checked data, so row is set from here on.
  if (!row) row = data;
  const BaseballSim* sim = Sim();
  const int control = sim ? sim->GetModifiedControlRatingDueToCurrentPitcherFatigue(
                                row->ControlRating)
                          : row->ControlRating;
  const float byControl = control > 40   ? 0.85f
                          : control > 30 ? 0.45f
                          : control > 20 ? 0.6f
                          : control > 10 ? 0.7f
                                         : 0.85f;
  if (Draw() < byControl) return true;
  // A second chance to simplify, on top of the first: control 25 and stuff 15 give 0.6 + 0.4 × 0.4
  // = 0.76.
  if (n < kLearner || row->StuffRating > 30) return false;
  const int stuff = row->StuffRating;
  return Draw() < (stuff > 20 ? 0.2f : stuff > 10 ? 0.4f : 0.6f);
}

// Returns whether the pitch is simplified to the basic two.
bool Pitcher::AdjustForTarget(const Choice& c, Weights& w) const {
  float& f = w[Index(S::Fastball)];
  // A strike thrown in a planned walk or strikeout should seldom be a straight fastball: of a
  // weight of 0.6, 0.51 goes to the first movement style he has and 0.09 stays.
  const bool chase = (c.intent == Intent::Walk && c.spot == Spot::Middle) ||
                     (c.intent == Intent::Strikeout && c.spot != Spot::Ball);
  if (chase && f > 0) {
    for (S to : {S::FastMovement, S::SlowMovement}) {
      if (!HasStyle(to)) continue;
      w[Index(to)] += f * 0.85f;
      f *= 0.15f;
      break;
    }
  }
  bool simplify = false;
  if (c.intent == Intent::Normal && c.spot == Spot::Middle && c.balls > c.strikes) {
    simplify = ShouldSimplify(c.n);
  }
  float& fm = w[Index(S::FastMovement)];
  float& ch = w[Index(S::Change)];
  float& slow = w[Index(S::SlowMovement)];
  float& special = w[Index(S::Special)];
  // Runs after the shift above, so movement gained there is folded back too: weights 0.09 and 0.91
  // become fastball 0.545 and change-up 0.455. The change-up may gain weight though he has none;
  // DrawStyle sorts that out.
  if (simplify || c.n < kLearner) {
    f += fm / 2, ch += fm / 2, fm = 0;
  }
  if (simplify || c.n < kBeginner) {
    ch += slow + special, slow = special = 0;
  }
  return simplify;
}

EPitchStyle Pitcher::DrawStyle(const Weights& w) const {
  float total = 0;
  for (float weight : w) total += weight;
  // Draws over the actual total, so the weights need not add up to 1. With 0.3, 0, 0.2, 0, 0.5 a
  // draw of 0.4 passes 0.3 and stops at 0.5, slow movement. If rounding lets the loop run out, the
  // last style with weight stands.
  const float r = Random().Range(0.0f, total);
  S drawn = S::Fastball;
  float sum = 0;
  for (int i = 0; i < 5; ++i) {
    if (w[i] <= 0) continue;
    drawn = static_cast<S>(i);
    sum += w[i];
    if (sum > r) break;
  }
  if (HasStyle(drawn)) return drawn;
  for (S style : {S::Fastball, S::FastMovement, S::SlowMovement, S::Change, S::Special}) {
    if (HasStyle(style)) return style;
  }
  return drawn;
}

EPitchType Pitcher::DrawPitch(EPitchStyle& style) const {
  const std::vector<EPitchType>& types = *data->PitchTypes;
  std::vector<EPitchType> ofStyle;
  std::copy_if(types.begin(), types.end(), std::back_inserter(ofStyle),
               [style](EPitchType t) { return StyleOf(t) == style; });
  if (ofStyle.empty()) {
    // Writes the style back so that the caller's later steps judge the pitch really taken.
    style = StyleOf(types.front());
    return types.front();
  }
  const int k = Random().Range(0, static_cast<int>(ofStyle.size()));
  // The clamp keeps the index valid even if a random source returns the upper bound.
  return ofStyle[std::clamp(k, 0, static_cast<int>(ofStyle.size()) - 1)];
}

// Applies its rules in order, later ones overriding earlier ones. The result may be a Fastball or
// Changeup that is not in the pitcher's own list. Tiredness comes last, so an exhausted pitcher
// can still give a beginner a second Fastball running.
EPitchType Pitcher::ConvertForUser(const Choice& c, EPitchType pitch, EPitchStyle style,
                                   bool basic) const {
  if (basic && style == S::Fastball) pitch = EPitchType::Fastball;
  if (basic && style == S::Change) pitch = EPitchType::Changeup;
  const bool plain = pitch == EPitchType::Fastball || pitch == EPitchType::Changeup;
  const bool middle = fHorizontalTarget == 2 && fVerticalTarget == 2;
  if (c.n >= kBeginner && c.n < kLearner && !middle && !plain && Draw() < 0.7f) {
    pitch = EPitchType::Changeup;
  }
  if (c.n < kBeginner && pitch == EPitchType::Fastball && previousPitch == EPitchType::Fastball) {
    pitch = EPitchType::Changeup;
  }
  const TeamData* team = PitchingTeam();
  const BaseballSim* sim = Sim();
  if (team && sim && c.balls >= 2) {
    const auto fatigue = sim->GetPitcherFatigueForTeamsCurrentPitcher(*team);
    using F = BaseballSim::EPitcherFatigue;
    if ((fatigue == F::Exhausted || fatigue == F::Dying) && Draw() < 0.75f) {
      pitch = fatigue == F::Exhausted ? EPitchType::Fastball : EPitchType::Changeup;
    }
  }
  return pitch;
}

void Pitcher::determinePitchTypeAndTarget(int iUserInningsPlayed) {
  if (TutorialPitch()) {
    currentPitch = EPitchType::Fastball;
    iPitch = 0;
    const TeamData* team = PitchingTeam();
    const bool early = !team || team->pitchesNum < 2;
    // The tutorial's first two pitches go down the middle; later ones go high on the side away
    // from the batter, where IsHitByPitch cannot count them.
    fHorizontalTarget = early ? 2.0f : BatterBatsLeft() ? 0.0f : 4.0f;
    fVerticalTarget = early ? 2.0f : 4.0f;
    return;
  }
  if (!data || !data->PitchTypes || data->PitchTypes->empty()) {
    // A pitcher the tables do not know (or one without pitches) throws a plain strike.
    sv::Debug::LogError("Pitcher: no pitch types for the computer's pitch, a Fastball down the middle");
    previousPitch = currentPitch;
    currentPitch = EPitchType::Fastball;
    iPitch = 0;
    fHorizontalTarget = fVerticalTarget = 2;
    return;
  }
  // Must come before currentPitch is overwritten: the style weights and the beginner's no-repeat
  // rule read the last pitch from here.
  previousPitch = currentPitch;
  if (links.driver && links.driver->isStealing()) {
    StealPitch();
    return;
  }
  Choice c;
  c.n = iUserInningsPlayed;
  if (const ScoreboardData* board = Board()) c.balls = board->Balls, c.strikes = board->Strikes;
  if (const BaseballSim* sim = Sim()) c.expected = sim->atBatExpectedStyle;
  ChooseIntent(c);
  ChooseChances(c);
  // The place is settled before the pitch, because the style weights are adjusted to the spot.
  ChooseSpot(c);

  Weights w = StyleWeights(c);
  FitToRepertoire(w);
  const bool simplified = AdjustForTarget(c, w);
  EPitchStyle style = DrawStyle(w);
  EPitchType pitch = DrawPitch(style);
  pitch = ConvertForUser(c, pitch, style, simplified || c.n < kBasic);
  currentPitch = pitch;
  iPitch = static_cast<int>(pitch);
  // Three in four slow pitches at the high miss are dropped to the bottom instead; height 0 is
  // outside the zone as well, so the pitch remains a ball.
  if ((style == S::SlowMovement || style == S::Change) && fVerticalTarget == 3.5f &&
      Draw() < 0.75f) {
    fVerticalTarget = 0;
  }
}

}  // namespace baseball
