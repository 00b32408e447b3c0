#pragma once
#include <string_view>

#include "platform/core/Ref.h"
#include "sports/soccer/Shoot.h"

namespace sv {
class Text;
}

namespace soccer {

// The kicker of the soccer scenes: the swipe kick with the level's kick budget. The opening
// turn is free; every later turn costs a kick, and a turn prepared with none left shows the
// chain's fail panel (unless the win panel already shows) and stops the kicker.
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

  void Awake() override;
  void Start() override;
  void Update() override;
  using Shoot::reset;
  void reset(float x, float z) override;

 private:
  bool InShootOut() const;
  void ShowKicks();
};

}  // namespace soccer
