/*
 * Assembles the axe range as a playable scene: templates, chain canvas, camera, board, layouts,
 * HUD and thrower. Make does the work for both ways in: Build passes 0 for the chained game, and
 * the menu's level scenes pass a number from 1 up, which changes the preference key the layout is
 * chosen by and adds the stand-alone wiring. Objects find each other later by tag, by template
 * name and by child position, so those strings and the order of creation are part of the contract
 * with AxeController.
 */
#include "sports/axe/AxeScene.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/LevelManager.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/CameraShaker.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/axe/AxeController.h"
#include "sports/axe/AxeLayouts.h"
#include "sports/axe/AxeProgress.h"
#include "sports/axe/BladeProxy.h"
#include "sports/axe/ButtonCanvas.h"
#include "sports/axe/GameControlleraxe.h"
#include "sports/effects/BurstEffect.h"

namespace axe {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

const Color kSky{0.42f, 0.6f, 0.78f};
const Color kPlank{0.72f, 0.5f, 0.28f};
const Color kPlankDark{0.62f, 0.43f, 0.24f};
const Color kStone{0.5f, 0.5f, 0.54f};
const Color kHandle{0.55f, 0.35f, 0.18f};
const Color kSteel{0.78f, 0.8f, 0.85f};
// The view looks down at the middle of the board, without perspective: an axe flies straight
// ahead from 0.6 below the finger's point one unit before the eye, and at this tilt and
// distance that line meets the board where the finger pressed, anywhere on the board.
const Vector3 kLookAt{0, 3.2f, AxeLayouts::kBoardZ};
const Vector3 kEye{0, 4.067f, -0.3f};
constexpr float kViewHalfHeight = 2.1f;

using sports::BurstEffect;
// Each name is used twice, to register the effect and to fill the axe's template fields, so both
// stay in step.
constexpr BurstEffect kWood{"WoodChips", {0.8f, 0.6f, 0.35f}, 14, 1.2f};
constexpr BurstEffect kWall{"StoneDust", {0.7f, 0.7f, 0.72f}, 14, 1.2f};
constexpr BurstEffect kTarget{"TargetBurst", {1.0f, 0.85f, 0.3f}, 30, 1.2f};
constexpr BurstEffect kBossBurst{"BossBurst", {0.45f, 0.9f, 0.3f}, 60, 1.2f};

// The axe: a body (the handle and the head, whose tip marks where chips fly, with the fire a
// boss level lights), and the blade that meets things as its second child.
void BuildAxe(sv::GameObject& root) {
  auto& body = *root.AddComponent<sv::Rigidbody>();
  // Without gravity the axe keeps its height and flies level.
  body.SetUseGravity(false);
  auto& flight = *root.AddComponent<AxeController>();
  // Replaces the wider defaults of 1 and 3: a target at z 3.45 leaves the axe at 3.29, close in
  // front of it.
  flight.targetOffset = 0.16f;
  flight.bossOffset = 0.16f;
  flight.woodParticles = {kWood.name};
  flight.wallParticles = {kWall.name};
  flight.targetParticles = {kTarget.name};
  flight.bossParticle = {kBossBurst.name};

  // AxeController walks first children from the root to Body, Tip and Fire, so Body comes before
  // Blade and Tip before the handle and head.
  sv::GameObject& look = *sv::GameObject::Create("Body", root.transform());
  sv::GameObject& tip = *sv::GameObject::Create("Tip", look.transform());
  tip.transform()->SetLocalPosition({0, 0.09f, 0.07f});
  sv::GameObject& fire = *sv::GameObject::Create("Fire", tip.transform());
  auto& flames = *fire.AddComponent<sv::ParticleSystem>();
  flames.loop = true;
  flames.rateOverTime = 40;
  flames.startSpeed = 0.2f;
  flames.startSize = 0.02f;
  flames.startLifetime = 0.3f;
  flames.startColor = {1.0f, 0.5f, 0.1f};
  // Stays off unless AxeController::Start finds an object tagged "BossParent".
  fire.SetActive(false);
  // Stout enough to read when seen end-on, stuck in the board.
  CasualStage::Shape(PrimitiveType::Cube, "Handle", look.transform(), {0, -0.02f, 0},
                     {0.04f, 0.22f, 0.04f}, kHandle);
  CasualStage::Shape(PrimitiveType::Cube, "Head", look.transform(), {0, 0.075f, 0.035f},
                     {0.05f, 0.07f, 0.09f}, kSteel);

  // Has to be the second child, the one AxeController::Blade returns for switching the collider
  // off.
  sv::GameObject& blade = *sv::GameObject::Create("Blade", root.transform());
  blade.transform()->SetLocalPosition({0, 0.05f, 0.04f});
  auto& edge = *blade.AddComponent<sv::BoxCollider>();
  edge.SetSize({0.06f, 0.1f, 0.12f});
  // A trigger reports contact without pushing back, so the handlers alone decide how the axe
  // stops.
  edge.SetIsTrigger(true);
  blade.AddComponent<BladeProxy>()->script = &flight;
}

// Runs first in Make, since the axe and the thrower carry only template names, which need a
// builder behind them when used.
void RegisterTemplates() {
  for (const BurstEffect& effect : {kWood, kWall, kTarget, kBossBurst}) BurstEffect::Register(effect);
  sv::Templates::Register(AxeScene::kAxeTemplate, &BuildAxe);
}

// The range: a plank board to stick axes in over a stone footing they bounce off, and the floor.
void MakeRange() {
  auto block = [](const char* name, const char* tag, const Vector3& at, const Vector3& size,
                  const Color& color) {
    sv::GameObject& block = CasualStage::Shape(PrimitiveType::Cube, name, nullptr, at, size, color);
    block.SetTag(tag);
    block.AddComponent<sv::BoxCollider>();
  };
  sv::GameObject& boards = *sv::GameObject::Create("Boards");
  for (int i = 0; i < 5; ++i) {
    // Centres run from 3.05 to 3.69 in steps of 0.16; planks 0.15 high leave a seam of 0.01.
    sv::GameObject& plank = CasualStage::Shape(
        PrimitiveType::Cube, "Wood", boards.transform(),
        {0, 3.05f + 0.16f * i, AxeLayouts::kBoardZ}, {1.6f, 0.15f, 0.2f},
        i % 2 == 0 ? kPlank : kPlankDark);
    // The tag sends a contact to HitWood, and the parent Boards is what the stuck axe is attached
    // to.
    plank.SetTag("Wood");
    plank.AddComponent<sv::BoxCollider>();
  }
  // Spans y 2.2 to 3.0, so the planks take over at its top and the floor's upper face meets its
  // foot.
  block("StoneWall", "Wall", {0, 2.6f, AxeLayouts::kBoardZ}, {1.6f, 0.8f, 0.2f}, kStone);
  // Given neither tag nor collider here, unlike the board and the wall.
  CasualStage::Shape(PrimitiveType::Cube, "Floor", nullptr, {0, 2.15f, 2}, {3, 0.1f, 4},
                     {0.4f, 0.32f, 0.24f});
}

void MakeHud(ButtonCanvas& hud, hub::MainCanvasScript& chain) {
  sv::Transform& canvas = CasualStage::Canvas();
  auto& row = CanvasKit::Box("Axes", canvas, {10, 10}, {-236, -370});
  hud.axesParent = row.transform();
  hud.RemainningAxe = &CasualStage::Hint("RemainningAxe", canvas, "", {80, 50}, {230, -370}, 40);
  CasualStage::Hint("ScoreCaption", canvas, "SCORE", {140, 30}, {-190, 330}, 22);
  hud.scoreText = &CasualStage::Hint("ScoreText", canvas, "0", {140, 50}, {-190, 296}, 38);
  hud.bestScoreText = &CasualStage::Hint("BestScoreText", canvas, "", {240, 30}, {140, 330}, 22);
  hud.levelNumber = &CasualStage::Hint("LevelNumber", canvas, "", {240, 30}, {140, 296}, 22);
  // Made on each level; AxeController::HitBoss feeds it the boss's health and hides it at zero.
  hud.bossSlider = &CasualStage::Gauge("BossHealth", canvas, {300, 26}, {0, 250}, 10,
                                       sv::Slider::Direction::LeftToRight, {0.9f, 0.2f, 0.15f});
  hud.winParticles = chain.particlework;
}

}  // namespace

void AxeScene::Register() {
  sv::SceneManager::Register({kGame, kName, &AxeScene::Build});
  hub::HandOffs::Register(kGame, ButtonCanvas::instance, &ButtonCanvas::NextLevel);
}

void AxeScene::Build(sv::Scene&) { Make(0); }

void AxeScene::Make(int menuLevel) {
  RegisterTemplates();
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  sv::Camera& camera = CasualStage::View(kEye, kLookAt, 60, kSky);
  camera.orthographic = true;
  camera.orthographicSize = kViewHalfHeight;
  camera.gameObject()->AddComponent<sv::CameraShaker>();
  MakeRange();

  auto& levels = *sv::GameObject::Create("Levels")->AddComponent<hub::LevelManager>();
  // Menu play uses its own key, so choosing a level there does not overwrite the chain's stored
  // one.
  levels.requirePref = menuLevel > 0 ? AxeProgress::kMenuLayoutKey : ButtonCanvas::kLevelKey;
  AxeLayouts::Build(levels);

  sv::GameObject& hudObject = *sv::GameObject::Create("ButtonCanvas");
  // AxeController::Start looks the HUD up by this tag; without it a hit brings no score and no
  // loss.
  hudObject.SetTag(ButtonCanvas::kTag);
  auto& hud = *hudObject.AddComponent<ButtonCanvas>();
  hud.currentscene = kGame - 1;
  hud.menuLevel = menuLevel;
  if (menuLevel > 0) hub::ChainCanvas::StandAlone(chain, menuLevel, hud, "NextLevel");
  MakeHud(hud, chain);
  CasualStage::Celebration(chain, {0, 3.3f, 3});

  sv::GameObject& thrower = *sv::GameObject::Create("GameController");
  thrower.SetTag(GameControlleraxe::kTag);
  auto& input = *thrower.AddComponent<GameControlleraxe>();
  input.axe = {kAxeTemplate};
  input.bc = &hud;
  // Must come after the canvas is made, as the lookup by name assumes it exists.
  sv::Transform& canvas = *sv::GameObject::Find("GameCanvas")->transform();
  input.StartText =
      CasualStage::Hint("StartText", canvas, "TAP TO THROW AN AXE", {440, 40}, {0, 180}, 30)
          .gameObject();
}

}  // namespace axe
