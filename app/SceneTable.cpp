#include "app/SceneTable.h"

#include "baseball/field/BallparkScene.h"
#include "baseball/field/FieldViewScene.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/play/HitChallengeScene.h"
#include "baseball/play/MatchScene.h"
#include "baseball/screen/MatchScreenScene.h"
#include "baseball/shell/ShellSceneBuilder.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/HoldToShootScene.h"
#include "basketball/arcade/SwipeShooterScene.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteScenes.h"
#include "devscenes/AgentKitScene.h"
#include "devscenes/BowlingExtrasScene.h"
#include "devscenes/FigureClipsScene.h"
#include "devscenes/ProbesScene.h"
#include "devscenes/RagdollKitScene.h"
#include "devscenes/SuiteCourtScene.h"
#include "devscenes/SuiteModes.h"
#include "devscenes/SwingMixScene.h"
#include "devscenes/TestUIScene.h"
#include "hub/HomeScene.h"
#include "hub/ballpump/BallPumpScene.h"
#include "hub/ballsort/BallSortScenes.h"
#include "hub/cardflip/CardFlipScene.h"
#include "hub/cardflip/PairPickScene.h"
#include "hub/dragsort/DragSortScenes.h"
#include "hub/fingerspin/FingerSpinScene.h"
#include "hub/pairdrop/PairDropScene.h"
#include "platform/core/SceneManager.h"
#include "sports/archery/ArcheryMenus.h"
#include "sports/archery/ArcheryScene.h"
#include "sports/axe/AxeMenus.h"
#include "sports/axe/AxeScene.h"
#include "sports/bowling/BowlingLaneScene.h"
#include "sports/bowling/BowlingMenuScene.h"
#include "sports/golf/GolfScene.h"
#include "sports/tennis/PlayerShopScene.h"
#include "sports/tennis/TennisCourtScene.h"
#include "sports/tennis/TournamentScene.h"
#include "sports/soccer/FreeKickScene.h"
#include "sports/soccer/RugbyScene.h"
#include "sports/soccer/ShootOutScene.h"

namespace slugvane {

void RegisterScenes() {
  // The level chain: the home scene at 0, then game k of the chain at build index k (1..15).
  // Each game adds its row here as it is built: its scene at its index, and its hand-off
  // through hub::HandOffs::Register with its controller's static. Until then, loading that
  // index logs one error and stays in the current scene.
  sv::SceneManager::Register(
      {hub::HomeScene::kBuildIndex, hub::HomeScene::kName, &hub::HomeScene::Build});
  hub::BallPumpScene::Register();
  hub::FingerSpinScene::Register();
  hub::BallSortScenes::Register();
  hub::DragSortScenes::Register();
  hub::PairDropScene::Register();
  hub::CardFlipScene::Register();
  hub::PairPickScene::Register();
  // Game 6: the batting challenge, also the scene "main1" that the baseball loading opens.
  baseball::HitChallengeScene::Register();
  // Games 4 and 10: arcade basketball.
  arcade::ArcadeScene::Register();
  // The arcade game's own start, loading and ball-store screens, by name only.
  arcade::ArcadeShell::Register();
  // The standalone swipe shooter, by name only.
  arcade::SwipeShooterScene::Register();
  // The arcade lane played with the hold-to-shoot kit, by name only.
  arcade::HoldToShootScene::Register();
  axe::AxeScene::Register();
  axe::AxeMenus::Register();
  archery::ArcheryScene::Register();
  archery::ArcheryMenus::Register();
  // Game 13: the tennis match.
  tennis::TennisCourtScene::Register();
  tennis::PlayerShopScene::Register();
  tennis::TournamentScene::Register();
  soccer::FreeKickScene::Register();
  // Game 12: the soccer shoot-out.
  soccer::ShootOutScene::Register();
  // The soccer kit's developer scenes "Rugby" and "NFLAim", by name.
  soccer::RugbyScene::Register();
  bowling::BowlingLaneScene::Register();
  // The bowling game's own menu and full-game lane, by name.
  bowling::BowlingMenuScene::Register();
  bowling::BowlingLaneScene::RegisterFullGame();
  bowling::BowlingLaneScene::RegisterStatistics();
  golf::GolfScene::Register();
  sv::SceneManager::Register({-1, baseball::LoadingSceneBuilder::SceneName,
                              baseball::LoadingSceneBuilder::Build, sv::Orientation::Landscape});
  // The baseball career shell, by name: "loading" opens it.
  baseball::ShellSceneBuilder::Register();
  // The basketball suite's courts "S1" to "S5", by name.
  suite::CourtScenes::Register();
  // The basketball suite's start, menu and loading scenes, by name ("Suite.StartScene" starts it).
  suite::SuiteScenes::Register();
  // Developer scenes, by name only.
  devscenes::FigureClipsScene::Register();
  devscenes::RagdollKitScene::Register();
  devscenes::SuiteCourtScene::Register();
  devscenes::SuiteModes::Register();
  devscenes::AgentKitScene::Register();
  devscenes::ProbesScene::Register();
  devscenes::SwingMixScene::Register();
  devscenes::TestUIScene::Register();
  devscenes::BowlingExtrasScene::Register();
  // The baseball field play's ballpark from the batting view.
  baseball::BallparkScene::Register();
  // The match's dressed figures set for a pitch, through the match camera.
  baseball::FieldViewScene::Register();
  // The baseball root's game creation and statistics booking.
  baseball::GameManager::Install();
  // The baseball in-match screen playing a rules-engine game, until the match scene exists.
  baseball::MatchScreenScene::Register();
  // The baseball match, "main": loaded by "loading" from the career, or alone a quick game.
  baseball::MatchScene::Register();
}

}  // namespace slugvane
