#include "baseball/field/FieldViewScene.h"

#include <string>

#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldViewPlays.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/MatchFieldBuilder.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/TargetBox.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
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
    // A play started from the scene (the double play) stops the loop; a windup already under
    // way then lets no pitch go, which would take the play's ball away toward the catcher.
    if (!enabled()) return;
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
  auto& driver = *sv::GameObject::Create("View")->AddComponent<ViewStyle>();
  driver.style = style;
  const MatchFieldBuilder::Parts field = MatchFieldBuilder::Build(driver);
  auto& pitches = *field.director->gameObject()->AddComponent<PitchLoop>();
  pitches.director = field.director;
  pitches.box = field.box;
  pitches.style = style;
  auto& plays = *field.director->gameObject()->AddComponent<FieldViewPlays>();
  plays.director = field.director;
  plays.camera = field.camera;
  plays.pitchLoop = &pitches;
  plays.driver = &driver;
}

void FieldViewScene::Register() {
  const auto scene = [](EGameStyle style) {
    return [style](sv::Scene&) { Build(style); };
  };
  sv::SceneManager::Register({-1, kBatting, scene(EGameStyle::HitBall), sv::Orientation::Landscape});
  sv::SceneManager::Register({-1, kPitching, scene(EGameStyle::ThrowBall), sv::Orientation::Landscape});
}

}  // namespace baseball
