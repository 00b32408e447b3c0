/*
 * Passes the match states' questions and orders on to the fielding director and the figures it
 * holds. Every call looks the director and its ball, batter or pitcher up again, so nothing here
 * goes stale when a figure is replaced. Queries about a figure that is not there get a fixed
 * answer, and orders to one are dropped. The director itself is required, while its ball, batter,
 * pitcher and outfit manager may be absent.
 */
#include "baseball/play/DirectorField.h"

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/Runner.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace baseball {

namespace {

// The outfit manager turns the game's swapped-kits flag over with every swap.
constexpr int kTurnKitsFlag = 1;

}  // namespace

// Null when no director is set and there is no instance; the callers use the result directly, so
// the scene needs a director before any of them runs.
FieldingManager* DirectorField::Director() const {
  return director ? director.get() : FieldingManager::instance.get();
}

void DirectorField::Init(EGameStyle style) {
  // The play board is shared static state, so what the last play left on it is cleared before the
  // director sets up the next one.
  PlayBoard::ResetPlay();
  Director()->Init(style);
}

sv::Vector3 DirectorField::BallPosition() const {
  const Ball* ball = Director()->Ball.get();
  // With no ball the answer is a point far out on both axes, so that tests for a ball near the
  // plate fail.
  return ball ? ball->CurrentPosition() : sv::Vector3(100, 0, 100);
}

void DirectorField::SetBallTrailRender(bool on) {
  if (Ball* ball = Director()->Ball.get()) ball->SetTrailRender(on);
}

EHandedness DirectorField::BatterHandedness() const {
  const Batter* batter = Director()->Batter.get();
  return batter ? batter->Handedness() : EHandedness::Right;
}

void DirectorField::CrossfadeBatter(BatterReaction reaction, float seconds) {
  const Batter* batter = Director()->Batter.get();
  // The search includes inactive children, so a model that is switched off is still found.
  auto* clips = batter ? batter->gameObject()->GetComponentInChildren<sv::Animation>(true) : nullptr;
  if (!clips) return;
  clips->CrossFade(reaction == BatterReaction::BackAway ? AnimationName::backAway
                                                        : AnimationName::hitByPitch,
                   seconds);
}

sv::Vector2 DirectorField::PitchTarget() const {
  const Pitcher* pitcher = Director()->Pitcher.get();
  // Without a pitcher the target is 2 on both scales; horizontally that is the middle, the one
  // value that mirroring as 4 - x leaves unchanged.
  return pitcher ? sv::Vector2(pitcher->fHorizontalTarget, pitcher->fVerticalTarget)
                 : sv::Vector2(2, 2);
}

void DirectorField::StartBaserunnerOnSteal(bool safe) { Director()->StartBaserunnerOnSteal(safe); }

void DirectorField::HaveCatcherThrowBallOnStealAttempt() {
  Director()->HaveCatcherThrowBallOnStealAttempt();
}

void DirectorField::StartBaserunnersAfterStrikeout() { Director()->StartBaserunnersAfterStrikeout(); }

void DirectorField::StartBaserunnersAfterWalk(bool waitForBatter, float batterDelay) {
  Director()->StartBaserunnersAfterWalk(waitForBatter, batterDelay);
}

bool DirectorField::BallHasLanded() const {
  const Ball* ball = Director()->Ball.get();
  return ball && ball->HasLanded();
}

bool DirectorField::IsLandingPositionFair() const {
  const Ball* ball = Director()->Ball.get();
  return ball && ball->IsLandingPositionFair();
}

// This call and the next are static on FieldingManager, so they do not depend on which director is
// set here.
void DirectorField::LetRunnersKnowThatHitBallWasCaughtOnTheFly() {
  FieldingManager::LetRunnersKnowThatHitBallWasCaughtOnTheFly();
}

void DirectorField::LetRunnersKnowThatHitBallLanded() {
  FieldingManager::LetRunnersKnowThatHitBallLanded();
}

void DirectorField::StopAllFieldersImmediately() { Director()->StopAllFieldersImmediately(); }

void DirectorField::RestartFieldersAfteError(int iFielder) {
  Director()->RestartFieldersAfteError(iFielder);
}

void DirectorField::StartFieldersAfterGrounderFielded(int iFielder) {
  Director()->StartFieldersAfterGrounderFielded(iFielder);
}

void DirectorField::RestartFieldersWhenBallAtBase(int iBase, int iFielder) {
  Director()->RestartFieldersWhenBallAtBase(iBase, iFielder);
}

void DirectorField::ThrowBallToBaseAfterDelay(int iFielder, int iBase, float fThrowSpeed,
                                              float fThrowDelay, bool bForceBad) {
  const auto& fielders = Director()->defendingPlayers;
  // A negative index, which stands for no fielder, one past the end and an empty slot all drop the
  // throw without a sign to the caller.
  if (iFielder < 0 || iFielder >= static_cast<int>(fielders.size()) || !fielders[iFielder]) return;
  fielders[iFielder]->ThrowBallToBaseAfterDelay(iBase, fThrowSpeed, fThrowDelay, bForceBad);
}

bool DirectorField::IsBatterRunningOver() const {
  const Batter* batter = Director()->Batter.get();
  // A missing batter reads as finished, so that a caller waiting for the run to end is not held up
  // for good.
  return !batter || batter->IsRunningOver();
}

void DirectorField::TransitionClothes(int battingKit, int fieldingKit) {
  if (PlayerOutfitManager* outfits = PlayerOutfitManager::instance.get()) {
    outfits->TransitionClothes(battingKit, fieldingKit, kTurnKitsFlag);
  }
}

std::optional<sv::Vector3> DirectorField::FigurePosition(Marker marker) const {
  const FieldingManager& field = *Director();
  // The marker's value is the index, so this order has to follow the Marker enum: batter, then the
  // runners of first, second and third base. A new marker needs its entry here, or the lookup runs
  // past the end.
  const Runner* figures[] = {field.Batter.get(), field.FirstBaseRunner.get(),
                             field.SecondBaseRunner.get(), field.ThirdBaseRunner.get()};
  const Runner* figure = figures[static_cast<int>(marker)];
  // An inactive figure still has a location, so its activity is tested too; otherwise the map
  // would mark a figure that is not on the field.
  if (!figure || !figure->gameObject()->activeInHierarchy()) return std::nullopt;
  return figure->GetCurrentLocation();
}

}  // namespace baseball
