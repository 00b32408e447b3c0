/*
 * Starts a match scene for a test and tears it down again, leaving the process-wide quality tier
 * and time scale reset for the next test. A test calls Start or StartTutorial after SetUp; either
 * one builds the application and fills the driver and screen that the other helpers use.
 * PlayToTheEnd then lets the scripted player act on them until the match is over.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/play/MatchScene.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/baseball/play/MatchPlayer.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {

// The scene "main" in a headless application with a fresh career: a new quick game of the
// asked length, the low device tier (no tweens to wait for).
class MatchSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QualityManager::Reset();
    // The tier is forced before a scene is built, so the scene starts under it.
    QualityManager::ForceQuality(Quality::Low);
    GameManager::Install();
    sv::Time::SetTimeScale(1);
  }
  void TearDown() override {
    // The application goes first, while the settings its scene ran under are still in place.
    app.reset();
    QualityManager::Reset();
    sv::Time::SetTimeScale(1);
  }

  // The seed goes to the application, so a test can ask for another run of chances by passing a
  // different one.
  void Start(EMatchInnings innings, uint32_t seed = 7) {
    app = std::make_unique<sv::test::TestApp>(seed);
    BackKeyManager::Init();
    // The dialog stack is reached through a static instance, and the scripted player answers
    // whatever is on top, so a dialog left from an earlier test must not remain.
    BackKeyManager::Instance()->PopAllFromStack();
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, LoadingSceneBuilder::Build,
                                sv::Orientation::Landscape});
    app->LoadScene(MatchScene::kName, [innings](sv::Scene& scene) {
      MatchScene::Build(scene);
      // The setup object exists only once Build has run, so the length is set right after it,
      // still inside the scene's build.
      sv::GameObject::Find("MatchSceneSetup")->GetComponent<MatchSceneSetup>()->quickGameInnings =
          innings;
    });
    driver = GameplayManager::Instance;
    screen = UIPlaying::instance;
    // Without a minimum delay, taps a test sends in quick succession are not held back.
    // StartTutorial leaves the screen's own delay as it is.
    screen->minClickDelay = 0;
  }

  // The first-play tutorial as the settings' replay starts it: a quick game with the user's team
  // visiting, the tutorial flag set.
  void StartTutorial() {
    app = std::make_unique<sv::test::TestApp>(7);
    BackKeyManager::Init();
    BackKeyManager::Instance()->PopAllFromStack();
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, LoadingSceneBuilder::Build,
                                sv::Orientation::Landscape});
    // The root object is made in a scene of its own because the game and the tutorial flag must be
    // stored on it before the match scene is built.
    app->LoadScene("boot", [](sv::Scene&) {
      sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
    });
    app->Step();
    AppManager& root = *AppManager::instance;
    // The opponent's roster is copied into a shared object for the new game, while the user's team
    // passes its own roster.
    auto home = std::make_shared<RosterData>(root.StorageManager->GetQucikGameRoster());
    root.ActiveGame = root.GameManger->CreateGame(EMatchType::QuickGame, EMatchInnings::three,
                                                  home, root.StoreManager->myTeamData->rosterData);
    root.isTutorials = true;
    app->LoadScene(MatchScene::kName, &MatchScene::Build);
    driver = GameplayManager::Instance;
    screen = UIPlaying::instance;
  }

  // Plays until the game-end dialog opens; false when it did not within the time.
  bool PlayToTheEnd(float maxSeconds) {
    return app->StepUntil(
        [this] {
          // Both references are tested at each check, so the player acts only while the driver and
          // the screen exist. Its gameOver flag is not cleared here, so a second call in one test
          // would not play another match.
          if (driver && screen) player.Act(*screen, *driver);
          return player.gameOver;
        },
        maxSeconds);
  }

  // Valid only once a root object with an active game exists, thus after Start or StartTutorial;
  // neither pointer is checked.
  GameData& Game() const { return *AppManager::instance->ActiveGame; }

  std::unique_ptr<sv::test::TestApp> app;
  sv::Ref<GameplayManager> driver;
  sv::Ref<UIPlaying> screen;
  MatchPlayer player;
};

}  // namespace baseball::testing
