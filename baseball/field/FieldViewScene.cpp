#include "baseball/field/FieldViewScene.h"

#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/BuildScene.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldRig.h"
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

}  // namespace

void FieldViewScene::Build(EGameStyle style) {
  FieldRig::Sun();
  Ballpark::Build();
  sv::GameObject::Create("Stadium")->AddComponent<BuildScene>();

  sv::GameObject& director = *sv::GameObject::Create("Field");
  auto& driver = *director.AddComponent<ViewStyle>();
  driver.style = style;
  CameraManagerBaseBall& camera = FieldRig::Camera(&driver);
  camera.links.ball = &FieldRig::MatchBall();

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
  TargetBox& box = FieldRig::StrikeZone();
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
