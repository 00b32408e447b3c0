#include "hub/MainCanvasScript.h"

#include <string>

#include "hub/AdsController.h"
#include "hub/ChainProgress.h"
#include "hub/HandOffs.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace hub {

sv::Ref<MainCanvasScript> MainCanvasScript::instance;

void MainCanvasScript::Awake() { instance = this; }

void MainCanvasScript::Start() {
  levelNumber = ChainProgress::LevelNumber();
  ShowLevelNumber();
  ShowBanner();
}

void MainCanvasScript::OnApplicationQuit() { sv::Prefs::SetInt(ChainProgress::kFirstTime, 0); }

void MainCanvasScript::ShowLevelNumber() {
  if (levelText) levelText->SetText("Level " + std::to_string(levelNumber));
}

void MainCanvasScript::ShowBanner() {
  sv::Debug::Log("SHOW BANNER");
  if (AdsController* ads = AdsController::instance.get()) ads->ShowBannerAd();
}

void MainCanvasScript::IncreaseNextNow() { nextNow = ChainProgress::StoredGame(); }

// The stored count was raised already, by the win panel or by the reward; only the label moves
// here. The next game is stored only once a hand-off really took place, so a scene without the
// selected game's controller leaves the resume point where it was.
void MainCanvasScript::GenericNext() {
  levelNumber += 1;
  ShowLevelNumber();
  sv::Debug::Log("Now scene " + std::to_string(nextNow));
  if (HandOffs::InChain(nextNow) && !HandOffs::Run(nextNow)) {
    sv::Debug::LogWarning("No live controller of game " + std::to_string(nextNow) +
                          " in this scene: nothing to hand over to");
    return;
  }
  if (nextNow >= maxLevel) nextNow = 0;
  ChainProgress::StoreGame(nextNow + 1);
}

void MainCanvasScript::RestartBtn() {
  InsterstitialClick();
  sv::SceneManager::LoadScene(sv::SceneManager::GetActiveScene().name());
}

void MainCanvasScript::InsterstitialClick() {
  if (AdsController* ads = AdsController::instance.get()) ads->ShowInterstitial();
}

void MainCanvasScript::RewardClick() {
  if (AdsController* ads = AdsController::instance.get()) ads->ShowRewarded();
}

// The skip hands over the stored game, which is this scene's game whenever the chain was
// entered through a hand-off or the continue button. After the play button the stored game may
// be another one, whose controller is not here: handing that over would spend the watched video
// on nothing, so this scene's own game hands over instead, when it has a live row. A scene
// outside the chain (own game 0) has none: the stored game then stays as it is.
void MainCanvasScript::RewardCallback() {
  ChainProgress::RaiseLevelNumber();
  const int ownGame = nextNow;
  IncreaseNextNow();
  if (!HandOffs::Live(nextNow) && HandOffs::Live(ownGame)) nextNow = ownGame;
  GenericNext();
}

const sv::MethodTable& MainCanvasScript::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<MainCanvasScript>()
          .Add("ShowLevelNumber", &MainCanvasScript::ShowLevelNumber)
          .Add("ShowBanner", &MainCanvasScript::ShowBanner)
          .Add("IncreaseNextNow", &MainCanvasScript::IncreaseNextNow)
          .Add("GenericNext", &MainCanvasScript::GenericNext)
          .Add("RestartBtn", &MainCanvasScript::RestartBtn)
          .Add("InsterstitialClick", &MainCanvasScript::InsterstitialClick)
          .Add("RewardClick", &MainCanvasScript::RewardClick)
          .Add("RewardCallback", &MainCanvasScript::RewardCallback)
          .Add("WinClick", &MainCanvasScript::WinClick)
          .Add("FailClick", &MainCanvasScript::FailClick)
          .Add("MaxClick", &MainCanvasScript::MaxClick);
  return table;
}

}  // namespace hub
