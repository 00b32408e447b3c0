/*
 * Holds the level and star numbers, turns the end of an attempt into a panel and loads the
 * neighbouring scenes. The zones report a win through ShowWinPanel and the level clock reports its
 * end through TimeIsOver. Wins and give-ups wait for a short Invoke, and the panel checks run
 * after that wait, so they judge by what is on screen at that moment. Next stores the progress
 * before it leaves the scene.
 */
#include "hub/pairdrop/GameManagermatchpair.h"

#include <string>

#include "hub/ChainProgress.h"
#include "hub/pairdrop/GameOver.h"
#include "hub/pairdrop/LevelHandlermatchpair.h"
#include "hub/pairdrop/PairPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

constexpr int kHomeScene = 0;
constexpr int kFirstGame = 1;

}  // namespace

sv::Ref<GameManagermatchpair> GameManagermatchpair::gm;

void GameManagermatchpair::OnEnable() {
  if (!gm) gm = this;
  // The ids are static and outlive the scene; a leftover one would pair with an item of the new
  // attempt.
  obj1 = 0;
  obj2 = 0;
  levelNo = sv::Prefs::GetInt(kLevelNo, 1);
  starNo = sv::Prefs::GetInt(kStar, 0);
  // LevelPassed compares against this snapshot, so it has to be taken before the chain can count
  // the level.
  countAtStart = ChainProgress::LevelNumber();
  ShowLabels();
}

void GameManagermatchpair::ShowLabels() {
  if (levelText) levelText->SetText("Level " + std::to_string(levelNo));
  if (starText) starText->SetText(" " + std::to_string(starNo));
}

bool GameManagermatchpair::LevelPassed() const {
  return ChainProgress::LevelNumber() > countAtStart;
}

// Moving on from a failed attempt is refused, except when the chain has counted the level as
// passed all the same: a watched video skips it, and must not be spent on nothing.
void GameManagermatchpair::Next() {
  if (PairPanels::FailShowing() && !LevelPassed()) return;
  LevelHandlermatchpair* handler = LevelHandlermatchpair::Instance.get();
  // levelsUnlocked is an index from 0. With six layouts, 0 to 4 move on by one, while 5 takes the
  // other branch and stores the first layout and level 1 again.
  if (handler && handler->levelsUnlocked < static_cast<int>(handler->levels.size()) - 1) {
    levelNo += 1;
    handler->levelsUnlocked += 1;
    sv::Prefs::SetInt(kLevelNo, levelNo);
    sv::Prefs::SetInt(kLevelsUnlocked, handler->levelsUnlocked);
    ShowLabels();
  } else {
    sv::Prefs::SetInt(kLevelsUnlocked, 0);
    sv::Prefs::SetInt(kLevelNo, 1);
  }
  // PairDropScene sets currentScene to one less than its own build index, so adding 2 gives the
  // scene right after this one.
  sv::SceneManager::LoadScene(currentScene + 2);
}

// This loads scene 1, whichever scene the manager is in.
void GameManagermatchpair::Reload() { sv::SceneManager::LoadScene(kFirstGame); }

void GameManagermatchpair::Home() { sv::SceneManager::LoadScene(kHomeScene); }

void GameManagermatchpair::PauseBtn() {
  // The time scale is global, so leaving the pause has to put it back to 1.
  sv::Time::SetTimeScale(0);
  if (PausePanel) PausePanel->SetActive(true);
}

void GameManagermatchpair::ResumeBtn() {
  if (PausePanel) PausePanel->SetActive(false);
  sv::Time::SetTimeScale(1);
}

// Both toys of the last pair can call this; the WinShowing check in DelayForWin keeps the second
// call from opening the panel again.
void GameManagermatchpair::ShowWinPanel() { Invoke("DelayForWin", kWinDelay); }

void GameManagermatchpair::ShowFailPanel() { Invoke("DelayForFail", kFailDelay); }

// An attempt that already ended on the fail panel (its time ran out while the last pair was
// still on its way) stays failed: the win panel never joins the fail panel.
void GameManagermatchpair::DelayForWin() {
  if (!PairPanels::WinShowing() && !PairPanels::FailShowing()) {
    PairPanels::ShowWin();
    if (Confatii) Confatii->SetActive(true);
    // With the flag cleared the level clock neither counts on nor runs out behind the win panel.
    GameOver::isGameOver = false;
  }
  // The table is closed to the pointer even when the fail panel came first.
  if (GameOverCollider) GameOverCollider->SetActive(true);
}

void GameManagermatchpair::DelayForFail() {
  if (!PairPanels::WinShowing()) PairPanels::ShowFail();
}

void GameManagermatchpair::TimeIsOver() {
  if (!PairPanels::WinShowing()) PairPanels::ShowFail();
  if (GameOverCollider) GameOverCollider->SetActive(true);
}

const sv::MethodTable& GameManagermatchpair::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<GameManagermatchpair>()
          .Add("Next", &GameManagermatchpair::Next)
          .Add("Reload", &GameManagermatchpair::Reload)
          .Add("Home", &GameManagermatchpair::Home)
          .Add("PauseBtn", &GameManagermatchpair::PauseBtn)
          .Add("ResumeBtn", &GameManagermatchpair::ResumeBtn)
          .Add("ShowWinPanel", &GameManagermatchpair::ShowWinPanel)
          .Add("ShowFailPanel", &GameManagermatchpair::ShowFailPanel)
          .Add("DelayForWin", &GameManagermatchpair::DelayForWin)
          .Add("DelayForFail", &GameManagermatchpair::DelayForFail)
          .Add("TimeIsOver", &GameManagermatchpair::TimeIsOver);
  return table;
}

}  // namespace hub
