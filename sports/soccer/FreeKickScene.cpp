#include "sports/soccer/FreeKickScene.h"

#include <cmath>
#include <string>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/DemoShoot.h"
#include "sports/soccer/Explode.h"
#include "sports/soccer/FootballManager.h"
#include "sports/soccer/FreeKickLayouts.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/Pole.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/Wall.h"

namespace soccer {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

constexpr float kHalfGoal = 3.66f;
constexpr float kGoalHeight = 2.44f;
constexpr float kNetDepth = 2;
constexpr float kPostRadius = 0.06f;
constexpr float kBallDiameter = 0.22f;
constexpr float kBallMass = 0.43f;
const Color kSky{0.45f, 0.68f, 0.92f};
const Color kGrass{0.22f, 0.55f, 0.22f};
const Color kLine{0.95f, 0.95f, 0.95f};
const Color kNet{1, 1, 1, 0.35f};
const Color kGlass{0.15f, 0.65f, 0.3f};
const Color kKeeperKit{0.95f, 0.75f, 0.1f};
const Color kDefenderKit{0.8f, 0.12f, 0.15f};
constexpr float kPlayerHeight = 1.85f;
constexpr int kWallPool = 6;

sv::GameObject& Solid(PrimitiveType type, const std::string& name, sv::Transform* parent,
                      const Vector3& at, const Vector3& size, const Color& color,
                      const char* tag = nullptr) {
  sv::GameObject& shape = CasualStage::Shape(type, name, parent, at, size, color);
  shape.AddComponent<sv::BoxCollider>();
  if (tag) shape.SetTag(tag);
  return shape;
}

void SeeThrough(sv::GameObject& shape) {
  shape.GetComponent<sv::MeshRenderer>()->material()->SetShader("Transparent/Diffuse");
}

// The pitch, its lines toward the spots, and the stand behind the goal that stops wide balls.
void MakePitch() {
  Solid(PrimitiveType::Cube, "Ground", nullptr, {0, -0.05f, -10}, {80, 0.1f, 80}, kGrass);
  CasualStage::Shape(PrimitiveType::Cube, "GoalLine", nullptr, {0, 0.003f, 0}, {40, 0.005f, 0.1f},
                     kLine);
  for (float x : {-20.16f, 20.16f}) {
    CasualStage::Shape(PrimitiveType::Cube, "BoxSide", nullptr, {x, 0.003f, -8.25f},
                       {0.1f, 0.005f, 16.5f}, kLine);
  }
  CasualStage::Shape(PrimitiveType::Cube, "BoxFront", nullptr, {0, 0.003f, -16.5f},
                     {40.32f, 0.005f, 0.1f}, kLine);
  Solid(PrimitiveType::Cube, "Stand", nullptr, {0, 4, 9}, {80, 8, 0.5f}, {0.3f, 0.32f, 0.4f},
        "Obstacle");
}

// The goal: posts and bar the ball rings off, the net that stops it, and the markers of its
// mouth the judge reads.
void MakeGoal(GoalDetermine& judge) {
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -kHalfGoal : kHalfGoal;
    auto& post = CasualStage::Shape(PrimitiveType::Cylinder, side == 0 ? "PoleLeft" : "PoleRight",
                                    nullptr, {x, kGoalHeight / 2, 0},
                                    {2 * kPostRadius, kGoalHeight / 2, 2 * kPostRadius}, kLine);
    post.AddComponent<sv::CapsuleCollider>();
    post.AddComponent<Pole>();
    auto& net = Solid(PrimitiveType::Cube, "NetSide", nullptr, {x, kGoalHeight / 2, kNetDepth / 2},
                      {0.02f, kGoalHeight, kNetDepth}, kNet, "Net");
    SeeThrough(net);
  }
  auto& bar = CasualStage::Shape(PrimitiveType::Cylinder, "CrossBar", nullptr,
                                 {0, kGoalHeight, 0},
                                 {2 * kPostRadius, kHalfGoal + kPostRadius, 2 * kPostRadius},
                                 kLine, {0, 0, 90});
  bar.AddComponent<sv::CapsuleCollider>();
  bar.AddComponent<Pole>()->_myPole = Area::Top;
  SeeThrough(Solid(PrimitiveType::Cube, "NetBack", nullptr, {0, kGoalHeight / 2, kNetDepth},
                    {2 * kHalfGoal, kGoalHeight, 0.02f}, kNet, "Net"));
  SeeThrough(Solid(PrimitiveType::Cube, "NetTop", nullptr, {0, kGoalHeight, kNetDepth / 2},
                    {2 * kHalfGoal, 0.02f, kNetDepth}, kNet, "Net"));
  auto marker = [](const char* name, const Vector3& at) {
    auto& point = *sv::GameObject::Create(name);
    point.transform()->SetPosition(at);
    return point.transform();
  };
  judge._pointLeft = marker("PointLeft", {-kHalfGoal + kPostRadius, 0, 0});
  judge._pointRight = marker("PointRight", {kHalfGoal - kPostRadius, 0, 0});
  judge._pointUp = marker("PointUp", {0, kGoalHeight - kPostRadius, 0});
  judge._pointDown = marker("PointDown", {0, 0, 0});
  judge._pointBack = marker("PointBack", {0, 0, kNetDepth});
}

// A standing figure facing the kicker, with a body the ball bounces off tagged `tag`.
sv::Figure& MakePlayer(const std::string& name, const Vector3& at, const sv::Color& shirt,
                       const char* tag) {
  sv::Figure& figure = sv::Figure::Create(name, {kPlayerHeight, 1.1f});
  figure.transform()->SetPosition(at);
  figure.transform()->SetEulerAngles({0, 180, 0});
  figure.Dress(sv::FigureKit::Colors({0.8f, 0.6f, 0.45f}, {0.15f, 0.1f, 0.05f}, shirt,
                                     {0.1f, 0.1f, 0.12f}, shirt, {0.05f, 0.05f, 0.05f}));
  auto& body = *sv::GameObject::Create("Body", figure.transform());
  body.transform()->SetLocalPosition({0, kPlayerHeight / 2, 0});
  auto& capsule = *body.AddComponent<sv::CapsuleCollider>();
  capsule.SetRadius(0.28f);
  capsule.SetHeight(kPlayerHeight);
  body.SetTag(tag);
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  sv::ClipLibrary::AddTo(clips);
  clips.defaultClip = std::string(sv::ClipLibrary::kIdle);
  clips.playAutomatically = true;
  return figure;
}

void MakeKeeper() {
  sv::GameObject& keeper =
      *MakePlayer("GoalKeeper", {0, 0, -0.6f}, kKeeperKit, "Player").gameObject();
  keeper.AddComponent<GoalKeeper>();
  keeper.AddComponent<GoalKeeperHorizontalFly>();
}

// The pool of defenders the wall draws from, with the posts it measures its line by.
void MakeWall() {
  auto& wall = *sv::GameObject::Create("Wall")->AddComponent<Wall>();
  for (int i = 0; i < kWallPool; ++i) {
    const std::string name = "Defender" + std::to_string(i);
    sv::Figure& defender = MakePlayer(name, {0, 0, -30}, kDefenderKit, "Wall");
    wall._bodiesEditor.emplace_back(defender.gameObject());
  }
  wall._poleLeft = sv::GameObject::Find("PoleLeft")->transform();
  wall._poleRight = sv::GameObject::Find("PoleRight")->transform();
}

// One bottle of a layout: the intact bottle (what the ball breaks) and its shards.
void MakeBottle(sv::Transform& level, int index, sv::Vector2 spot) {
  using Layouts = FreeKickLayouts;
  auto& place = *sv::GameObject::Create("Bottle" + std::to_string(index), &level);
  place.transform()->SetPosition({spot.x, spot.y, Layouts::kBottleDepth});
  if (spot.y > 0) {
    CasualStage::Shape(PrimitiveType::Cylinder, "Stand", place.transform(), {0, -spot.y / 2, 0},
                       {0.06f, spot.y / 2, 0.06f}, {0.5f, 0.5f, 0.55f});
  }
  const float half = Layouts::kBottleHeight / 2;
  auto& bottle = CasualStage::Shape(PrimitiveType::Cylinder, "Intact", place.transform(),
                                    {0, half * 0.8f, 0},
                                    {Layouts::kBottleWidth, half * 0.8f, Layouts::kBottleWidth},
                                    kGlass);
  CasualStage::Shape(PrimitiveType::Cylinder, "Neck", bottle.transform(), {0, 1.3f, 0},
                     {0.4f, 0.3f, 0.4f}, kGlass);
  bottle.AddComponent<sv::BoxCollider>()->SetIsTrigger(true);
  auto& shards = *sv::GameObject::Create("Shattered", place.transform());
  shards.transform()->SetLocalPosition({});
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 1.3f;
    CasualStage::Shape(PrimitiveType::Cube, "Shard", shards.transform(),
                       {0.25f * std::sin(a), 0.1f + 0.12f * static_cast<float>(i % 3),
                        0.25f * std::cos(a)},
                       {0.12f, 0.1f, 0.05f}, kGlass, {30.0f * i, 50.0f * i, 0});
  }
  shards.SetActive(false);
  bottle.AddComponent<Explode>()->Destructable = &shards;
}

void MakeLevels(FootballManager& manager) {
  const auto& layouts = FreeKickLayouts::Levels();
  for (size_t i = 0; i < layouts.size(); ++i) {
    auto& level = *sv::GameObject::Create("Level" + std::to_string(i));
    for (size_t b = 0; b < layouts[i].size(); ++b) {
      MakeBottle(*level.transform(), static_cast<int>(b), layouts[i][b]);
    }
    manager.Levels.emplace_back(&level);
  }
}

ShootAI& MakeBall() {
  auto& frame = *sv::GameObject::Create("BallParent");
  auto& ball = CasualStage::Shape(PrimitiveType::Sphere, "Ball", nullptr,
                                  {0, KickRules::kBallHeight, -18},
                                  {kBallDiameter, kBallDiameter, kBallDiameter}, Color::white());
  ball.SetTag("Ball");
  CasualStage::Shape(PrimitiveType::Cube, "Patch", ball.transform(), {0, 0, 0},
                     {0.72f, 0.72f, 0.72f}, {0.1f, 0.1f, 0.12f}, {45, 45, 0});
  ball.AddComponent<sv::SphereCollider>();
  auto& body = *ball.AddComponent<sv::Rigidbody>();
  body.SetMass(kBallMass);
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::ContinuousDynamic);
  auto& kicker = *ball.AddComponent<ShootAI>();
  kicker._ball = &body;
  kicker._ballParent = frame.transform();
  kicker.TargetBalls = FreeKickScene::kSceneKicks;
  auto& trail = *ball.AddComponent<sv::TrailRenderer>();
  trail.startWidth = kBallDiameter * 0.8f;
  trail.startColor = {1, 1, 1, 0.6f};
  trail.minVertexDistance = 0.05f;
  kicker._effect = &trail;
  kicker._ballShadow = &CasualStage::Shape(PrimitiveType::Cylinder, "BallShadow", nullptr, {},
                                           {0.22f, 0.002f, 0.22f}, {0.05f, 0.15f, 0.05f});
  kicker._ballTarget = &CasualStage::Shape(PrimitiveType::Cylinder, "BallTarget", nullptr,
                                           {0, 0.004f, -0.6f}, {0.5f, 0.002f, 0.5f},
                                           {1, 0.85f, 0.2f});
  return kicker;
}

// The kicks left on the top left, the coins on the top right, the hint at the bottom.
void MakeCanvas(ShootAI& kicker, FootballManager& manager) {
  sv::Transform& canvas = CasualStage::Canvas();
  auto& badge = hub::CanvasKit::Box("Kicks", canvas, {170, 120});
  badge.SetAnchors({0, 1}, {0, 1});
  badge.SetPivot({0, 1});
  badge.SetAnchoredPosition({16, -104});
  hub::CanvasKit::Fill(badge, {0, 0, 0, 0.5f}, false);
  CasualStage::Hint("KicksCaption", *badge.transform(), "KICKS", {160, 36}, {0, 36}, 26);
  kicker.TargetBallsText =
      &CasualStage::Hint("TargetBallsText", *badge.transform(), "", {160, 70}, {0, -16}, 60);
  kicker.TutorialText =
      CasualStage::Hint("TutorialText", canvas, "SWIPE UP TO KICK", {520, 44}, {0, -420}, 30)
          .gameObject();
  manager.coinsText = &hub::CoinCounter::Badge(canvas, {1, 1}, {-16, -104});
}

}  // namespace

void FreeKickScene::Register() {
  sv::SceneManager::Register({kGame, kName, &FreeKickScene::Build});
  hub::HandOffs::Register(kGame, FootballManager::Instance, &FootballManager::next);
}

void FreeKickScene::Build(sv::Scene&) {
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  sv::Camera& camera = CasualStage::View({0, 1.7f, -23}, {0, 1, 0}, 40, kSky);
  auto& cameras = *sv::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
  cameras._cameraMain = &camera;
  cameras._camerasMain.emplace_back(&camera);
  MakePitch();
  auto& judge = *sv::GameObject::Create("GoalDetermine")->AddComponent<GoalDetermine>();
  MakeGoal(judge);
  MakeKeeper();
  MakeWall();
  auto& manager = *sv::GameObject::Create("FootballManager")->AddComponent<FootballManager>();
  manager.currentscene = kGame - 1;
  MakeLevels(manager);
  ShootAI& kicker = MakeBall();
  judge._ball = kicker.transform();
  auto& turns = *sv::GameObject::Create("DemoShoot");
  turns.AddComponent<DemoShoot>()->_isWallKick = true;
  turns.AddComponent<AutoResetAfterShootFinish>();
  MakeCanvas(kicker, manager);
  manager.parrticlework = chain.particlework;
  CasualStage::Celebration(chain, {0, 1.5f, 0.5f});
}

}  // namespace soccer
