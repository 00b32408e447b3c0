#pragma once
#include <string_view>

#include "baseball/field/PlayFollower.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class AtBatDriver;
class CameraManagerBaseBall;
class FieldingManager;

// The developer scene's batted-ball plays, called by name from an input script: the pitch
// loop stops, a game record of its own sets the bases and outs, and the rules engine launches
// the play's batted ball (its spread drawn from the seeded generator) for the fielding
// director to play out while the follower does what the match states do; the match camera
// follows it. `PlayDoublePlay` is a grounder to the shortstop with a runner on first and
// nobody out: the force at second, the relay to first.
class FieldViewPlays : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FieldViewPlays";
  static constexpr float kShortstopAngle = 62;

  sv::Ref<FieldingManager> director;
  sv::Ref<CameraManagerBaseBall> camera;
  sv::Ref<sv::Component> pitchLoop;
  AtBatDriver* driver = nullptr;

  void PlayDoublePlay();
  void Update() override;
  const sv::MethodTable& Methods() const override;

 private:
  void SetUpRecord(bool onFirst, int outs);

  AppManager root_;
  BaseballSim rules_;
  PlayFollower follower_;
  bool playing_ = false;
  int lastBase_ = -1;
};

}  // namespace baseball
