#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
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
    QualityManager::ForceQuality(Quality::Low);
    GameManager::Install();
    sv::Time::SetTimeScale(1);
  }
  void TearDown() override {
    app.reset();
    QualityManager::Reset();
    sv::Time::SetTimeScale(1);
  }

  void Start(EMatchInnings innings, uint32_t seed = 7) {
    app = std::make_unique<sv::test::TestApp>(seed);
    BackKeyManager::Init();
    BackKeyManager::Instance()->PopAllFromStack();
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, LoadingSceneBuilder::Build,
                                sv::Orientation::Landscape});
    app->LoadScene(MatchScene::kName, [innings](sv::Scene& scene) {
      MatchScene::Build(scene);
      sv::GameObject::Find("MatchSceneSetup")->GetComponent<MatchSceneSetup>()->quickGameInnings =
          innings;
    });
    driver = GameplayManager::Instance;
    screen = UIPlaying::instance;
    screen->minClickDelay = 0;
  }

  // Plays until the game-end dialog opens; false when it did not within the time.
  bool PlayToTheEnd(float maxSeconds) {
    return app->StepUntil(
        [this] {
          if (driver && screen) player.Act(*screen, *driver);
          return player.gameOver;
        },
        maxSeconds);
  }

  GameData& Game() const { return *AppManager::instance->ActiveGame; }

  std::unique_ptr<sv::test::TestApp> app;
  sv::Ref<GameplayManager> driver;
  sv::Ref<UIPlaying> screen;
  MatchPlayer player;
};

}  // namespace baseball::testing
