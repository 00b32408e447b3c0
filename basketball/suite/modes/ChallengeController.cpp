/*
 * Plays numbered levels, each asking for a target score within a time. StartGame() reads the saved
 * progress and opens the menu with the level's figures; PlayFromMenu() then leads to StartLevel(),
 * which resets the clock and balls and begins play. Goals and misses go through OnGoal() and
 * OnFail(), and the clock's end through TimeOutDoSomething(); a win is saved and paid in
 * WinLevel(), a loss is reported in Settle(). _progress.level holds the last level passed, so the
 * one to play is always one higher.
 */
#include "basketball/suite/modes/ChallengeController.h"

#include <string>

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/PanelManager.h"
#include "hub/AdsController.h"
#include "hub/MainCanvasScript.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Saturating.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

GameSDKManager* Sdk() { return GameSDKManager::share.get(); }

void SetLabel(sv::Text* label, int value) {
  if (label) label->SetText(std::to_string(value));
}

// A level played again in the same scene starts with the chain's panels put away, so the
// earlier result neither covers it nor stands in for its own.
void HideChainPanels() {
  hub::MainCanvasScript* canvas = hub::MainCanvasScript::instance.get();
  if (!canvas) return;
  for (sv::GameObject* panel : {canvas->LevelComplete.get(), canvas->LevelFailed.get(),
                                canvas->particlework.get()}) {
    if (panel) panel->SetActive(false);
  }
}

bool ResultShown() {
  hub::MainCanvasScript* canvas = hub::MainCanvasScript::instance.get();
  if (!canvas) return false;
  return (canvas->LevelComplete && canvas->LevelComplete->activeSelf()) ||
         (canvas->LevelFailed && canvas->LevelFailed->activeSelf());
}

}  // namespace

void ChallengeController::Update() {
  SingleModelController::Update();
  // Escape is acted on here only while a result panel is up.
  if (!sv::Input::GetKeyDown(sv::KeyCode::Escape) || !ResultShown()) return;
  // Needed before ReturnLevel(), because StartGame(), unlike StartLevel(), does not call it.
  HideChainPanels();
  ReturnLevel();
}

void ChallengeController::Start() {
  SingleModelController::Start();
  if (GlobalData* data = GlobalData::share.get()) _progress = data->GetChallengeProgress();
  Begin(GameModel::TIME, 75, 0, 25);
}

// Levels count from 1, and anything lower reads as level 1. With the ten default scores, level 9
// gives table[8] = 55, level 10 gives the last entry, 60, and level 12 gives 60 + 250 * 2 = 560.
// An empty table gives 0.
int ChallengeController::FromTable(const std::vector<int>& table, int level) {
  if (table.empty()) return 0;
  const int n = static_cast<int>(table.size());
  if (level < n) return table[std::max(level, 1) - 1];
  return table.back() + kStepPastTable * (level - n);
}

std::string ChallengeController::LevelName() const { return "challenge_" + std::to_string(_currentLevel); }

void ChallengeController::SetTargetScore(int score) {
  targetScore_ = score;
  SetLabel(_targetText.get(), score);
}

void ChallengeController::StartGame() {
  SingleModelController::StartGame();
  if (_menuManager) _menuManager->CloseCurrent();
  // Level 0 means nothing has been passed yet. With level 4 saved, the state is CONTINUE and level
  // 5 is offered.
  _state = _progress.level == 0 ? ChallengeState::NEW : ChallengeState::CONTINUE;
  _currentLevel = _progress.level + 1;
  _player.SetScore(_progress.score);
  SetTargetScore(GetTarget(_currentLevel));
  ChallengeTime = GetTime(_currentLevel);
  SetLabel(_targetTextForMenu.get(), targetScore_);
  SetLabel(_ChallengeTimeForMenu.get(), ChallengeTime);
  SetLabel(_levelTextForMenu.get(), _currentLevel);
  OpenPanel(_challengeMenu.get());
  _rewardCond.ResetCond();
}

void ChallengeController::Init() {
  // Uses the time last worked out by StartGame(), so that must have run before a level starts.
  SetLeftTime(ChallengeTime);
  _player.ClearBalls();
  RandomSpot();
}

void ChallengeController::StartLevel() {
  SingleModelController::StartGame();
  HideChainPanels();
  _rewardCond.ResetCond();
  Init();
  if (_TutorialForMenu) _TutorialForMenu->gameObject()->SetActive(true);
  Play();
  if (Sdk()) {
    Sdk()->CheckHasVideo();
    Sdk()->UmengStartLv(LevelName());
  }
}

void ChallengeController::NextLevel() {
  // Stays at the largest int instead of overflowing.
  _currentLevel = sv::Saturating::Add(_currentLevel, 1);
  SetTargetScore(GetTarget(_currentLevel));
  StartLevel();
}

void ChallengeController::PlayFromMenu() {
  if (_state == ChallengeState::SUCCESS) {
    NextLevel();
  } else {
    StartLevel();
  }
}

void ChallengeController::SkipLevel() {
  hub::AdsController* ads = hub::AdsController::instance.get();
  // The video may finish after this controller is gone, so the callback holds a Ref and checks it
  // before touching anything.
  const bool shown = ads && ads->ShowRewardedFor([self = sv::Ref<ChallengeController>(this)] {
    if (!self) return;
    // Records the current level as passed, just as a win does, but without going through
    // WinLevel(), so no coins are paid.
    self->_progress = {self->_currentLevel, 0};
    if (GlobalData* data = GlobalData::share.get()) data->SaveChallengeProgress(self->_progress);
    self->_state = ChallengeState::SUCCESS;
    self->NextLevel();
  });
  if (!shown) sv::Debug::LogWarning("No video ready: the level stays to play");
}

void ChallengeController::ResetLevel() {
  // Progress is cleared first because StartGame() works out the level from it; the menu then opens
  // at level 1.
  ResetProgress();
  StartGame();
}

void ChallengeController::ResetProgress() {
  _progress = {};
  if (GlobalData* data = GlobalData::share.get()) data->SaveChallengeProgress(_progress);
}

// The extra amount is ignored: the same level is replayed with its whole time, not continued from
// where it stopped.
void ChallengeController::Relive(int) {
  if (Sdk()) Sdk()->UmengOnEventValue("video", "Relive", "Challenge_" + std::to_string(_currentLevel), 1);
  StartLevel();
}

bool ChallengeController::ReliveOffered() const {
  return _state == ChallengeState::FAILED && IsEnding();
}

bool ChallengeController::Won() const {
  return _state == ChallengeState::SUCCESS || hub::ChainResult::Won();
}

void ChallengeController::OnGoal(GoalType type) {
  SingleModelController::OnGoal(type);
  if (_player.Score() >= targetScore_) {
    // A further goal after the win must not reach WinLevel() again, or the reward would be paid
    // twice. It also skips AfterShot(), so no new spot is chosen.
    if (!Won()) WinLevel();
  } else {
    AfterShot();
  }
  if (_TutorialForMenu) _TutorialForMenu->gameObject()->SetActive(false);
}

void ChallengeController::OnFail() {
  AfterShot();
  if (_TutorialForMenu) _TutorialForMenu->gameObject()->SetActive(false);
}

void ChallengeController::AfterShot() {
  EndOr(_isTimeOut, [this] { RandomSpot(); });
}

void ChallengeController::WinLevel() {
  if (_mainMenu) _mainMenu->SetActive(false);
  GameOver();
  if (Sdk()) Sdk()->UmengFinishLv(LevelName());
  _state = ChallengeState::SUCCESS;
  // Saves the level as passed with a score of 0, so leaving at the result panel does not lose the
  // win. Without global data neither the progress nor the coins are stored.
  _progress = {_currentLevel, 0};
  GlobalData* data = GlobalData::share.get();
  if (data) {
    data->SaveChallengeProgress(_progress);
    data->AddUserMoney(MoneyType::Coin, GetReward());
  }
  if (hub::MainCanvasScript* canvas = hub::MainCanvasScript::instance.get()) {
    if (canvas->particlework) canvas->particlework->SetActive(true);
  }
  hub::ChainResult::ShowWon();
}

void ChallengeController::TimeOutDoSomething() {
  sv::Debug::Log(std::to_string(_player.Score()) + " " + std::to_string(targetScore_));
  // A level already won keeps its result when the clock runs out; the event below is raised either
  // way.
  if (!Won()) Settle();
  EventGameStart.Raise(false);
}

void ChallengeController::Settle() {
  // Reaching the target exactly is enough, as in OnGoal(), so a score of 20 against 20 wins here
  // too.
  if (_player.Score() >= targetScore_) {
    WinLevel();
    return;
  }
  if (Sdk()) {
    Sdk()->UmengFailLv(LevelName(), "");
    Sdk()->UmengOnEventValue("score", "Challege", std::to_string(_player.Score()), 1);
  }
  _state = ChallengeState::FAILED;
  hub::ChainResult::ShowFailed();
  // A mission still open when the level is lost is lost with it; one already finished stays
  // finished.
  if (_isTaskMode && !_isTaskFinished) TaskFailed();
}

const sv::MethodTable& ChallengeController::Methods() const {
  using M = ChallengeController;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("StartGame", &M::StartGame)
                                           .Add("StartLevel", &M::StartLevel)
                                           .Add("NextLevel", &M::NextLevel)
                                           .Add("PlayFromMenu", &M::PlayFromMenu)
                                           .Add("ResetLevel", &M::ResetLevel)
                                           .Add("RetryLevel", &M::RetryLevel)
                                           .Add("SkipLevel", &M::SkipLevel)
                                           .Add("ReturnLevel", &M::ReturnLevel)
                                           .Add("Pause", &M::Pause)
                                           .Add("Resume", &M::Resume);
  return table;
}

}  // namespace suite
