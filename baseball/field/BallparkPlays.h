#pragma once
#include <array>
#include <string_view>

#include "baseball/field/FieldingManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class Transform;
}

namespace baseball {

class Ball;
class Batter;
class Player;
class Runner;

// The developer scene's plays, round and round, ordered the way the fielding director orders
// them: the runner on first steals second and slides in while the catcher's throw is taken on
// the bag by the shortstop; then a fly ball to centre field is caught while the batter runs it
// out and walks off. The camera looks at each play from near it.
class BallparkPlays : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallparkPlays";
  // Where the camera stands for each play, and what it looks at.
  struct View {
    sv::Vector3 eye, target;
  };
  static constexpr View kBattingView{{-6.2f, 3.0f, -6.2f}, {14, 0.6f, 14}};
  static constexpr View kStealView{{17, 2.6f, 9}, {24.5f, 0.7f, 24}};
  static constexpr View kFlyView{{42, 2.6f, 46}, {51, 2.2f, 58}};

  std::array<sv::Ref<Player>, FieldingManager::kPositionCount> fielders;
  sv::Ref<Runner> runner;
  sv::Ref<Batter> batter;
  sv::Ref<Ball> ball;
  sv::Ref<sv::Transform> camera;
  sv::Ref<sv::Transform> batHandle;  // the batter's left hand holds it

  void Start() override;
  void Update() override;

 private:
  sv::Routine Plays();
  void SetUpPitch();
  void Look(const View& view);
  void Pitch(float seconds);
  Player& Fielder(FieldingManager::DefensePosition position) const;
};

}  // namespace baseball
