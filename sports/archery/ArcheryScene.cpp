/*
 * Assembles the archery range in code, for the chain and for the level select alike. Make creates
 * the cameras, the layout's level manager, the game manager with its shooting and scoring
 * components, and the trigger volume, then connects them through references. The range runs along
 * +x from the archer's eye near the origin. Effects and the arrow are registered under names, and
 * the components that spawn them hold only those names. The helpers for the range and the panels
 * come last because they fill in fields of objects made earlier.
 */
#include "sports/archery/ArcheryScene.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/LevelManager.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryLayouts.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/MouseLook.h"
#include "sports/archery/ScoresManager.h"
#include "sports/archery/ArrowProjectile.h"
#include "sports/archery/CustomTerrainScriptAtsV2.h"
#include "sports/archery/arrowScript.h"
#include "sports/archery/shooot.h"
#include "sports/archery/targetRange.h"
#include "sports/effects/BurstEffect.h"

namespace archery {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

const Color kSky{0.6f, 0.8f, 0.95f};
const Color kGrass{0.4f, 0.65f, 0.3f};
const Vector3 kEye{0, 1.6f, 0};
// A yaw of 90 degrees turns a camera's forward axis from +z to +x, the direction of the targets.
const Vector3 kDownRange{0, 90, 0};
constexpr int kArrows = 4;
constexpr sports::BurstEffect kSplinters{"ArrowHit", {0.95f, 0.85f, 0.5f}, 20, 1.5f};
constexpr sports::BurstEffect kBlood{"ArrowBlood", {0.7f, 0.05f, 0.05f}, 20, 1.5f};

// An arrow along x: shaft, head and fletching, with its body and collider.
void BuildArrow(sv::GameObject& root) {
  // A cylinder stands along y, so it is tipped 90 degrees about z to lie along x like the rest of
  // the arrow.
  CasualStage::Shape(PrimitiveType::Cylinder, "Shaft", root.transform(), {}, {0.025f, 0.4f, 0.025f},
                     {0.75f, 0.55f, 0.3f}, {0, 0, 90});
  CasualStage::Shape(PrimitiveType::Cube, "Head", root.transform(), {0.42f, 0, 0},
                     {0.08f, 0.04f, 0.04f}, {0.6f, 0.6f, 0.65f});
  CasualStage::Shape(PrimitiveType::Cube, "Fletching", root.transform(), {-0.36f, 0, 0},
                     {0.12f, 0.08f, 0.01f}, {0.9f, 0.15f, 0.1f});
  auto& shape = *root.AddComponent<sv::CapsuleCollider>();
  // Direction 0 is the x axis. The height of 0.9 reaches from -0.45 to 0.45, covering the arrow
  // from its fletching almost to the tip of the head at 0.46.
  shape.SetDirection(0);
  shape.SetRadius(0.03f);
  shape.SetHeight(0.9f);
  auto& body = *root.AddComponent<sv::Rigidbody>();
  body.SetMass(0.05f);
  // A thin, fast arrow could be in front of a target in one physics step and behind it in the
  // next; continuous detection sweeps the path between the two.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::ContinuousDynamic);
  auto& flight = *root.AddComponent<arrowScript>();
  // The names tie the hits to the two effects that Make registers, so both sides take them from
  // the same constants.
  flight.HitPart = {kSplinters.name};
  flight.BloodAnim = {kBlood.name};
}

// The bows the archer may hold (by "Bow"), in the lower right of the view.
void MakeBows(sv::Transform& aim) {
  const Color woods[3] = {{0.5f, 0.3f, 0.15f}, {0.25f, 0.25f, 0.3f}, {0.7f, 0.55f, 0.2f}};
  for (int i = 0; i < 3; ++i) {
    sv::GameObject& bow = *sv::GameObject::Create("Bow" + std::to_string(i), &aim);
    bow.transform()->SetLocalPosition({0.2f, -0.36f, 1.1f});
    bow.transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // Three pieces form the curve. The comparison counts as 0 or 1, so the middle piece stays
    // upright at z = 0 while the outer two move back by 0.04 and tilt 20 degrees either way.
    for (int part = -1; part <= 1; ++part) {
      CasualStage::Shape(PrimitiveType::Cube, "Limb", bow.transform(), {0, part * 0.2f, -0.04f * (part != 0)},
                         {0.03f, 0.22f, 0.03f}, woods[i], {part * 20.0f, 0, 0});
    }
    CasualStage::Shape(PrimitiveType::Cube, "String", bow.transform(), {0, 0, -0.1f},
                       {0.005f, 0.6f, 0.005f}, Color::white());
    // The clip's events call this component's methods by name, so it sits on the same object as
    // the Animation that plays the clip.
    auto& nocked = *bow.AddComponent<ArrowProjectile>();
    nocked.Projectile = &CasualStage::Shape(PrimitiveType::Cube, "Projectile", bow.transform(), {0, 0, 0.1f},
                                            {0.012f, 0.012f, 0.45f}, {0.85f, 0.75f, 0.55f});
    auto& clips = *bow.AddComponent<sv::Animation>();
    clips.AddClip(ArrowProjectile::ReleaseClip());
    // Otherwise the release would play as soon as the bow is shown and take the arrow off the
    // string without a shot.
    clips.playAutomatically = false;
    bow.SetActive(false);
  }
}

sv::Camera& Camera(const char* name, const Vector3& at, const Vector3& euler, float depth) {
  sv::GameObject& view = *sv::GameObject::Create(name);
  view.transform()->SetPosition(at);
  view.transform()->SetEulerAngles(euler);
  auto& camera = *view.AddComponent<sv::Camera>();
  camera.backgroundColor = kSky;
  camera.depth = depth;
  return camera;
}

// The ground, the backstop that catches arrows past the targets, and the range's volume that
// hands the view to the target camera.
void MakeRange(targetRange& range) {
  // Adds the collider that a bare shape is not given here, so arrows have something to strike. The
  // distant field below skips it and is there for the view alone.
  auto solid = [](const char* name, const Vector3& at, const Vector3& size, const Color& color,
                  const Vector3& euler) {
    sv::GameObject& block =
        CasualStage::Shape(PrimitiveType::Cube, name, nullptr, at, size, color, euler);
    block.AddComponent<sv::BoxCollider>();
  };
  solid("Terrain", {15, -0.5f, 0}, {60, 1, 30}, kGrass, {});
  // Must run before the backstop is made: that block is also named "Terrain", and a search by name
  // could then return the wrong one.
  sv::GameObject::Find("Terrain")->AddComponent<CustomTerrainScriptAtsV2>();
  // The backstop is a sand bank 4 high, its slopes running into the grass (a square beam turned
  // on its edge and half sunk), on a field that runs on to the horizon all round: from the
  // arrow's view it stands on the ground, not in the sky.
  solid("Terrain", {40, 0, 0}, {5.66f, 5.66f, 120}, {0.85f, 0.78f, 0.55f}, {0, 0, 45});
  // Its top lies at -0.52 + 0.5 = -0.02, just under the ground's top at 0, so the two surfaces do
  // not flicker where they overlap.
  CasualStage::Shape(PrimitiveType::Cube, "Field", nullptr, {80, -0.52f, 0}, {240, 1, 240},
                     kGrass);
  range.transform()->SetPosition({9.5f, 3, 0});
  // The volume is a wall 1 thick, from x = 9 to 10, spanning the ground's full width of 30. As a
  // trigger it reports an arrow crossing it without stopping the flight.
  auto& volume = *range.gameObject()->AddComponent<sv::BoxCollider>();
  volume.SetSize({1, 8, 30});
  volume.SetIsTrigger(true);
}

void MakeHud(ScoresManager& scores, shooot& bow, hub::MainCanvasScript& chain) {
  sv::Transform& canvas = CasualStage::Canvas();
  CasualStage::Hint("ArrowsCaption", canvas, "ARROWS", {140, 30}, {-190, 330}, 22);
  scores.NoOfMoves = &CasualStage::Hint("NoOfMoves", canvas, "", {140, 56}, {-190, 294}, 44);
  CasualStage::Hint("TargetsCaption", canvas, "TARGETS", {140, 30}, {190, 330}, 22);
  scores.AvlblTxt = &CasualStage::Hint("AvlblTxt", canvas, "", {140, 56}, {190, 294}, 44);
  bow.crossHair = CasualStage::Hint("CrossHair", canvas, "+", {60, 60}, {}, 56).gameObject();
  bow.StartGame = CasualStage::Hint("StartGame", canvas, "HOLD TO DRAW, DRAG TO AIM,\nLET GO TO SHOOT",
                                    {500, 80}, {0, -300}, 26)
                      .gameObject();
  // The coins of the win are shown in the win panel, under its buttons.
  sv::Transform& footer = *hub::ChainCanvas::WinFooter(chain, 100).transform();
  auto& coins = CanvasKit::Box("CoinBox", footer, {360, 90});
  CasualStage::Hint("EarnCoin", *coins.transform(), "", {360, 40}, {0, 20}, 26);
  CasualStage::Hint("TotalCoin", *coins.transform(), "", {360, 40}, {0, -20}, 26);
  // Hidden until there is a win to show; the scores keep the box itself, through which its two
  // labels can be reached.
  coins.gameObject()->SetActive(false);
  scores.compBox = coins.gameObject();
  scores.Particle = chain.particlework;
}

}  // namespace

void ArcheryScene::Register() {
  sv::SceneManager::Register({kGame, kName, &ArcheryScene::Build});
  hub::HandOffs::Register(kGame, ScoresManager::instance, &ScoresManager::next);
}

// Level 0 means play within the chain, with the layout taken from the chain's own key.
void ArcheryScene::Build(sv::Scene&) { Make(0); }

void ArcheryScene::Make(int menuLevel) {
  sports::BurstEffect::Register(kSplinters);
  sports::BurstEffect::Register(kBlood);
  sv::Templates::Register(kArrowTemplate, &BuildArrow);
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  sv::Camera& aim = CasualStage::View(kEye, kEye + Vector3{1, 0, 0}, 60, kSky);
  aim.gameObject()->SetName("AimCam");
  auto& look = *aim.gameObject()->AddComponent<MouseLook>();
  look.sensitivityX = look.sensitivityY = 2;
  MakeBows(*aim.transform());
  sv::Camera& follow = Camera("ArrowCam", kEye, kDownRange, 1);
  // With a yaw of 49 degrees from z = -3.5, the view crosses the middle of the range near x = 12,
  // about 1.5 above the ground.
  sv::Camera& watch = Camera("TargetCam", {8, 2.4f, -3.5f}, {10, 49, 0}, 2);
  // The sun behind the archer, on the faces that look at the bow.
  sv::GameObject::Find("Directional Light")->transform()->SetEulerAngles({40, 60, 0});
  // Its depth of 2 would draw it over the arrow camera, so it stays off until the view is handed
  // to it.
  watch.SetEnabled(false);

  auto& levels = *sv::GameObject::Create("Levels")->AddComponent<hub::LevelManager>();
  // Separate keys let a level be replayed from the level select without moving the chain's stored
  // layout. The key is set before the layouts are built into the manager.
  levels.requirePref = menuLevel > 0 ? ArcheryProgress::kMenuLayoutKey : ScoresManager::kLayoutKey;
  ArcheryLayouts::Build(levels);

  sv::GameObject& manager = *sv::GameObject::Create("GameManager");
  // Shooting and scoring share one object, so the range's single gameManager reference leads to
  // both.
  auto& bow = *manager.AddComponent<shooot>();
  bow.arrow = {kArrowTemplate};
  bow.aimCam = &aim;
  bow.arrowCam = &follow;
  bow.NoOfMoves = kArrows;
  auto& scores = *manager.AddComponent<ScoresManager>();
  scores.currentscene = kGame - 1;
  scores.menuLevel = menuLevel;
  // Only a level-select game is detached from the chain. The action is passed by name, so "next"
  // has to be a method that ScoresManager exposes.
  if (menuLevel > 0) hub::ChainCanvas::StandAlone(chain, menuLevel, scores, "next");
  auto& range = *sv::GameObject::Create("TargetRange")->AddComponent<targetRange>();
  range.mainCam = &aim;
  range.arrowCam = &follow;
  range.targetCam = &watch;
  range.gameManager = &manager;
  MakeRange(range);
  MakeHud(scores, bow, chain);
  CasualStage::Celebration(chain, {12, 2, 0});
}

}  // namespace archery
