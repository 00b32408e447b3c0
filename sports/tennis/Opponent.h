#pragma once
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "sports/tennis/TennisFigure.h"

namespace sv {
class AudioSource;
class Transform;
}  // namespace sv

namespace tennis {

// The computer's figure. It always knows where the player's ball is going and runs there; a
// ball that comes into its volume within its reach sideways is sent back to a random place
// across the player's baseline. How good it is depends only on how fast it runs.
class Opponent : public TennisFigure {
 public:
  static constexpr std::string_view kClassName = "Opponent";

  float force = 11;
  float upForce = 6;
  float moveRange = 2.5f;
  bool notRotating = false;
  bool followBall = false;
  sv::Ref<sv::Transform> player;
  sv::Ref<sv::Transform> servePoint;
  bool justHit = false;
  sv::Vector3 serveStart;

  void HitBall(bool noFlame, sv::Transform* spawnPosition);
  void JustHit();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(sv::Collider& other) override;

 private:
  sv::Routine Hitting();
};

}  // namespace tennis
