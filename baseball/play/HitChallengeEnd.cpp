/*
 * Ends an attempt at the batting challenge, books its result and handles the ways out of the
 * pause. CheckGameOver decides whether the attempt is over and passes the verdict to EndAttempt,
 * which opens the chain's panel, books through UpdateDataInEnd and then sets the gameOver state.
 * The booking reaches the store through Career, Settings and SaveCareer, which cope with a missing
 * app manager or store, so an attempt can also end without a career.
 */
#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/play/DialogChallenge.h"
#include "baseball/play/HitChallenge.h"
#include "baseball/play/UIPlayingChallenge.h"
#include "baseball/screen/UIPlaying.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace baseball {

// The check 2 s after each pitch and after each landing pause. An attempt whose last pitch is
// still coming, or whose batted ball is still in the air, waits for it: the landing's own
// check ends it then, so a last hit counts.
void HitChallenge::CheckGameOver() {
  // The Over() test keeps a check that fires after the end from booking the attempt, and paying
  // its money, a second time.
  if (Over() || OutcomePending()) return;
  // Play goes on only while the target is unmet and pitches remain. With a target of 100, a score
  // of 90 with 3 pitches left continues, 90 with none left fails, and 100 with 3 left wins at
  // once.
  if (hitScore < TargetScore && challengeBall > 0) return;
  const bool won = hitScore >= TargetScore && challengeBall >= 0;
  EndAttempt(won, won);
}

void HitChallenge::EndAttempt(bool won, bool celebrate) {
  if (won) {
    hub::ChainResult::ShowWon();
    // The burst needs both a win and the celebrate flag, so a caller can end a won attempt without
    // it.
    if (celebrate && particlework) particlework->SetActive(true);
  } else {
    hub::ChainResult::ShowFailed();
  }
  sv::Debug::Log("game Over");
  UpdateDataInEnd();
  state = ChallengeState::gameOver;
  for (const auto* shown : {&DisMeter, &TutorialText}) {
    if (*shown) (*shown)->SetActive(false);
  }
  if (dialogChallenge && dialogChallenge->dialogEnd) dialogChallenge->dialogEnd->SetActive(true);
}

void HitChallenge::UpdateDataInEnd() {
  SettingData* settings = Settings();
  // Raising the flag along with the event keeps the event to the first finished attempt, won or
  // lost.
  if (settings && !settings->FirstBatterChallengeFinish) {
    settings->FirstBatterChallengeFinish = true;
    Platform::FlurryLogEvent(Flurry::First, FlurryType::FirstBatterChallengeFinish, 0);
  }
  // The streak is booked before SaveCareer below, so that the save comes after it.
  UpdateLevelDataInHit();
  MyTeamData* career = Career();
  // The old record has to be compared before it is overwritten. Equalling it is no new record, and
  // without a career there is never one.
  const bool newRecord = career && career->ChallengeRecrod < hitScore;
  if (newRecord) career->ChallengeRecrod = hitScore;
  if (screen) screen->ShowEndOfChallenge(hitScore, newRecord);
  if (career) {
    career->levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::ScoreInChallenge, hitScore, -1,
                                                            -1);
    // Whole-number division drops the remainder: a score of 1234 pays 123, and one below 10 pays
    // nothing.
    career->money += hitScore / 10;
    SaveCareer();
  }
  Platform::ShowFeatureView();
  Platform::ShowFullScreenSmall();
}

void HitChallenge::UpdateLevelDataInHit() {
  if (MyTeamData* career = Career()) {
    career->levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::HitStreakInChallenge,
                                                            hitStreakNum, -1, -1);
  }
}

void HitChallenge::ShowPause() {
  if (playing)
    playing->ShowPause([this] { SettingAction(); }, [this] { HomeAction(); },
                       [this] { ResumeAction(); });
}

// The pause slowed the game to a near stop; both ways out of it run at full speed again.
void HitChallenge::HomeAction() {
  // This has to be asked before nextScene is reset below, because EnteredFromCareer reads that
  // same field.
  if (EnteredFromCareer()) GlobeData::nextMenu = kPlayMenu;
  sv::Time::SetTimeScale(1);
  GlobeData::nextScene = 0;
  sv::SceneManager::LoadScene(std::string_view("loading"));
}

bool HitChallenge::EnteredFromCareer() { return GlobeData::nextScene == kCareerScene; }


void HitChallenge::ResumeAction() { sv::Time::SetTimeScale(1); }

// Gives null when the app manager or its store is absent, so callers test the result before use.
MyTeamData* HitChallenge::Career() {
  const AppManager* app = AppManager::instance.get();
  return app && app->StoreManager ? app->StoreManager->myTeamData.get() : nullptr;
}

SettingData* HitChallenge::Settings() {
  const AppManager* app = AppManager::instance.get();
  return app && app->StoreManager ? app->StoreManager->settingData.get() : nullptr;
}

void HitChallenge::SaveCareer() {
  if (AppManager::instance && AppManager::instance->StoreManager) {
    AppManager::instance->StoreManager->Save();
  }
}

}  // namespace baseball
