#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "sports/soccer/Shoot.h"

namespace sv {
class Text;
class Transform;
}

namespace soccer {

// The kicker of the soccer scenes: the swipe kick with the level's kick budget. The opening
// turn is free; every later turn costs a kick, and a turn prepared with none left shows the
// chain's fail panel (unless the win panel already shows) and stops the kicker. In the
// shoot-out the match decides instead, and the computer kicks too: along a curved path to a
// random point of the goal, steering the ball through its waypoints.
class MyMultiSelection;

class ShootAI : public Shoot {
 public:
  static constexpr std::string_view kClassName = "ShootAI";
  static constexpr const char* kLevelKey = "FootBallShoot";
  static constexpr const char* kShootOutScene = "12.ShootAI";

  static sv::Ref<ShootAI> shareAI;

  bool willBeShootByUser = true;
  int TargetBalls = 7;  // kicks left
  sv::Ref<sv::Text> TargetBallsText;
  sv::Ref<sv::GameObject> TutorialText;
  int count = 0;  // turns prepared so far
  bool _isShootByAI = false;

  enum class Direction { Left = 0, Right = 1, Both = 2 };
  static sv::Event<float> EventChangeCurveRange;
  std::vector<sv::Vector3> _ballPath;
  int _index = 0;
  sv::Ref<MyMultiSelection> _multiSelection;  // the path's markers, on the kicker
  float _curveLevel = 0;
  float _difficulty = 0.5f;
  Direction _shootDirection = Direction::Both;

  // The line the computer's kick steers the ball onto: its last leg, through the last waypoint
  // and on past it into the goal. None while no computer kick steers the ball.
  struct Line {
    sv::Vector3 point, direction;
  };
  std::optional<Line> SteeredLine() const;

  // The computer kicks the ball on its spot.
  void shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
  void shoot(Direction direction, float curveLevel, float difficulty);

  void Awake() override;
  void Start() override;
  void Update() override;
  // The height the kicker's figure (`Player`, optional) stands at on each new random spot.
  static constexpr float kPlayerHeight = -0.08f;
  // A new random spot, with the kicker figure (if any) standing on it.
  void reset() override;
  void reset(float x, float z) override;

 private:
  bool InShootOut() const;
  void SteerAlongPath();
  void ShowKicks();
};

}  // namespace soccer
