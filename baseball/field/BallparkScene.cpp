#include "baseball/field/BallparkScene.h"

#include <cmath>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/Bat.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldClips.h"
#include "baseball/field/FieldingManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

using sv::Color;
using sv::Vector3;

// Swings the batter every two seconds, the first one second in, with the left hand on the
// bat's handle.
class SwingLoop : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SwingLoop";
  sv::Ref<sv::Transform> handle;

  void Update() override {
    next_ -= sv::Time::deltaTime();
    if (next_ <= 0) {
      next_ += 2;
      gameObject()->GetComponent<Batter>()->StartSwing();
    }
    if (handle) gameObject()->GetComponent<sv::Figure>()->SetGoal(sv::AvatarIKGoal::LeftHand, handle->position(), 1);
  }

 private:
  float next_ = 1;
};

float YawToward(const Vector3& from, const Vector3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * sv::Mathf::Rad2Deg;
}

sv::Figure& Player(const char* name, const Vector3& at, float yaw, const Color& shirt) {
  sv::Figure& figure = sv::Figure::Create(name, {1.85f, 1});
  figure.transform()->SetPosition(at);
  figure.transform()->SetEulerAngles({0, yaw, 0});
  figure.Dress(sv::FigureKit::Colors({0.85f, 0.66f, 0.52f}, {0.2f, 0.13f, 0.08f}, shirt,
                                     {0.93f, 0.93f, 0.9f}, {0.1f, 0.12f, 0.3f}, {0.1f, 0.1f, 0.1f}));
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  clips.playAutomatically = false;
  FieldClips::AddTo(clips);
  return figure;
}

void MakeBatter() {
  const Vector3 spot = FieldingManager::BatterRightHandedPosition;
  // Side on to the plate, facing it, the pitcher over his left shoulder.
  sv::Figure& figure = Player("Batter", spot, YawToward(spot, {0, 0, 0}), {0.12f, 0.2f, 0.55f});
  figure.Attach(sv::FigureProps::Helmet(sv::FigureProps::Paint({0.12f, 0.16f, 0.4f})),
                *figure.point(sv::FigurePoint::Hat));
  auto& batter = *figure.gameObject()->AddComponent<Batter>();
  sv::Transform& grip = *figure.point(sv::FigurePoint::GripR);
  for (auto& side : batter.batters) {
    side.bat = grip.gameObject()->AddComponent<Bat>();
    side.batPivot = &grip;
  }
  sv::GameObject& bat = sv::FigureProps::Bat(sv::FigureProps::Paint({0.78f, 0.6f, 0.36f}));
  bat.AddComponent<sv::Rigidbody>();
  batter.batModel = &bat;
  batter.batInHandPosition = {};
  batter.batInHandEuler = {180, 0, 0};
  batter.body = figure.transform();
  batter.SetHandedness(EHandedness::Right);
  batter.InitPosition(0);
  sv::GameObject& handle = *sv::GameObject::Create("Handle", bat.transform());
  handle.transform()->SetLocalPosition({0, 0.09f, 0});
  figure.gameObject()->AddComponent<SwingLoop>()->handle = handle.transform();
}

void MakeFielders() {
  const Vector3 rubber = FieldingManager::PitchingRubberPos;
  sv::Figure& pitcher = Player("Pitcher", rubber + Vector3(0, 0.04f, 0), YawToward(rubber, {0, 0, 0}),
                               {0.92f, 0.92f, 0.9f});
  pitcher.gameObject()->GetComponent<sv::Animation>()->Play(AnimationName::idleThrow);
  const auto& spots = FieldingManager::TeamDefensePositions[0];
  for (int i = 2; i < FieldingManager::kPositionCount; ++i) {
    sv::Figure& fielder = Player("Fielder", spots[i], YawToward(spots[i], {0, 0, 0}), {0.92f, 0.92f, 0.9f});
    fielder.gameObject()->GetComponent<sv::Animation>()->Play(AnimationName::idlePlayer);
  }
  sv::Figure& catcher = Player("Catcher", FieldingManager::CatcherPosition, 45, {0.92f, 0.92f, 0.9f});
  catcher.gameObject()->GetComponent<sv::Animation>()->Play(AnimationName::idleCatcher);
}

}  // namespace

void BallparkScene::Register() {
  sv::SceneManager::Register({-1, kName, &BallparkScene::Build, sv::Orientation::Landscape});
}

void BallparkScene::Build(sv::Scene&) {
  sv::GameObject& view = *sv::GameObject::Create("Main Camera");
  view.SetTag("MainCamera");
  auto& camera = *view.AddComponent<sv::Camera>();
  camera.fieldOfView = 42;
  camera.backgroundColor = {0.58f, 0.74f, 0.9f};
  view.transform()->SetPosition({-6.2f, 3.0f, -6.2f});
  view.transform()->LookAt({14, 0.6f, 14});

  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({50, 20, 0});

  Ballpark::Build();
  MakeFielders();
  MakeBatter();
}

}  // namespace baseball
