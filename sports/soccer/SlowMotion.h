#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Transform;
}

namespace soccer {

// Slows time near the goal: on a slowed kick ("Sometimes": every fourth, "Always": every one),
// once the ball comes within range of this object the game runs at a tenth of its speed for a
// few scaled seconds. It only undoes the time scale it set itself.
class SlowMotion : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SlowMotion";
  static sv::Ref<SlowMotion> share;

  sv::Ref<sv::Transform> _ball;
  float _slowMotionRange = 3;
  float _slowMotionTimeScale = 0.1f;
  float _slowMotionTime = 6;
  float _slowMotionTimeCount = 0;
  bool _slowMotion = false;
  bool _slowMotionActive = false;
  int _count = 0;
  std::string _mode = "Sometimes";
  int _slowMotionAfterCount = 4;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void reset();
  void pause();
  void unPause();

  // Counts a kick and decides whether it is slowed.
  void CountKick();

 private:
  void Restore();
  float _currentTimeScale = 1;
  bool _scaled = false;  // the time scale now is the one this set
};

}  // namespace soccer
