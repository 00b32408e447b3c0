/*
 * Registers the golf scene and builds it in code: camera, water, out-of-bounds trigger, managers,
 * screens and sounds. Build places neither ball nor course, it only registers their templates;
 * GolfLevelManagers::Start instantiates both. In play, control runs from the input manager to the
 * ball, and from the ball to the level manager, which passes results to the UI. Some objects are
 * found by name, so the name constants used here must stay the ones the other classes look for.
 */
#include "sports/golf/GolfScene.h"

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/OnEnablePanel.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/golf/GolfBallControl.h"
#include "sports/golf/GolfCameraFollow.h"
#include "sports/golf/GolfCourses.h"
#include "sports/golf/GolfGameManager.h"
#include "sports/golf/GolfInputManager.h"
#include "sports/golf/GolfLevelManagers.h"
#include "sports/golf/GolfSoundManager.h"
#include "sports/golf/GolfUIManager.h"

namespace golf {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

const Color kWater{0.2f, 0.45f, 0.7f};
// The grass has its top at 0, so half the ball's 0.2 scale sets the ball down on it.
const Vector3 kTee{0, 0.1f, 0};
const Vector3 kEye{0, 4.2f, -3.6f};
const Vector3 kLookAt{0, 0, 1.4f};
constexpr float kBallMass = 0.12f;
constexpr int kBallLayer = 2;  // not aimed at

// The ball: white, rolling on its own, the ring that shows it can be played, and the aim line.
void BuildBall(sv::GameObject& root) {
  root.SetLayer(kBallLayer);
  root.transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  root.AddComponent<sv::MeshFilter>(sv::Mesh::Primitive(PrimitiveType::Sphere));
  root.AddComponent<sv::MeshRenderer>()->material()->color = Color::white();
  root.AddComponent<sv::SphereCollider>();
  auto& body = *root.AddComponent<sv::Rigidbody>();
  body.SetMass(kBallMass);
  body.SetDrag(0.4f);
  body.SetAngularDrag(0.3f);
  // A 3-unit drag strikes with 3 * 1.5 = 4.5, which gives a mass of 0.12 a speed of 37.5 units per
  // second. In a step of 0.02 seconds that is 0.75 units, far more than a rail's width of 0.1, so
  // checking only the end of each step could miss the rail.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::Continuous);

  // Added after the Rigidbody, which the control's Awake looks up.
  auto& ball = *root.AddComponent<GolfBallControl>();
  // A mask with the one bit of the course layer: the pointer's ray meets fairways, rails and the
  // wall, and passes through the ball on layer 2.
  ball.rayLayer = 1 << GolfCourses::kCourseLayer;
  // SpawnLevel finds this child by its name. The ball's 0.2 scale applies to it, so -0.45 is 0.09
  // below the centre, in line with kMarkerDrop, and 2.6 is 0.52 across.
  sv::GameObject& ring = CasualStage::Shape(PrimitiveType::Cylinder, GolfLevelManagers::kMarker,
                                            root.transform(), {0, -0.45f, 0},
                                            {2.6f, 0.02f, 2.6f}, {1, 0.9f, 0.3f, 0.5f});
  ball.areaAffector = &ring;
  auto& line = *root.AddComponent<sv::LineRenderer>();
  // The ball writes point 0 at itself and point 1 under the pointer, so both must exist.
  line.SetPositionCount(2);
  line.startWidth = 0.09f;
  line.endWidth = 0.05f;
  line.startColor = {1, 1, 1};
  line.endColor = {1, 0.85f, 0.2f};
  line.SetEnabled(false);
  ball.lineRenderer = &line;
}

// A result panel over the course with a title and one button.
sv::GameObject& Panel(sv::Transform& canvas, const char* name, const char* title, const Color& color,
                      const char* caption, sv::Component& target, const char* method) {
  auto& panel = CanvasKit::Box(name, canvas, {420, 300}, {0, 60});
  CanvasKit::Fill(panel, {0.06f, 0.1f, 0.16f, 0.88f}, true);
  CasualStage::Hint("Title", *panel.transform(), title, {400, 80}, {0, 70}, 44);
  // The action is given as a component and a method name in text, so renaming the method means
  // changing the string at the call too.
  CanvasKit::MakeButton(std::string(name) + "Button", *panel.transform(), caption, color,
                        {220, 80}, {0, -70}, target, method);
  panel.gameObject()->SetActive(false);
  return *panel.gameObject();
}

void MakeScreens(GolfUIManager& ui, hub::MainCanvasScript& chain) {
  sv::Transform& canvas = CasualStage::Canvas();
  auto& game = CanvasKit::Box("GameMenu", canvas, {540, 960});
  ui.gameMenu = game.gameObject();
  auto& track = CanvasKit::Box("PowerTrack", *game.transform(), {34, 300}, {-236, -120});
  CanvasKit::Fill(track, {0.05f, 0.08f, 0.12f, 0.8f}, false);
  auto& fill = CanvasKit::Box("PowerBar", *track.transform(), {26, 292});
  sv::Image& bar = CanvasKit::Fill(fill, {1.0f, 0.55f, 0.15f}, false);
  // A filled image can show part of its height, which suits the share the ball reports: a force of
  // 0.75 out of 1.5 is 0.5.
  bar.type = sv::Image::Type::Filled;
  bar.fillMethod = sv::Image::FillMethod::Vertical;
  ui.powerBar = &bar;
  CasualStage::Hint("PowerCaption", *game.transform(), "POWER", {100, 30}, {-220, 50}, 20);
  CasualStage::Hint("ShotCaption", *game.transform(), "SHOTS", {140, 30}, {190, 330}, 22);
  ui.shotText = &CasualStage::Hint("ShotText", *game.transform(), "", {140, 60}, {190, 290}, 48);
  // One line with room to spare at any scale, clear of the banner strip below it.
  CasualStage::Hint("HowTo", *game.transform(), "DRAG BACK FROM THE BALL AND LET GO",
                    {540, 30}, {0, -366}, 20);

  // The chain enters golf on the course itself: the level buttons wait behind the course.
  auto& menu = CanvasKit::Box("MainMenu", canvas, {540, 960});
  CanvasKit::Fill(menu, {0.1f, 0.3f, 0.15f, 0.95f}, true);
  ui.container = CanvasKit::Box("Container", *menu.transform(), {480, 400}).transform();
  ui.mainMenu = menu.gameObject();
  menu.gameObject()->SetActive(false);

  sv::GameObject& won = Panel(canvas, "GameOverPanel", "IN THE HOLE!", {0.2f, 0.7f, 0.3f},
                              "NEXT", chain, "GenericNext");
  // Panel has already made the object inactive, so the flag is set before the panel is first
  // enabled.
  won.AddComponent<hub::OnEnablePanel>()->LevelComplete = true;
  ui.gameOverPanel = &won;
  ui.LevelFailedPanel = &Panel(canvas, "LevelFailedPanel", "NO SHOTS LEFT", {0.85f, 0.3f, 0.2f},
                               "RETRY", ui, "NextRetryBtn");
  ui.Particle = chain.particlework;
}

void MakeSounds(sv::GameObject& owner) {
  auto& sounds = *owner.AddComponent<GolfSoundManager>();
  sounds.fxSource = &CasualStage::Sound(owner, "Sound/GolfShot", false, false);
  sounds.gameOverFx = sv::AudioClip::Load("Sound/GolfGameOver");
  sounds.gameCompleteFx = sv::AudioClip::Load("Sound/GolfComplete");
  sounds.shotFx = sv::AudioClip::Load("Sound/GolfShot");
}

}  // namespace

void GolfScene::Register() {
  sv::SceneManager::Register({kGame, kName, &GolfScene::Build});
  hub::HandOffs::Register(kGame, GolfUIManager::instance, &GolfUIManager::next);
}

void GolfScene::Build(sv::Scene&) {
  sv::Templates::Register(kBallTemplate, &BuildBall);
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  sv::Camera& camera = CasualStage::View(kEye, kLookAt, 60, {0.55f, 0.78f, 0.95f});
  // The camera already stands at kEye, the position from which SetTarget later measures the offset
  // to the ball.
  camera.gameObject()->AddComponent<GolfCameraFollow>();
  camera.gameObject()->AddComponent<GolfCameraRotation>();
  CasualStage::Shape(PrimitiveType::Plane, "Water", nullptr, {0, -0.6f, 5}, {6, 1, 6}, kWater);
  sv::GameObject& out = *sv::GameObject::Create(GolfBallControl::kDestroyer);
  out.transform()->SetPosition({0, -0.5f, 5});
  // With a unit box the volume reaches from -0.7 to -0.3 in height, below the fairways' underside
  // at -0.2, so a ball on the grass does not touch it and one that falls off does.
  out.transform()->SetLocalScale({60, 0.4f, 60});
  out.AddComponent<sv::BoxCollider>()->SetIsTrigger(true);

  // On an object of its own, because its Awake keeps the whole object across scene loads and would
  // take other managers along.
  sv::GameObject::Create("GolfGameManager")->AddComponent<GolfGameManager>();
  sv::GameObject& managers = *sv::GameObject::Create("GolfManagers");
  auto& levels = *managers.AddComponent<GolfLevelManagers>();
  // Awake only claims the singleton; the levels, template and tee are read from Start on, so they
  // must be filled in before it runs.
  levels.levelDatas = GolfCourses::Register();
  levels.ballTemplate = {kBallTemplate};
  levels.ballSpawnPos = kTee;
  managers.AddComponent<GolfInputManager>();
  MakeSounds(managers);
  auto& ui = *managers.AddComponent<GolfUIManager>();
  MakeScreens(ui, chain);
  CasualStage::Celebration(chain, {0, 1, 3});
}

}  // namespace golf
