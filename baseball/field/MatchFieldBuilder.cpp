#include "baseball/field/MatchFieldBuilder.h"

#include <memory>
#include <utility>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/BuildScene.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldTemplates.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/TargetBox.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/FigureProps.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/TweenRotation.h"

namespace baseball {

namespace {

using sv::Vector3;

sv::Transform& ViewPoint(const char* name, const Vector3& at, const Vector3& lookAt) {
  sv::GameObject& point = *sv::GameObject::Create(name);
  point.transform()->SetPosition(at);
  point.transform()->LookAt(lookAt);
  return *point.transform();
}

// The start of a game, one of two moves to and fro until the user taps (the camera manager
// picks one and holds the camera's tweens for it), both from inside the park, over the walls
// round home plate rather than behind the stands: the tweens swing down from high behind home
// plate over the field; the clip "begin" circles the field from behind first base round to
// behind third, looking at the middle of the infield. The camera starts at the tweens' high
// end, which is also the still view of an opening without them.
void Opening(sv::GameObject& eye) {
  constexpr float kSeconds = 8;
  const Vector3 high(-15, 24, -15), highTurn(30, 45, 0);
  eye.transform()->SetPosition(high);
  eye.transform()->SetEulerAngles(highTurn);
  auto* move = sv::TweenPosition::Begin(eye, kSeconds, {-12, 9, -12});
  move->from = high;
  auto* turn = sv::TweenRotation::Begin(eye, kSeconds, {14, 45, 0});
  turn->from = highTurn;
  for (sv::UITweener* tween : {static_cast<sv::UITweener*>(move), static_cast<sv::UITweener*>(turn)}) {
    tween->style = sv::UITweener::Style::PingPong;
    tween->method = sv::UITweener::Method::EaseInOut;
  }
  auto circle = std::make_shared<sv::AnimationClip>(CameraManagerBaseBall::kOpeningClip);
  circle->SetPositionKeys(
      "", {{0, {34, 14, -14}}, {kSeconds / 2, {-14, 18, -14}}, {kSeconds, {-14, 14, 34}}});
  circle->SetRotationKeys(
      "", {{0, {22, -35.5f, 0}}, {kSeconds / 2, {24.4f, 45, 0}}, {kSeconds, {22, 125.5f, 0}}});
  auto& clips = *eye.AddComponent<sv::Animation>();
  clips.playAutomatically = false;
  clips.AddClip(circle);
}

void CatcherGear(PlayerOutfitManager& outfits) {
  const Vector3 gearAt(0, 0.12f, 0.08f);
  for (auto [gear, name] : {std::pair{&outfits.CatcherChest, "CatcherChest"},
                            std::pair{&outfits.CatcherLeft, "CatcherLeft"},
                            std::pair{&outfits.CatcherRight, "CatcherRight"}}) {
    sv::GameObject& part = *sv::GameObject::Create(name);
    const bool chest = gear == &outfits.CatcherChest;
    sv::GameObject& shell = sv::FigureProps::Cap(sv::FigureProps::Paint({0.12f, 0.14f, 0.35f}));
    shell.transform()->SetParent(part.transform(), false);
    shell.transform()->SetLocalScale(chest ? Vector3(1.3f, 1.6f, 0.6f) : Vector3(0.5f, 1.6f, 0.4f));
    shell.transform()->SetLocalPosition(chest ? Vector3(0, 0, 0.08f) : gearAt);
    part.transform()->SetLocalScale(Vector3::one() / FieldTemplates::kFigureHeight);
    *gear = &part;
  }
}

}  // namespace

CameraManagerBaseBall& MatchFieldBuilder::MakeCamera(AtBatDriver* driver) {
  sv::GameObject& eye = *sv::GameObject::Create("Main Camera");
  eye.SetTag("MainCamera");
  auto& view = *eye.AddComponent<sv::Camera>();
  view.backgroundColor = {0.58f, 0.74f, 0.9f};
  // The near camera draws what sits on the near layer over the view; nothing here does.
  sv::GameObject& near = *sv::GameObject::Create("Near Camera", eye.transform());
  auto& nearView = *near.AddComponent<sv::Camera>();
  nearView.clearFlags = sv::CameraClearFlags::Depth;
  nearView.cullingMask = 0;
  nearView.depth = 1;
  auto& camera = *eye.AddComponent<CameraManagerBaseBall>();
  camera.nearCamera = &nearView;
  // High enough over the crouched catcher that his mask sits below the plate, the strike zone
  // above it in clear view.
  camera.cameraHit = &ViewPoint("CameraHit", {-4.2f, 2.5f, -4.2f}, {14, 0.4f, 14});
  camera.cameraThrow = &ViewPoint("CameraThrow", {31, 3.2f, 25}, {-0.4f, 1.0f, 0.2f});
  camera.links.driver = driver;
  return camera;
}

TargetBox& MatchFieldBuilder::MakeStrikeZone() {
  sv::GameObject& zone = *sv::GameObject::Create("TargetBox");
  zone.transform()->SetPosition({0, 0.8f, 0});
  zone.transform()->SetEulerAngles({0, 45, 0});
  auto& box = *zone.AddComponent<TargetBox>();
  box.width = 0.86f;
  box.height = 1.2f;
  return box;
}

void MatchFieldBuilder::MakeSun() {
  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({50, 20, 0});
}

Ball& MatchFieldBuilder::MakeBall() {
  sv::GameObject& go = sv::FigureProps::Ball(sv::FigureProps::Paint({0.97f, 0.97f, 0.95f}), 0.16f);
  go.SetName("Ball");
  go.AddComponent<sv::Rigidbody>()->SetCollisionDetectionMode(
      sv::CollisionDetectionMode::ContinuousDynamic);
  go.AddComponent<sv::SphereCollider>()->SetRadius(0.08f);
  Ball& ball = *go.AddComponent<Ball>();
  sv::GameObject& shadow = *sv::Primitives::Create(sv::PrimitiveType::Cylinder, "Ball Shadow");
  shadow.transform()->SetLocalScale({0.22f, 0.002f, 0.22f});
  shadow.GetComponent<sv::MeshRenderer>()->material()->color = {0.15f, 0.2f, 0.12f};
  ball.Shadow = &shadow;
  return ball;
}

MatchFieldBuilder::Parts MatchFieldBuilder::Build(AtBatDriver& driver) {
  MakeSun();
  Ballpark::Build();
  sv::GameObject::Create("Stadium")->AddComponent<BuildScene>();

  Parts parts;
  parts.camera = &MakeCamera(&driver);
  Opening(*parts.camera->gameObject());
  parts.ball = &MakeBall();
  parts.camera->links.ball = parts.ball;
  sv::GameObject& host = *sv::GameObject::Create("Field");
  sv::GameObject& players = *sv::GameObject::Create("Players");
  parts.outfits = host.AddComponent<PlayerOutfitManager>();
  parts.outfits->PlayerRoot = players.transform();
  CatcherGear(*parts.outfits);
  parts.box = &MakeStrikeZone();
  parts.director = host.AddComponent<FieldingManager>();
  parts.director->Ball = parts.ball;
  return parts;
}

}  // namespace baseball
