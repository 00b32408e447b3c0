/*
 * Builds the parts of a kicking scene from primitives and figures: field, goal, ball, kicker,
 * keeper and wall. MakeKickingField comes first, as it makes the camera, the pitch and the goal
 * and returns the judge that holds the goal's markers. MakeBall gives the ShootAI that MakeKicker
 * needs, and MakeWall looks up the posts by the names MakeGoal gave them. The goal line lies at z
 * = 0, with the kicker on the negative side and the net on the positive side.
 */
#include "sports/soccer/SoccerStage.h"

#include <string>

#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/Pole.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/Wall.h"

namespace soccer {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

namespace {
constexpr float kHalfGoal = SoccerStage::kHalfGoal;
constexpr float kGoalHeight = SoccerStage::kGoalHeight;
constexpr float kNetDepth = SoccerStage::kNetDepth;
constexpr float kPostRadius = 0.06f;
constexpr float kBallDiameter = 0.22f;
constexpr float kBallMass = 0.43f;
const Color kGrass{0.22f, 0.55f, 0.22f};
const Color kLine{0.95f, 0.95f, 0.95f};
const Color kNet{1, 1, 1, 0.35f};
const Color kKeeperKit{0.95f, 0.75f, 0.1f};
const Color kDefenderKit{0.8f, 0.12f, 0.15f};
const Color kKickerKit{0.15f, 0.35f, 0.85f};
constexpr float kPlayerHeight = 1.85f;
constexpr int kWallPool = 6;

// The ball's twelve dark patches, one round each at the corners of an icosahedron, each a
// small sphere that shows a dark cap on the white one: the ball stays round from every side.
void AddPatches(sv::Transform& ball) {
  // The golden ratio. The corners are (0, ±1, ±phi) and its two rotations through the axes: four
  // sign pairs times three gives twelve.
  constexpr float kPhi = 1.618034f;
  // In the ball's own units, where its radius is 0.5. A patch of radius 0.2 centred 0.33 out
  // reaches 0.53, so only a thin cap shows above the white surface.
  constexpr float kDepth = 0.33f, kSize = 0.4f;
  for (float a : {1.0f, -1.0f}) {
    for (float b : {1.0f, -1.0f}) {
      for (const Vector3& corner : {Vector3{0, a, b * kPhi}, Vector3{a, b * kPhi, 0},
                                    Vector3{b * kPhi, 0, a}}) {
        CasualStage::Shape(PrimitiveType::Sphere, "Patch", &ball, corner.normalized() * kDepth,
                           {kSize, kSize, kSize}, {0.1f, 0.1f, 0.12f});
      }
    }
  }
}

}  // namespace

// A shape with a box collider, for things the ball must hit; a plain CasualStage::Shape is used
// here for marks that are only seen. A null `tag` leaves the object's tag as it is.
sv::GameObject& SoccerStage::Solid(PrimitiveType type, const std::string& name, sv::Transform* parent,
                      const Vector3& at, const Vector3& size, const Color& color,
                                   const char* tag) {
  sv::GameObject& shape = CasualStage::Shape(type, name, parent, at, size, color);
  shape.AddComponent<sv::BoxCollider>();
  if (tag) shape.SetTag(tag);
  return shape;
}

// Switches to a shader that blends, so that the 0.35 alpha of the net's colour takes effect.
void SoccerStage::SeeThrough(sv::GameObject& shape) {
  shape.GetComponent<sv::MeshRenderer>()->material()->SetShader("Transparent/Diffuse");
}

// The pitch, its lines toward the spots, and the stand behind the goal that stops wide balls.
void SoccerStage::MakePitch() {
  // The slab is 0.1 thick and centred at -0.05, which puts its top at y = 0, the level the rest of
  // the stage is measured from.
  Solid(PrimitiveType::Cube, "Ground", nullptr, {0, -0.05f, -10}, {80, 0.1f, 80}, kGrass);
  // The lines span y 0.0005 to 0.0055, just clear of the grass, so the two surfaces do not flicker
  // through each other. They have no collider and cannot deflect the ball.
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
void SoccerStage::MakeGoal(GoalDetermine& judge) {
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -kHalfGoal : kHalfGoal;
    // A cylinder primitive is 2 units tall and 1 wide, so half the goal height as its scale gives
    // a full-height post, and twice the radius gives its width. MakeWall finds the posts by these
    // names.
    auto& post = CasualStage::Shape(PrimitiveType::Cylinder, side == 0 ? "PoleLeft" : "PoleRight",
                                    nullptr, {x, kGoalHeight / 2, 0},
                                    {2 * kPostRadius, kGoalHeight / 2, 2 * kPostRadius}, kLine);
    post.AddComponent<sv::CapsuleCollider>();
    post.AddComponent<Pole>()->_myPole = side == 0 ? Area::CornerLeft : Area::CornerRight;
    auto& net = Solid(PrimitiveType::Cube, "NetSide", nullptr, {x, kGoalHeight / 2, kNetDepth / 2},
                      {0.02f, kGoalHeight, kNetDepth}, kNet, "Net");
    SeeThrough(net);
  }
  // The cylinder is turned 90 degrees about z to lie across the goal. Its half length is half the
  // goal plus a post radius, so it ends flush with the outer sides of the posts.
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
  // The markers sit on the inner faces of the frame: the posts' centres are at half the goal
  // width, so each side marker moves in by the 0.06 radius, and the upper one moves down from the
  // bar's centre by the same amount.
  judge._pointLeft = marker("PointLeft", {-kHalfGoal + kPostRadius, 0, 0});
  judge._pointRight = marker("PointRight", {kHalfGoal - kPostRadius, 0, 0});
  judge._pointUp = marker("PointUp", {0, kGoalHeight - kPostRadius, 0});
  judge._pointDown = marker("PointDown", {0, 0, 0});
  judge._pointBack = marker("PointBack", {0, 0, kNetDepth});
}

GoalDetermine& SoccerStage::MakeKickingField(const Vector3& eye, const sv::Color& sky) {
  sv::Camera& camera = CasualStage::View(eye, {0, 1, 0}, 40, sky);
  auto& cameras = *sv::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
  cameras._cameraMain = &camera;
  cameras._camerasMain.emplace_back(&camera);
  MakePitch();
  // The judge must exist before the goal, because MakeGoal writes the marker transforms into it.
  auto& judge = *sv::GameObject::Create("GoalDetermine")->AddComponent<GoalDetermine>();
  MakeGoal(judge);
  return judge;
}

// A standing figure facing the kicker, with a body the ball bounces off tagged `tag`.
sv::Figure& SoccerStage::MakePlayer(const std::string& name, const Vector3& at, const sv::Color& shirt,
                       const char* tag) {
  sv::Figure& figure = sv::Figure::Create(name, {kPlayerHeight, 1.1f});
  figure.transform()->SetPosition(at);
  // The half turn makes the figure look toward negative z, where the ball is kicked from.
  figure.transform()->SetEulerAngles({0, 180, 0});
  figure.Dress(sv::FigureKit::Colors({0.8f, 0.6f, 0.45f}, {0.15f, 0.1f, 0.05f}, shirt,
                                     {0.1f, 0.1f, 0.12f}, shirt, {0.05f, 0.05f, 0.05f}));
  // With a null `tag` the figure gets no collider, so the ball passes through it; the kicker is
  // made this way. Otherwise the capsule hangs on a child raised by half the height, 0.925, so
  // that it spans from the feet to the head.
  if (tag) {
    auto& body = *sv::GameObject::Create("Body", figure.transform());
    body.transform()->SetLocalPosition({0, kPlayerHeight / 2, 0});
    auto& capsule = *body.AddComponent<sv::CapsuleCollider>();
    capsule.SetRadius(0.28f);
    capsule.SetHeight(kPlayerHeight);
    body.SetTag(tag);
  }
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  sv::ClipLibrary::AddTo(clips);
  clips.defaultClip = std::string(sv::ClipLibrary::kIdle);
  clips.playAutomatically = true;
  return figure;
}

// Stands the kicker by the ball, so the ball must already be at its spot. The figure hangs under
// an empty root that ShootAI receives as `Player`; moving the root moves the figure and keeps its
// offset, 0.45 to the left of the ball and 0.7 behind it.
sv::GameObject& SoccerStage::MakeKicker(ShootAI& kicker) {
  auto& root = *sv::GameObject::Create("Player");
  sv::Figure& figure = MakePlayer("Kicker", {}, kKickerKit, nullptr);
  figure.transform()->SetParent(root.transform(), false);
  figure.transform()->SetLocalPosition({-0.45f, 0, -0.7f});
  // Replaces the half turn from MakePlayer: the kicker faces the goal, turned 20 degrees toward
  // the ball.
  figure.transform()->SetLocalEulerAngles({0, 20, 0});
  const sv::Vector3 spot = kicker.transform()->position();
  root.transform()->SetPosition({spot.x, ShootAI::kPlayerHeight, spot.z});
  kicker.Player = &root;
  return root;
}

sv::GameObject& SoccerStage::MakeKeeper() {
  // The keeper stands 0.6 in front of the goal line. Its two components go on the figure itself,
  // while the collider tagged "Player" is on the child body.
  sv::GameObject& keeper =
      *MakePlayer("GoalKeeper", {0, 0, -0.6f}, kKeeperKit, "Player").gameObject();
  keeper.AddComponent<GoalKeeper>();
  keeper.AddComponent<GoalKeeperHorizontalFly>();
  return keeper;
}

// The pool of defenders the wall draws from, with the posts it measures its line by.
void SoccerStage::MakeWall() {
  auto& wall = *sv::GameObject::Create("Wall")->AddComponent<Wall>();
  for (int i = 0; i < kWallPool; ++i) {
    const std::string name = "Defender" + std::to_string(i);
    // Defenders wait at z = -30, well behind the ball's first place at -18, until the wall uses
    // them.
    sv::Figure& defender = MakePlayer(name, {0, 0, -30}, kDefenderKit, "Wall");
    wall._bodiesEditor.emplace_back(defender.gameObject());
  }
  // Needs the posts to be in the scene already, so the goal has to be built before the wall.
  wall._poleLeft = sv::GameObject::Find("PoleLeft")->transform();
  wall._poleRight = sv::GameObject::Find("PoleRight")->transform();
}


ShootAI& SoccerStage::MakeBall(int kicks) {
  auto& frame = *sv::GameObject::Create("BallParent");
  auto& ball = CasualStage::Shape(PrimitiveType::Sphere, "Ball", nullptr,
                                  {0, KickRules::kBallHeight, -18},
                                  {kBallDiameter, kBallDiameter, kBallDiameter}, Color::white());
  ball.SetTag("Ball");
  AddPatches(*ball.transform());
  ball.AddComponent<sv::SphereCollider>();
  auto& body = *ball.AddComponent<sv::Rigidbody>();
  body.SetMass(kBallMass);
  // The net is only 0.02 thick. At 30 units a second the ball covers 0.6 in a 0.02 step, so
  // checking only its end positions could let it jump through.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::ContinuousDynamic);
  auto& kicker = *ball.AddComponent<ShootAI>();
  // The kicker works on the body, frame, trail, shadow and target made here, so each is handed
  // over before the kicker is returned.
  kicker._ball = &body;
  kicker._ballParent = frame.transform();
  kicker.TargetBalls = kicks;
  auto& trail = *ball.AddComponent<sv::TrailRenderer>();
  trail.startWidth = kBallDiameter * 0.8f;
  trail.startColor = {1, 1, 1, 0.6f};
  trail.minVertexDistance = 0.05f;
  kicker._effect = &trail;
  // A flat disc as wide as the ball. Like the target disc below, it is given no collider, so the
  // ball does not bounce off it.
  kicker._ballShadow = &CasualStage::Shape(PrimitiveType::Cylinder, "BallShadow", nullptr, {},
                                           {0.22f, 0.002f, 0.22f}, {0.05f, 0.15f, 0.05f});
  kicker._ballTarget = &CasualStage::Shape(PrimitiveType::Cylinder, "BallTarget", nullptr,
                                           {0, 0.004f, -0.6f}, {0.5f, 0.002f, 0.5f},
                                           {1, 0.85f, 0.2f});
  return kicker;
}


}  // namespace soccer
