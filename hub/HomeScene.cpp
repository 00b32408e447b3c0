/*
 * Lays out the title screen and wires its two buttons to components on the canvas root. PLAY goes
 * to SwitchScene and CONTINUE to LoadingScript, which loads the stored game's scene. Both
 * components are added before the buttons, since each button binds to a live target by method
 * name.
 */
#include "hub/HomeScene.h"

#include "hub/AdsController.h"
#include "hub/CanvasKit.h"
#include "hub/LoadingScript.h"
#include "hub/SwitchScene.h"
#include "platform/core/GameObject.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace hub {

void HomeScene::Build(sv::Scene&) {
  sv::GameObject& root = *sv::GameObject::Create("HomeCanvas");
  CanvasKit::MakeCanvas(root, 0);
  auto& play = *root.AddComponent<SwitchScene>();
  auto& resume = *root.AddComponent<LoadingScript>();
  sv::Transform& base = *root.transform();

  // Made first, so the title and buttons are drawn over it; it doesn't catch the pointer either.
  auto& background = CanvasKit::Cover("Background", base);
  CanvasKit::Fill(background, sv::Color::white(), false)
      .SetSprite(sv::Sprite{"HomeBackground",
                            sv::GeneratedTextures::Gradient({22, 44, 92, 255}, {58, 148, 196, 255})});
  CanvasKit::Label(CanvasKit::Box("Title", base, {500, 120}, {0, 220}), "SLUGVANE", 72,
                   {1.0f, 0.85f, 0.3f});
  CanvasKit::MakeButton("PlayButton", base, "PLAY", {0.2f, 0.68f, 0.32f}, {320, 96}, {0, -20},
                        play, "PlayGame");
  CanvasKit::MakeButton("ContinueButton", base, "CONTINUE", {0.33f, 0.44f, 0.68f}, {320, 80},
                        {0, -140}, resume, "StartLevel");

  // The home scene brings its own ads controller, as ChainCanvas::Add does for chained scenes.
  sv::GameObject::Create("AdsController")->AddComponent<AdsController>();
}

}  // namespace hub
