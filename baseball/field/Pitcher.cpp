/*
 * Carries out a pitch: the delivery with its delayed release, the scatter of the user's aim, and
 * the strike and hit-batter tests. The target pair and currentPitch are the shared state. The
 * choosing methods write them, and the tests read them as they stand, so an answer holds for the
 * pitch chosen last and the choice must come first. App, simulation and random source are looked
 * up through the links at every use, with the shared instances as fallback.
 */
#include "baseball/field/Pitcher.h"

#include <algorithm>
#include <cmath>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Batter.h"
#include "baseball/field/PitchMarker.h"
#include "baseball/field/TestMesh.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

// Both edges count as in: a computer's edge pitch aimed at exactly 1 or 3 is a strike.
bool InZone(float x, float y) { return x >= 1 && x <= 3 && y >= 1 && y <= 3; }

// The next value of a run of repeats: one more when it repeats the last, else a new run of 1.
void CountStreak(int value, int& previous, int& streak) {
  streak = value == previous ? streak + 1 : 1;
  previous = value;
}

// RepeatRate adds this for place and type, so it runs from 0 to 0.2.
float StreakRate(int streak) { return streak == 2 ? 0.05f : streak > 2 ? 0.1f : 0.0f; }

}  // namespace

EPitchStyle StyleOf(EPitchType pitch) {
  return TrajectoryManager::pitchData()[static_cast<int>(pitch)].pitchStyle;
}

AppManager* Pitcher::App() const {
  return links.app ? links.app.get() : AppManager::instance.get();
}

BaseballSim* Pitcher::Sim() const {
  return links.sim ? links.sim.get() : BaseballSim::instance.get();
}

RulesRandom& Pitcher::Random() const {
  return links.random ? *links.random : EngineRandom::Shared();
}

// The game record's parts; a game may lack any of them.
const ScoreboardData* Pitcher::Board() const {
  const AppManager* app = App();
  return app && app->ActiveGame ? app->ActiveGame->Scoreboard.get() : nullptr;
}

const TeamData* Pitcher::PitchingTeam() const {
  const AppManager* app = App();
  return app && app->ActiveGame && Board() ? app->ActiveGame->PitchingTeam().get() : nullptr;
}

float Pitcher::Draw() const { return Random().value(); }

void Pitcher::Init(const PlayerData& row) {
  // Keeps a pointer, not a copy: the row must outlive its use here.
  data = &row;
  handedness_ = row.Handedness;
}

void Pitcher::StartThrowPitch(std::function<void()> throwCallback) {
  throwTimer = kReleaseDelay;
  onThrowBall = std::move(throwCallback);
  if (sv::SceneManager::GetActiveScene().name() == "NFL" && Player) {
    Player->Play(AnimationName::throwBall);
    return;
  }
  if (sv::Animation* clips = Clips()) {
    clips->Play(handedness_ == EHandedness::Left ? AnimationName::throwBallLeft
                                                 : AnimationName::throwBall);
  }
}

void Pitcher::Update() {
  // Before :: the name Player means the base class; elsewhere in this class it is the second
  // model's field.
  Player::Update();
  // A timer at 0 is idle, so the callback runs once, in the frame where the countdown runs out.
  if (throwTimer <= 0) return;
  throwTimer -= sv::Time::deltaTime();
  if (throwTimer > 0) return;
  throwTimer = 0;
  if (onThrowBall) onThrowBall();
}

bool Pitcher::IsStrike() const { return InZone(fHorizontalTarget, fVerticalTarget); }

bool Pitcher::IsHitByPitch(const PlayerData& batter) const {
  if (fVerticalTarget < 2 || fVerticalTarget > 4) return false;
  return batter.Handedness == EHandedness::Right ? fHorizontalTarget < 0.5f
                                                 : fHorizontalTarget > 3.5f;
}

void Pitcher::OverridePitchTypeAndTargetForHitByPitch(const Batter& batter) {
  // Height 2 is the lowest that IsHitByPitch accepts, and 0 or 4 lies beyond its 0.5 and 3.5
  // limits.
  fVerticalTarget = 2;
  fHorizontalTarget = batter.Handedness() == EHandedness::Right ? 0.0f : 4.0f;
  const EPitchStyle style = StyleOf(currentPitch);
  if (style == EPitchStyle::SlowMovement || style == EPitchStyle::Change ||
      style == EPitchStyle::Special) {
    currentPitch = EPitchType::Fastball;
  }
}

float Pitcher::RepeatRate() const { return StreakRate(streakId) + StreakRate(streakType); }

int Pitcher::GetPitchId(float x, float y) {
  // Column times four plus row: (2.5, 0.5) gives 8 + 0 = 8. A value on a border belongs to the
  // higher cell.
  const int column = x < 1 ? 0 : x < 2 ? 4 : x < 3 ? 8 : 12;
  const int row = y < 1 ? 0 : y < 2 ? 1 : y < 3 ? 2 : 3;
  return column + row;
}

void Pitcher::determinePitchTypeAndTargetInThrow(float fThrowOffset) {
  if (links.testMesh) iPitch = links.testMesh->pitchId - 1;
  currentPitch = static_cast<EPitchType>(std::clamp(iPitch, 0, kPitchTypeCount - 1));
  if (!data) sv::Debug::LogWarning("Pitcher: no data row, the user's pitch scatters widest");
  const int rating = data ? data->ControlRating : 0;
  const BaseballSim* sim = Sim();
  const int control = sim ? sim->GetModifiedControlRatingDueToCurrentPitcherFatigue(rating) : rating;
  const float timing = Utils::GetThrowOffset(fThrowOffset);
  // A tap far off and no control leave nothing to divide by: the widest scatter.
  const float steadiness = timing + control / 100.0f;
  // Timing 0.8 with control 60 gives steadiness 1.4 and radius 0.5 cubed, 0.125; at 0.7 or less
  // the radius is 1.
  const float radius =
      steadiness > 0 ? std::clamp(std::pow(0.7f / steadiness, 3.0f), 0.01f, 1.0f) : 1.0f;
  const float angle = Random().Range(0.0f, 360.0f) * sv::Mathf::Deg2Rad;

  const float aimX = links.marker ? links.marker->GetTargetX() : fHorizontalTarget;
  const float aimY = links.marker ? links.marker->GetTargetY() : fVerticalTarget;
  // The pitch lands on the circle's rim, not inside it. Aimed at (2, 2), even the widest scatter
  // stays in the zone.
  fHorizontalTarget = aimX + radius * std::cos(angle);
  fVerticalTarget = aimY + radius * std::sin(angle);
  if (links.marker) links.marker->SetTargetXY(4 - fHorizontalTarget, fVerticalTarget);
  bStrikeError = InZone(aimX, aimY) != IsStrike();

  CountStreak(iPitch, preThrowType, streakType);
  // Counts the cell where the pitch landed, not the one aimed at.
  CountStreak(GetPitchId(fHorizontalTarget, fVerticalTarget), preThrowId, streakId);
}

}  // namespace baseball
