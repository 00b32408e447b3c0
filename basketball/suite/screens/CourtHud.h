#pragma once
#include <string>
#include <string_view>

#include "basketball/suite/data/MenuType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

class EnergyBar;
class ModeResultScreen;
class PanelManager;
class PlusScoreText;
class SingleModelController;

// A court's screen pieces: the in-game HUD, the count-down, the goal label, the game-over
// panel with the mode's result screen, the pause screens (a single-player game's and a match's),
// the relive offer, the mission panels and the challenge screen. The controller a court creates
// takes them from here when it starts (`Wire`, the single-player games' ScreenWiring), and
// their buttons call the court's controller through here.
class CourtHud : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CourtHud";
  static sv::Ref<CourtHud> share;
  // Where the menu button goes; whoever sends the player to a court sets it.
  static std::string menuScene;

  sv::Ref<PanelManager> menuManager;
  sv::Ref<sv::GameObject> mainMenu, extraMenu, gameOverMenu, missionDisplay, missionSucceed,
      challengeMenu, pauseMenu, matchPauseMenu;
  // The mode's result screen on the game-over panel; the court's controller is given to it.
  sv::Ref<ModeResultScreen> resultScreen;
  sv::Ref<sv::Text> countDownText, timeText, ballText, scoreText, targetText, targetMenuText,
      timeMenuText, levelMenuText, tutorialText;
  sv::Ref<PlusScoreText> plusScoreText;
  sv::Ref<EnergyBar> energyBar;
  sv::Ref<sv::GameObject> bonusActiveTip, bonusGetTip;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Wire(SingleModelController& controller);

  void Again();
  void NextLevel();
  void SkipLevel();
  void Menu();
  void PauseGame();
  // To the menu the court was entered from: the suite's menu scene on `menu` unless a
  // developer scene set its own.
  static void BackToMenu(MenuType menu = MenuType::Main);

  const sv::MethodTable& Methods() const override;

 private:
  // What the bonus on the hoop gives.
  void ShowBonus();
};

}  // namespace suite
