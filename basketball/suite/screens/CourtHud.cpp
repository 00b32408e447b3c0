/*
 * Connects a single-player court's screen widgets to the controller that runs there, and passes
 * button presses on to it. Awake publishes the HUD and registers a wiring callback, through which
 * a controller receives its labels and panels in Wire. After that the flow reverses: the button
 * methods look up GameController::share on each press, so they act on the controller of that
 * moment. Leaving the court goes through BackToMenu, which depends on the static menuScene.
 */
#include "basketball/suite/screens/CourtHud.h"

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/ChallengeController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/modes/ScreenWiring.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "basketball/suite/screens/ChallengeUIManger.h"
#include "basketball/suite/screens/ModeResultScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

// Null both when no controller exists and when the running one is not a single-player game;
// PauseGame checks for the first case beforehand so that null there means a match.
SingleModelController* Current() {
  return dynamic_cast<SingleModelController*>(GameController::share.get());
}

}  // namespace

sv::Ref<CourtHud> CourtHud::share;
std::string CourtHud::menuScene = SceneNames::kMenuScene;

void CourtHud::Awake() {
  share = this;
  // The callback captures nothing and reads share when it runs, so it wires the HUD published at
  // that time, or does nothing if there is none.
  ScreenWiring<SingleModelController>::Set([](SingleModelController& c) {
    if (CourtHud* hud = share.get()) hud->Wire(c);
  });
}

// The hint to swipe goes with the first shot.
void CourtHud::OnEnable() {
  ShootBase::EventShoot.Subscribe(this, [this](ShootBase*) {
    if (tutorialText) tutorialText->gameObject()->SetActive(false);
  });
}

// The subscription is keyed by this and its lambda holds a raw this, so it has to end here with
// the same key.
void CourtHud::OnDisable() { ShootBase::EventShoot.Unsubscribe(this); }

void CourtHud::Wire(SingleModelController& c) {
  c._menuManager = menuManager;
  c._mainMenu = mainMenu;
  c._extraMenu = extraMenu;
  c._gameOverMenu = gameOverMenu;
  c._missionDisplay = missionDisplay;
  c._missionSucceed = missionSucceed;
  c._countDownText = countDownText;
  c._plusScoreText = plusScoreText;
  c._timeText = timeText;
  c._ballText = ballText;
  c._bonusActiveTip = bonusActiveTip;
  c._bonusGetTip = bonusGetTip;
  c._player.scoreText = scoreText;
  c._player.energyBar = energyBar;
  // A controller that Holds turns down leaves the result screen's _controller as it was.
  if (resultScreen && resultScreen->Holds(c)) resultScreen->_controller = &c;
  // Other single-player modes stop here with the shared pieces set; the goal labels and the
  // challenge screen exist only for a ChallengeController.
  auto* challenge = dynamic_cast<ChallengeController*>(&c);
  if (!challenge) return;
  challenge->_challengeMenu = challengeMenu;
  if (auto* screen = challengeMenu ? challengeMenu->GetComponent<ChallengeUIManger>() : nullptr) {
    screen->_controller = challenge;
  }
  challenge->_targetText = targetText;
  challenge->_targetTextForMenu = targetMenuText;
  challenge->_ChallengeTimeForMenu = timeMenuText;
  challenge->_levelTextForMenu = levelMenuText;
  challenge->_TutorialForMenu = tutorialText;
}

// Rewrites the tip on every update while it is showing, so the text follows the hoop's current
// bonus. The null check here also covers ShowBonus, which dereferences bonusActiveTip unchecked.
void CourtHud::Update() {
  if (bonusActiveTip && bonusActiveTip->activeSelf()) ShowBonus();
}

void CourtHud::ShowBonus() {
  const HoopCore* hoop = HoopCore::share.get();
  auto* text = bonusActiveTip->GetComponent<sv::Text>();
  if (!hoop || !text) return;
  const int value = hoop->BonusValue();
  // Points are the default wording, replaced for a ball or time bonus: a value of 5 with TIME
  // gives "Bonus +5 seconds: bank it off the board!".
  std::string prize = "+" + std::to_string(value) + " points";
  if (hoop->BonusType() == HoopBonusType::BALL) prize = "+" + std::to_string(value) + " ball";
  if (hoop->BonusType() == HoopBonusType::TIME) prize = "+" + std::to_string(value) + " seconds";
  text->SetText("Bonus " + prize + ": bank it off the board!");
}

void CourtHud::Again() {
  if (GameController* c = GameController::share.get()) c->StartGame();
}

void CourtHud::NextLevel() {
  if (auto* c = dynamic_cast<ChallengeController*>(GameController::share.get())) c->NextLevel();
}

void CourtHud::SkipLevel() {
  if (auto* c = dynamic_cast<ChallengeController*>(GameController::share.get())) c->SkipLevel();
}

void CourtHud::Menu() { BackToMenu(); }

// A single-player game stops for its pause; a match against another shooter only marks it.
void CourtHud::PauseGame() {
  if (!menuManager || !GameController::share) return;
  if (Current()) {
    menuManager->OpenSubPanel(pauseMenu.get());
    return;
  }
  // Without GlobalData the mode counts as None and no pause panel opens.
  const GlobalData* data = GlobalData::share.get();
  const ControllerMode play = data ? data->_playModel : ControllerMode::None;
  if (play == ControllerMode::Classic || play == ControllerMode::Tourament) menuManager->OpenSubPanel(matchPauseMenu.get());
}

// The requested menu page is honoured only while menuScene is the suite's own and a
// GameSceneManager exists. Otherwise the scene is loaded by name and the page argument is dropped;
// a name that Find does not know leaves the player on the court.
void CourtHud::BackToMenu(MenuType menu) {
  GameSceneManager* scenes = GameSceneManager::share.get();
  if (scenes && menuScene == SceneNames::kMenuScene) {
    scenes->GotoMainMenuScene(menu);
  } else if (sv::SceneManager::Find(menuScene)) {
    sv::SceneManager::LoadScene(menuScene);
  }
}

const sv::MethodTable& CourtHud::Methods() const {
  using M = CourtHud;
  // The strings are what buttons bind to, so renaming a method means keeping or updating its
  // string.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("Again", &M::Again)
                                           .Add("PauseGame", &M::PauseGame)
                                           .Add("NextLevel", &M::NextLevel)
                                           .Add("SkipLevel", &M::SkipLevel)
                                           .Add("Menu", &M::Menu);
  return table;
}

}  // namespace suite
