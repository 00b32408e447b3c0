#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace hub {

// The level-chain canvas of every chained game scene: the level label, the win and fail
// panels, and the buttons that hand over to the next game, restart, or skip through a
// rewarded video. Games end an attempt only by showing `LevelComplete` or `LevelFailed`.
class MainCanvasScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainCanvasScript";
  static constexpr int kChainLength = 15;
  static sv::Ref<MainCanvasScript> instance;

  int nextNow = 0;  // this scene's game in the chain
  sv::Ref<sv::Text> levelText;
  sv::Ref<sv::GameObject> LevelFailed;
  sv::Ref<sv::GameObject> LevelComplete;
  int maxLevel = kChainLength;
  sv::Ref<sv::GameObject> particlework;

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  void ShowLevelNumber();
  void ShowBanner();
  void IncreaseNextNow();
  void GenericNext();
  void RestartBtn();
  void InsterstitialClick();
  void RewardClick();
  void RewardCallback();
  // Hooks the panels and a button call; nothing hangs on them.
  void WinClick() {}
  void FailClick() {}
  void MaxClick() {}

  int shownLevelNumber() const { return levelNumber; }
  const sv::MethodTable& Methods() const override;

 private:
  int levelNumber = 1;
};

}  // namespace hub
