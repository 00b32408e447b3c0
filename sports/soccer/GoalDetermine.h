#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "sports/soccer/Area.h"

namespace sv {
class Renderer;
class Transform;
}  // namespace sv

namespace soccer {

// The goal judge. From each kick it watches the ball until it decides: a goal once the ball is
// past the goal line inside the goal box; no goal after a second of stalling or retreating
// before the line, drifting wide of the corridor, or flying outside the box beyond the line.
// It tells once per shot through EventFinishShoot.
class GoalDetermine : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalDetermine";
  static constexpr float kPatience = 1;  // seconds of a losing ball before no goal

  static sv::Ref<GoalDetermine> share;
  static GoalEvent EventFinishShoot;

  // Scene settings: the ball, the goal mouth's markers (the down marker's z is the goal line,
  // the back one's the back of the net) and the scoring areas (optional).
  sv::Ref<sv::Transform> _ball;
  sv::Ref<sv::Transform> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
  sv::Ref<sv::Transform> _poleLeft, _poleRight;  // the posts, where the keeper stands between
  sv::Ref<sv::Renderer> _areaTop, _areaLeft, _areaRight, _areaCornerLeft, _areaCornerRight;
  // What lights up over the areas with each goal (optional; kept off between goals).
  sv::Ref<sv::Renderer> _effectTop, _effectLeft, _effectRight, _effectCornerLeft,
      _effectCornerRight;
  // The success marker shown where a goal went in (optional): plain for a goal in the middle,
  // the critical colour for one in an area.
  sv::Ref<sv::Renderer> _successIcon;
  sv::Color _centerNormal = sv::Color::white();
  sv::Color _centerCritical{1, 0.8f, 0.1f};

  bool _goalCheck = false;
  Area _poleArea = Area::None;
  sv::Vector3 _contactPointWithPole;
  sv::Vector3 _posPrev, _posCur;
  float _count1 = 0, _count2 = 0, _count3 = 0;
  float _distance = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Stops judging what is left of the last shot.
  void reset();
  // Starts judging a kick.
  void eventShoot();
  void hitPole(Area poleArea, const sv::Vector3& contactPoint);

 private:
  void BeforeLine(const sv::Vector3& velocity);
  void PastLine();
  void Finish(bool isGoal, Area area);
  Area AreaOf(const sv::Vector3& at) const;
  void setGoalSuccesIcon(Area area, const sv::Vector3& position);
  void FlashAreas();
  std::array<sv::Renderer*, 5> Effects() const;
};

}  // namespace soccer
