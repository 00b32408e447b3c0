#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "tests/baseball/play/MatchFixture.h"

namespace baseball::testing {
namespace {

// The first-play tutorial as the settings' replay starts it: a quick game with the user's team
// visiting, the tutorial flag set. The tap hint stops the first pitch near the plate and its
// SWING button hits the Double the tutorial promises, fair, with the screen's real swing lock.
// The user bats three pitches, the sides switch, he pitches one, and the last panel's button
// leaves for the career's play menu through "loading".
TEST_F(MatchSceneTest, TheTutorialSwitchesSidesAfterThreePitchesAndEndsAfterTheUsersFirstPitch) {
  app = std::make_unique<sv::test::TestApp>(7);
  BackKeyManager::Init();
  BackKeyManager::Instance()->PopAllFromStack();
  sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, LoadingSceneBuilder::Build,
                              sv::Orientation::Landscape});
  app->LoadScene("boot", [](sv::Scene&) {
    sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
  });
  app->Step();
  AppManager& root = *AppManager::instance;
  auto home = std::make_shared<RosterData>(root.StorageManager->GetQucikGameRoster());
  root.ActiveGame = root.GameManger->CreateGame(EMatchType::QuickGame, EMatchInnings::three, home,
                                                root.StoreManager->myTeamData->rosterData);
  root.isTutorials = true;
  app->LoadScene(MatchScene::kName, &MatchScene::Build);
  driver = GameplayManager::Instance;
  screen = UIPlaying::instance;

  bool pitchedInTheBottom = false;
  bool doubled = false;
  ASSERT_TRUE(app->StepUntil([&] {
    if (driver && screen) player.Act(*screen, *driver);
    const GameData* game = AppManager::instance->ActiveGame.get();
    if (game && game->Scoreboard->InningHalf == EInningHalf::Bottom && player.pitches > 0) {
      pitchedInTheBottom = true;
    }
    if (game && game->Scoreboard->InningHalf == EInningHalf::Top &&
        game->Scoreboard->PlayerOnSecond != -1) {
      doubled = true;
    }
    return player.tutorialEnded;
  }, 300));
  EXPECT_TRUE(doubled) << "the guided swing's Double put the batter on second";
  EXPECT_TRUE(pitchedInTheBottom) << "the user pitched after the switch";
  EXPECT_EQ(AppManager::instance->ActiveGame->Scoreboard->Inning, 1);
  app->Step(3);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  EXPECT_FALSE(AppManager::instance->isTutorials);
  EXPECT_EQ(GlobeData::nextMenu, 1);
}

}  // namespace
}  // namespace baseball::testing
