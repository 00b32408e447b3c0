/*
 * Lays out a floor, a pin that carries QuickStart, and a canvas with a title, a line of text and a
 * button. TouchEcho ties the canvas together: it holds the text to write to and is the object the
 * button is given.
 */
#include "devscenes/BowlingExtrasScene.h"

#include "devscenes/TouchEcho.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "sports/bowling/QuickStart.h"

namespace devscenes {

using hub::CasualStage;

void BowlingExtrasScene::Register() {
  sv::SceneManager::Register({-1, kName, &BowlingExtrasScene::Build});
}

void BowlingExtrasScene::Build(sv::Scene&) {
  CasualStage::View({0, 1.2f, -3.2f}, {0, 0.4f, 0}, 60, {0.13f, 0.15f, 0.24f});
  // The slab is 0.1 thick and centred at -0.05, so its top lies at y 0.
  CasualStage::Shape(sv::PrimitiveType::Cube, "Floor", nullptr, {0, -0.05f, 0}, {4, 0.1f, 4},
                     {0.8f, 0.65f, 0.45f});
  CasualStage::Shape(sv::PrimitiveType::Capsule, "Pin", nullptr, {0, 0.38f, 0},
                     {0.24f, 0.38f, 0.24f}, sv::Color::white())
      .AddComponent<bowling::QuickStart>();
  sv::Transform& canvas = CasualStage::Canvas();
  // Created before the text and the button, because the text is stored in its `label` and the
  // button takes it as target, with the method given by the name "Again".
  auto& echo = *sv::GameObject::Create("TouchEcho")->AddComponent<TouchEcho>();
  CasualStage::Hint("Title", canvas, "QUICKSTART / TOUCHCREATOR", {520, 50}, {0, 400}, 30);
  echo.label = &CasualStage::Hint("TouchFields", canvas, "touch the screen", {520, 110},
                                  {0, 280}, 30);
  hub::CanvasKit::MakeButton("AgainButton", canvas, "AGAIN", {0.2f, 0.45f, 0.85f, 1}, {240, 70},
                             {0, -400}, echo, "Again");
}

}  // namespace devscenes
