/*
 * Registers the two stages and assembles either one from a single recipe, told apart by the game
 * number and a flag for the moving basket. The chain's canvas and the camera come first, then
 * services, court and basket, then the controllers that are handed those parts.
 */
#include "basketball/arcade/ArcadeScene.h"

#include "basketball/arcade/AnimatorController.h"
#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeHud.h"
#include "basketball/arcade/ArcadeServices.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/Arcade_BSKPlayerController.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace arcade {
namespace {

const sv::Color kArena{0.07f, 0.08f, 0.16f};

}  // namespace

void ArcadeScene::Register() {
  sv::SceneManager::Register({kStaticGame, kStaticName, [](sv::Scene&) { Build(kStaticGame, false); }});
  sv::SceneManager::Register(
      {kMultipleGame, kMultipleName, [](sv::Scene&) { Build(kMultipleGame, true); }});
  for (int game : {kStaticGame, kMultipleGame}) {
    hub::HandOffs::Register(game, Arcade_BSKGameController::data,
                            &Arcade_BSKGameController::LevelUp);
  }
}

void ArcadeScene::Build(int game, bool basketMoves) {
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(game);
  // The view takes a point to look at, while kLook is a direction, hence the sum with the eye.
  hub::CasualStage::View(ArcadeCourt::kEye, ArcadeCourt::kEye + ArcadeCourt::kLook, 60, kArena);
  ArcadeServices::Add();
  ArcadeCourt::RegisterBallTemplate();
  ArcadeCourt::BuildLane();
  const ArcadeCourt::Basket basket = ArcadeCourt::BuildBasket(basketMoves);

  sv::GameObject& controller = *sv::GameObject::Create("GameController");
  auto& stage = *controller.AddComponent<Arcade_BSKGameController>();
  stage.ballTemplate = {ArcadeCourt::kBallTemplate};
  stage.basket = basket.root;
  stage.net = basket.net;
  stage.basketMove = basketMoves;
  stage.basketSpeed = kBasketSpeed;
  // Counts from zero: game 4 gives 3 and game 10 gives 9.
  stage.currentscene = game - 1;
  stage.particlework = chain.particlework;
  hub::CasualStage::Celebration(chain, ArcadeCourt::kRing);
  auto& thrower = *controller.AddComponent<Arcade_BSKPlayerController>();
  thrower.depth = ArcadeCourt::kEyeToThrowPlane;
  auto& markers = *controller.AddComponent<AnimatorController>();
  markers.B1 = basket.leftMarker;
  markers.B2 = basket.rightMarker;
  // Comes last because it fills in the label and layer pointers of the stage controller; until it
  // returns, code must not rely on them.
  ArcadeHud::Build(stage);
}

}  // namespace arcade
