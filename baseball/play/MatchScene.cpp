/*
 * Builds the match scene and makes sure there is a game to play in it. Build creates the driver,
 * rules engine, field director, screen and game control and links them to one another.
 * MatchSceneSetup then works in two steps: Awake keeps a playable game or makes a quick one, and
 * Start sets up the field and ties its pitcher to the driver. Both steps use the links that Build
 * stores in the setup object, so those have to be set before either runs.
 */
#include "baseball/play/MatchScene.h"

#include "baseball/field/Ball.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/MatchFieldBuilder.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/TargetBox.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/ui/UIRootFit.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/play/DirectorField.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/screen/MatchScreenBuilder.h"
#include "baseball/screen/ScoreBoard.h"
#include "baseball/screen/ScreenParts.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UIRoot.h"

namespace baseball {

namespace {

void Sounds() {
  auto* audio = sv::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  // The loop relies on the sound ids running from 0 to SoundIdCount - 1 without gaps.
  for (int id = 0; id < SoundIdCount; ++id) audio->AddSound(static_cast<SoundIds>(id));
}

// The opening's prompt over the field, shown until the user taps.
sv::GameObject* TapPlay(sv::Transform* root) {
  // The label starts hidden, so whoever holds the returned object, here the driver's tapPlay, has
  // to switch it on.
  sv::UILabel* label = parts::Text("tapPlay", root, {0, -60}, 400, 34, "Tap to play", 40);
  label->gameObject()->SetActive(false);
  return label->gameObject();
}

// The null tests come first, so only a game with a scoreboard and both teams is asked whether it
// is over. A finished game counts as unplayable, which leads Awake to make a new one.
bool Playable(const GameData* game) {
  return game && game->Scoreboard && game->HomeTeam && game->VisitingTeam && !game->IsGameNowOver();
}

}  // namespace

// Needs the app manager, its store with a career, and sim to be in place. The rules engine gets
// its career link before the early return, so a game already under way has it as well.
void MatchSceneSetup::Awake() {
  AppManager& app = *AppManager::instance;
  sim->links.career = app.StoreManager->myTeamData.get();
  if (Playable(app.ActiveGame.get())) return;
  if (!app.GameManger) {
    sv::Debug::LogError("MatchScene: no game manager to make a quick game");
    return;
  }
  sv::Debug::Log("MatchScene: no game to play, a new quick game");
  // A new career gets its first team now, before the figures dress in its kit.
  if (!app.StoreManager->myTeamData->isFirst) app.TryInitFirst();
  app.GameManger->CreateMatchupGame(EMatchType::QuickGame, quickGameInnings);
}

void MatchSceneSetup::Start() {
  FieldingManager& field = *director;
  // Init comes before the pitcher is read, so the driver receives the figure the field holds after
  // its setup. With no pitcher the driver's reference is empty and the links below are skipped.
  field.Init(EGameStyle::HitBall);
  driver->pitcher = field.Pitcher;
  if (Pitcher* pitcher = field.Pitcher.get()) {
    pitcher->links.driver = &driver->AtBat();
    pitcher->links.marker = &driver->Marker();
    pitcher->links.testMesh = driver->testMesh;
  }
}

void MatchScene::Register() {
  sv::SceneManager::Register({-1, kName, &MatchScene::Build, sv::Orientation::Landscape});
}

void MatchScene::Build(sv::Scene&) {
  // An existing app manager is kept, since its ActiveGame may be the game this scene is to play.
  if (!AppManager::instance) sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
  auto& setup = *sv::GameObject::Create("MatchSceneSetup")->AddComponent<MatchSceneSetup>();
  sv::GameObject::Create("Platform")->AddComponent<Platform>();
  Sounds();

  sv::GameObject& host = *sv::GameObject::Create("GameplayManager");
  auto& driver = *host.AddComponent<GameplayManager>();
  auto& sim = *host.AddComponent<BaseballSim>();
  // The field builder takes the driver's at-bat object, which is why the driver is created ahead
  // of the field.
  const MatchFieldBuilder::Parts field = MatchFieldBuilder::Build(driver.AtBat());
  FieldingManager& director = *field.director;
  director.sim = &sim;
  sim.links.driver = &driver.AtBat();
  // One RulesLink object of the director answers the rules engine in both roles, for the field and
  // for the batted ball.
  sim.links.field = &director.RulesLink();
  sim.links.battedBall = &director.RulesLink();
  field.camera->links.sim = &sim;
  // The ball asks for the result each time instead of keeping a copy. The callback holds a Ref, so
  // it can test for the engine and answer None when there is none.
  field.ball->currentHitResult = [rules = sv::Ref<BaseballSim>(&sim)] {
    return rules ? rules->hitResult : EHitResult::None;
  };
  // This view of the director serves twice: as the screen's figures and as the field in the game
  // control's context.
  auto& fieldView = *director.gameObject()->AddComponent<DirectorField>();
  fieldView.director = &director;

  sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
  root->gameObject()->AddComponent<UIRootFit>();
  UIPlaying* screen = MatchScreenBuilder::Build(root->transform());
  screen->driver = &driver;
  screen->figures = &fieldView;
  screen->sim = &sim;

  director.screen = screen;
  driver.field = &director;
  driver.sim = &sim;
  driver.screen = screen;
  driver.camera = field.camera;
  driver.targetBox = field.box;
  // The scoreboard belongs to the screen's game dialog, so the screen has to be built before this
  // link.
  driver.scoreBoard = screen->dialogGame.scoreBoard;
  driver.tapPlay = TapPlay(root->transform());
  setup.driver = &driver;
  setup.director = &director;
  setup.sim = &sim;

  auto& control = *sv::GameObject::Create("GameControl")->AddComponent<GameControl>();
  control.context.driver = &driver;
  control.context.rules = &sim;
  control.context.field = &fieldView;
  control.context.camera = field.camera;
  control.context.screen = screen;
  // The driver points into the GameControl component, so the link is good only while that
  // component lives.
  driver.match = &control.context;
}

}  // namespace baseball
