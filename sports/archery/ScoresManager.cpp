/*
 * Watches the shot counters kept by shooot and decides the level once. Update sets the static
 * result flags, credits the coins on a win, and schedules Win or Lose, which store progress and
 * show the result panel after a delay. The flags are shared with other scripts and reset in Start.
 * A win advances either the menu's level progress or the chain's stored layout, depending on
 * menuLevel.
 */
#include "sports/archery/ScoresManager.h"

#include <string>

#include "hub/LevelManager.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Saturating.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/shooot.h"

namespace archery {
namespace {

void SetText(sv::GameObject& box, int child, const std::string& text) {
  // A box with too few children, or a child without a text, is passed over.
  if (box.transform()->childCount() <= child) return;
  if (auto* label = box.transform()->GetChild(child)->gameObject()->GetComponent<sv::Text>()) {
    label->SetText(text);
  }
}

}  // namespace

sv::Ref<ScoresManager> ScoresManager::instance;
bool ScoresManager::isCompleted = false;
bool ScoresManager::isFailed = false;
bool ScoresManager::isGameOver = false;
bool ScoresManager::isHumanHit = false;
bool ScoresManager::isPaused = false;

void ScoresManager::Awake() { instance = this; }

void ScoresManager::OnDestroy() {
  // Cleared only if it still points here, so a manager that has since taken over in Awake stays
  // registered.
  if (instance.get() == this) instance = nullptr;
}

void ScoresManager::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  // The flags are static and outlive the object, so a replay would otherwise begin with the last
  // result.
  isCompleted = isFailed = isGameOver = isPaused = isHumanHit = false;
  wonCoins = 0;
}

void ScoresManager::Update() {
  // The counters are written before the early return, so they stay current when the level is
  // decided or paused.
  if (NoOfMoves) NoOfMoves->SetText(std::to_string(shooot::AvlblMoves));
  if (AvlblTxt) AvlblTxt->SetText(std::to_string(shooot::TragetNo - shooot::hittedTargets));
  if (isFailed || isCompleted || isPaused) return;
  // The win is tested first: hitting the last target with the last arrow wins, and so does hitting
  // it in the same frame as a person. Setting isCompleted keeps later frames from paying the coins
  // again.
  if (shooot::AvlblMoves >= 0 && shooot::hittedTargets == shooot::TragetNo) {
    isCompleted = isGameOver = true;
    sv::Debug::Log("<color=yellow>*****COMPLETED****</color>");
    Invoke("Win", kPanelDelay);
    // Coins are credited at once, not with the delayed panel.
    if (compBox) CoinsCalulation(*compBox);
    return;
  }
  if ((shooot::AvlblMoves == 0 && shooot::hittedTargets < shooot::TragetNo) || isHumanHit) {
    isFailed = isGameOver = true;
    sv::Debug::Log("<color=yellow>xxxxxFAILEDxxxxx</color>");
    Invoke("Lose", kPanelDelay);
  }
}

void ScoresManager::CoinsCalulation(sv::GameObject& box) {
  // Ten for finishing plus ten per arrow left: 3 arrows left pay 40, none left pays 10.
  wonCoins = shooot::AvlblMoves * 10 + 10;
  sv::Debug::Log("WonCoins::: " + std::to_string(wonCoins));
  // The saturating sum stops at the integer limit instead of wrapping round to a negative balance.
  const int total = sv::Saturating::Add(sv::Prefs::GetInt(kCoinsKey), wonCoins);
  sv::Prefs::SetInt(kCoinsKey, total);
  SetText(box, 0, "Earn Coin : " + std::to_string(wonCoins));
  SetText(box, 1, "Total Coin : " + std::to_string(total));
}

// In the chain, the next layout after a win, back to the first after the last; from the level
// select, the next level opens.
void ScoresManager::Win() {
  if (menuLevel > 0) {
    ArcheryProgress::Won(menuLevel);
  } else {
    NextLayout();
  }
  if (Particle) Particle->SetActive(true);
  if (compBox) compBox->SetActive(true);
  hub::ChainResult::ShowWon();
}

void ScoresManager::NextLayout() {
  const int layouts = hub::LevelManager::instance
                          ? static_cast<int>(hub::LevelManager::instance->levels.size())
                          : 0;
  const int layout = sv::Prefs::GetInt(kLayoutKey);
  // With 5 layouts, 3 moves on to 4 and 4 goes back to 0. Without a LevelManager the count is 0,
  // so 0 is stored.
  sv::Prefs::SetInt(kLayoutKey, layout < layouts - 1 ? layout + 1 : 0);
}

void ScoresManager::Lose() { hub::ChainResult::ShowFailed(); }

void ScoresManager::next() {
  if (menuLevel > 0) return sv::SceneManager::LoadScene(ArcheryProgress::kLevelsScene);
  sv::SceneManager::LoadScene(currentscene + 2);
}

void ScoresManager::onPausedClick() {
  // A decided level can't be paused.
  if (isCompleted || isFailed) return;
  isPaused = true;
}

void ScoresManager::onResumeClick() { isPaused = false; }

const sv::MethodTable& ScoresManager::Methods() const {
  // "Win" and "Lose" are also the strings Update gives to Invoke, so rename them in both places.
  static const sv::MethodTable table = sv::MethodTable::Of<ScoresManager>()
                                           .Add("next", &ScoresManager::next)
                                           .Add("onPausedClick", &ScoresManager::onPausedClick)
                                           .Add("onResumeClick", &ScoresManager::onResumeClick)
                                           .Add("Win", &ScoresManager::Win)
                                           .Add("Lose", &ScoresManager::Lose);
  return table;
}

}  // namespace archery
