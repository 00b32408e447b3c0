/*
 * Registers the shop scene by name and builds it in code. Build creates the PlayerShop component
 * first, because the later steps read its settings and store the camera holder, labels and buttons
 * in its references. The buttons then drive that component through method names.
 */
#include "sports/tennis/PlayerShopScene.h"

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/tennis/Outfit.h"
#include "sports/tennis/PlayerShop.h"

namespace tennis {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;

// Read in parallel with kPrices by figure index, so both arrays need at least
// Outfit::playerCount() entries. The four zero prices agree with PlayerShop::kFreeFigures.
const char* const kNames[] = {"ALEX", "MAYA", "JONAS", "LEO", "NINA", "VIC", "ROSA", "MAX"};
const int kPrices[] = {0, 0, 0, 0, 20, 40, 60, 100};

void MakeStage(PlayerShop& shop) {
  // With dist 3 and eight figures the length is 30 and the centre is x = 15 - 6 = 9, so the stage
  // runs from -6 to 24, two spaces left of the origin.
  const float length = shop.dist * (Outfit::playerCount() + 2);
  CasualStage::Shape(sv::PrimitiveType::Cube, "Stage", nullptr, {length / 2 - 2 * shop.dist, -0.1f, 0},
                     {length, 0.2f, 9}, {0.85f, 0.8f, 0.7f});
  CasualStage::Shape(sv::PrimitiveType::Cube, "Backdrop", nullptr, {length / 2 - 2 * shop.dist, 2, 1.8f},
                     {length, 4.4f, 0.2f}, {0.3f, 0.45f, 0.75f});
  auto& holder = *sv::GameObject::Create("CameraHolder");
  shop.cameraHolder = holder.transform();
  sv::Camera& camera = CasualStage::View({0, 1.5f, -5.2f}, {0, 0.9f, 0}, 50, {0.2f, 0.3f, 0.5f});
  // The camera keeps its offset from the holder, so gliding the holder along x moves the view
  // without changing its angle.
  camera.transform()->SetParent(holder.transform());
}

void MakeCanvas(PlayerShop& shop) {
  sv::Transform& canvas = CasualStage::Canvas();
  shop.nameLabel = &CasualStage::Hint("Name", canvas, "", {480, 90}, {0, 360}, 64);
  shop.diamonds = &CasualStage::Hint("Diamonds", canvas, "0", {240, 60}, {150, 440}, 40);
  CasualStage::Hint("DiamondsCaption", canvas, "DIAMONDS", {200, 40}, {-40, 440}, 26);
  const Color arrow{0.1f, 0.12f, 0.2f, 0.8f};
  shop.leftButton =
      CanvasKit::MakeButton("LeftButton", canvas, "<", arrow, {90, 120}, {-210, 0}, shop, "Previous")
          .gameObject();
  shop.rightButton =
      CanvasKit::MakeButton("RightButton", canvas, ">", arrow, {90, 120}, {210, 0}, shop, "Next")
          .gameObject();
  // Shares its place with the play button below, so the two overlap if both are shown. The price
  // is its child and hides with it.
  auto& unlock = CanvasKit::MakeButton("UnlockButton", canvas, "UNLOCK", {0.85f, 0.55f, 0.1f},
                                       {300, 110}, {0, -330}, shop, "Unlock");
  shop.priceLabel = &CasualStage::Hint("Price", *unlock.transform(), "", {280, 50}, {0, 85}, 40);
  shop.unlockButton = unlock.gameObject();
  shop.selectButton = CanvasKit::MakeButton("SelectButton", canvas, "PLAY", {0.2f, 0.65f, 0.3f},
                                            {300, 110}, {0, -330}, shop, "Select")
                          .gameObject();
  CasualStage::Hint("SwipeHint", canvas, "SWIPE TO SEE MORE PLAYERS", {480, 40}, {0, -420}, 22);
}

}  // namespace

void PlayerShopScene::Register() {
  sv::SceneManager::Register({-1, PlayerShop::kSceneName, &PlayerShopScene::Build});
}

void PlayerShopScene::Build(sv::Scene&) {
  auto& shop = *sv::GameObject::Create("PlayerShop")->AddComponent<PlayerShop>();
  for (int i = 0; i < Outfit::playerCount(); ++i) shop.characters.push_back({kNames[i], kPrices[i]});
  MakeStage(shop);
  MakeCanvas(shop);
}

}  // namespace tennis
