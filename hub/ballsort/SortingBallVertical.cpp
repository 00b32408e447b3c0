/*
 * Holds the state the tubes share and judges the level. A tube changes `Removed` and `Ballon` as
 * balls move, calls CheckTubes after a drop, and calls WinCall when the test passes. WinCall
 * closes the level to taps at once and leaves the panel to a delayed ShowWinPanel.
 */
#include "hub/ballsort/SortingBallVertical.h"

#include <string>

#include "hub/MainCanvasScript.h"
#include "hub/ballsort/TubeCollider.h"
#include "hub/ballsort/TubeSortScene.h"
#include "hub/ballsort/Wallet.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace hub {

sv::Ref<SortingBallVertical> SortingBallVertical::instance;
sv::Ref<SortingBallVertical> SortingBallVertical::Instance;

void SortingBallVertical::Awake() { instance = this; }

void SortingBallVertical::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  Wallet::ShowCoins(coinsText.get());
  Instance = this;
}

// Tubes neither full nor empty do not count either way: a level may hold balls beyond the
// three sorted sets.
bool SortingBallVertical::CheckTubes() {
  int full = 0;
  int empty = 0;
  bool sorted = true;
  for (const auto& object : allobj) {
    // Empty references and objects without a TubeCollider are passed over, so they count neither
    // as full nor as empty.
    TubeCollider* tube = object ? object->GetComponent<TubeCollider>() : nullptr;
    if (!tube) continue;
    if (tube->Thistubeobj.size() == TubeCollider::kCapacity) {
      ++full;
      // checkwin stands first so that it runs, and logs its mismatches, for every full tube even
      // after one has failed.
      sorted = tube->checkwin() && sorted;
    } else if (tube->Thistubeobj.empty()) {
      ++empty;
    }
  }
  sv::Debug::Log(std::to_string(full) + "      empty " + std::to_string(empty));
  // Tubes holding 4, 4, 4 and 0 balls win if each full one is of one kind; 4, 4, 3 and 1 fail on
  // both counts.
  return full == kFullTubes && sorted && empty == kEmptyTubes;
}

// Pays no coins itself: TubeCollider::Animdown does that just before calling it.
void SortingBallVertical::WinCall() {
  if (particlework) particlework->SetActive(true);
  // Set here and not with the panel, so taps during the 0.6 s before the panel shows are already
  // refused.
  decided_ = true;
  Invoke("ShowWinPanel", kWinPanelDelay);
}

void SortingBallVertical::ShowWinPanel() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  if (canvas && canvas->LevelComplete) canvas->LevelComplete->SetActive(true);
}

void SortingBallVertical::next() {
  TubeSortScene::Levels().Advance();
  sv::SceneManager::LoadScene(currentScene + 2);
}

void SortingBallVertical::Reload() { sv::SceneManager::LoadScene(currentScene + 2); }

void SortingBallVertical::nextscene() {
  // The time scale is global, so it is put back to 1 to keep a slowed or stopped clock out of the
  // next scene.
  sv::Time::SetTimeScale(1);
  sv::SceneManager::LoadScene("BallPump");
}

// Checkbool clears the lifted flag and unCheckbool sets it, so callers by name must pick with
// care.
const sv::MethodTable& SortingBallVertical::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<SortingBallVertical>()
                                           .Add("WinCall", &SortingBallVertical::WinCall)
                                           .Add("ShowWinPanel", &SortingBallVertical::ShowWinPanel)
                                           .Add("next", &SortingBallVertical::next)
                                           .Add("Reload", &SortingBallVertical::Reload)
                                           .Add("nextscene", &SortingBallVertical::nextscene)
                                           .Add("Checkbool", &SortingBallVertical::Checkbool)
                                           .Add("unCheckbool", &SortingBallVertical::unCheckbool);
  return table;
}

}  // namespace hub
