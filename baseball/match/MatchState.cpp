/*
 * Reaches the game, the save and the settings through the AppManager singleton, and passes
 * transition requests to the match's control. The accessors returning references dereference
 * without a null check, so the instance, its active game and its store must exist before a state
 * runs.
 */
#include "baseball/match/MatchState.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/TestHit.h"
#include "platform/time/Time.h"

namespace baseball {

GameData& MatchState::Game() { return *AppManager::instance->ActiveGame; }

MyTeamData& MatchState::Career() { return *AppManager::instance->StoreManager->myTeamData; }

SettingData& MatchState::Settings() { return *AppManager::instance->StoreManager->settingData; }

bool MatchState::IsTutorial() { return AppManager::instance->isTutorials; }

bool MatchState::TutorialHalfBegins() {
  return IsTutorial() && Game().PlayStyle == EPlayStyle::InningOfStart;
}

TestHit* MatchState::TestHook() { return AppManager::instance->testHit.get(); }

void MatchState::Request(Transition trans) const { match.control->SetTransition(trans); }

void MatchState::Request(float seconds, Transition trans) const {
  match.control->SetTransition(seconds, trans);
}

void MatchState::PlaySound(SoundIds id) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(id);
}

void MatchState::PlayCrowdReaction() const {
  PlaySound(UserBats() ? SoundIds::CrowdHit : SoundIds::CrowdBooShort);
}

// Call it before subtracting this frame's time from the countdown. With a mark of 1 and frames of
// 0.1, 1.05 passes (0.95 is below 1) and 0.95 on the next frame does not.
bool MatchState::Crosses(float left, float mark) {
  return left >= mark && left - sv::Time::deltaTime() < mark;
}

}  // namespace baseball
