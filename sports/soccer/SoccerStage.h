#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace sv {
class Figure;
class GameObject;
class Transform;
}  // namespace sv

namespace soccer {

class GoalDetermine;
class ShootAI;

// The pieces both soccer scenes stand on: the pitch, the goal at the world origin (kicking
// toward +z) with its posts and net, the players, the wall's pool and the ball with its kicker.
class SoccerStage {
 public:
  static constexpr float kHalfGoal = 3.66f;
  static constexpr float kGoalHeight = 2.44f;
  static constexpr float kNetDepth = 2;

  static sv::GameObject& Solid(sv::PrimitiveType type, const std::string& name,
                               sv::Transform* parent, const sv::Vector3& at,
                               const sv::Vector3& size, const sv::Color& color,
                               const char* tag = nullptr);
  static void SeeThrough(sv::GameObject& shape);
  static void MakePitch();
  // The goal, and the markers of its mouth for `judge`.
  static void MakeGoal(GoalDetermine& judge);
  // The camera manager's view from `eye` (it follows the ball from each turn), the pitch and
  // the goal with its judge.
  static GoalDetermine& MakeKickingField(const sv::Vector3& eye, const sv::Color& sky);
  // A standing figure facing the kicker, with a body the ball bounces off tagged `tag` (none
  // without a tag).
  static sv::Figure& MakePlayer(const std::string& name, const sv::Vector3& at,
                                const sv::Color& shirt, const char* tag);
  // The computer's kicker: a figure just behind and beside the ball's spot, facing the goal,
  // under a root that `kicker` places on each new spot.
  static sv::GameObject& MakeKicker(ShootAI& kicker);
  static sv::GameObject& MakeKeeper();
  static void MakeWall();
  // The ball on its spot with the kicker and its `kicks`.
  static ShootAI& MakeBall(int kicks);
};

}  // namespace soccer
