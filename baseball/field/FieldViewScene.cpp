#include "baseball/field/FieldViewScene.h"

#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/BuildScene.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/TargetBox.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/FigureProps.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

using sv::Vector3;

// Who plays the pitch in this scene, as the camera asks the at-bat driver.
class ViewStyle : public sv::Component, public AtBatDriver {
 public:
  static constexpr std::string_view kClassName = "ViewStyle";
  EGameStyle style = EGameStyle::HitBall;

  EGameStyle gameStyle() const override { return style; }
  bool isBunting() const override { return false; }
  bool isStealing() const override { return false; }
  void StartHitAndRun() override {}
  bool WasPitchAStrike() const override { return false; }
  void MarkStrikePitch(EPitchType) override {}
};

// The match's pitch cycle without the rules: the director sets the field for the pitch, the
// pitcher (a starter of the authored table) chooses as the computer does and winds up, and on
// release the ball flies the pitch's path at the strike-zone box; every four seconds again.
class PitchLoop : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PitchLoop";
  sv::Ref<FieldingManager> director;
  sv::Ref<TargetBox> box;
  EGameStyle style = EGameStyle::HitBall;

  void Start() override {
    tables_.LoadPlayerData();
    director->Init(style);
    for (const PlayerData& row : tables_.PitcherDataList.Players()) {
      if (!row.PitchTypes || row.PitchTypes->size() < 3) continue;
      if (director->Pitcher) director->Pitcher->Init(row);
      break;
    }
  }
  void Update() override {
    next_ -= sv::Time::deltaTime();
    if (next_ > 0 || !director->Pitcher) return;
    next_ = 4;
    director->Init(style);
    Pitcher& pitcher = *director->Pitcher;
    pitcher.determinePitchTypeAndTarget(50);
    pitcher.StartThrowPitch([this] { Release(); });
  }

 private:
  void Release() {
    Pitcher& pitcher = *director->Pitcher;
    const Vector3 end = box->CalculateTargetWorldPoint(pitcher.fHorizontalTarget, pitcher.fVerticalTarget);
    const float speed = 25 * TrajectoryManager::pitchData()[static_cast<int>(pitcher.currentPitch)].speed / 95;
    TrajectoryManager::Path path;
    const float time = TrajectoryManager::CalculateTrajectory(path, Pitcher::GetReleasePosition(), end,
                                                              pitcher.currentPitch,
                                                              pitcher.GetCurveMultiplier(), speed);
    pitcher.ReleaseBall();
    director->LaunchBall(path, time);
  }

  StorageManager tables_;
  float next_ = 1;
};

sv::Transform& ViewPoint(const char* name, const Vector3& at, const Vector3& lookAt) {
  sv::GameObject& point = *sv::GameObject::Create(name);
  point.transform()->SetPosition(at);
  point.transform()->LookAt(lookAt);
  return *point.transform();
}

CameraManagerBaseBall& CameraRig(AtBatDriver& driver) {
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
  camera.cameraHit = &ViewPoint("CameraHit", {-4.2f, 1.9f, -4.2f}, {14, 0.4f, 14});
  camera.cameraThrow = &ViewPoint("CameraThrow", {31, 3.2f, 25}, {-0.4f, 1.0f, 0.2f});
  camera.links.driver = &driver;
  return camera;
}


}  // namespace

void FieldViewScene::Build(EGameStyle style) {
  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({50, 20, 0});
  Ballpark::Build();
  sv::GameObject::Create("Stadium")->AddComponent<BuildScene>();

  sv::GameObject& director = *sv::GameObject::Create("Field");
  auto& driver = *director.AddComponent<ViewStyle>();
  driver.style = style;
  CameraManagerBaseBall& camera = CameraRig(driver);

  sv::GameObject& ball = sv::FigureProps::Ball(sv::FigureProps::Paint({0.95f, 0.95f, 0.93f}));
  ball.SetName("Ball");
  ball.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  ball.AddComponent<sv::SphereCollider>()->SetRadius(0.0375f);
  camera.links.ball = ball.AddComponent<Ball>();

  sv::GameObject& players = *sv::GameObject::Create("Players");
  auto& outfits = *director.AddComponent<PlayerOutfitManager>();
  outfits.PlayerRoot = players.transform();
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
  sv::GameObject& zone = *sv::GameObject::Create("TargetBox");
  zone.transform()->SetPosition({0, 0.8f, 0});
  zone.transform()->SetEulerAngles({0, 45, 0});
  auto& box = *zone.AddComponent<TargetBox>();
  box.width = 0.86f;
  box.height = 1.2f;
  auto& field = *director.AddComponent<FieldingManager>();
  field.Ball = camera.links.ball;
  auto& pitches = *director.AddComponent<PitchLoop>();
  pitches.director = &field;
  pitches.box = &box;
  pitches.style = style;
}

void FieldViewScene::Register() {
  const auto scene = [](EGameStyle style) {
    return [style](sv::Scene&) { Build(style); };
  };
  sv::SceneManager::Register({-1, kBatting, scene(EGameStyle::HitBall), sv::Orientation::Landscape});
  sv::SceneManager::Register({-1, kPitching, scene(EGameStyle::ThrowBall), sv::Orientation::Landscape});
}

}  // namespace baseball
