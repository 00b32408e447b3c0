#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class LineRenderer;
class Rigidbody;
}  // namespace sv

namespace golf {

// The ball: while it rests a press, drag and release aim it (a line from the ball to the
// finger, the power bar) and strike it the opposite way; it is found at rest once it has all
// but stopped for a moment, which uses up a shot. A ball that meets the cup slowly enough sinks
// into it and then completes the level; the out-of-bounds volume fails it.
class GolfBallControl : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfBallControl";
  static constexpr const char* kHole = "Hole";
  static constexpr const char* kDestroyer = "Destroyer";
  // Below this speed for kSettleSeconds the ball is stopped dead, so every stroke ends.
  static constexpr float kSettleSpeed = 0.06f;
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr float kMarkerDrop = -0.09f;  // the marker's height below the ball's centre
  // A holed ball sinks at this speed to this height from the hole's centre, showing its top
  // in the cup.
  static constexpr float kSinkSpeed = 1.2f;
  static constexpr float kCupFloor = -0.11f;
  // The fastest ball the cup takes (units per second); a faster one skips over it.
  static constexpr float kDropSpeed = 16;
  static sv::Ref<GolfBallControl> instance;

  sv::Ref<sv::LineRenderer> lineRenderer;
  float MaxForce = 1.5f;
  // How fast the grass slows a rolling ball (units per second, each second).
  float rollingResistance = 0.8f;
  float forceModifier = 0.5f;
  sv::Ref<sv::GameObject> areaAffector;
  int rayLayer = ~0;
  float force = 0;
  sv::Ref<sv::Rigidbody> rgBody;
  sv::Vector3 startPos;
  sv::Vector3 endPos;
  bool canShoot = false;
  bool ballIsStatic = true;
  sv::Vector3 direction;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(sv::Collider& other) override;

  void MouseDownMethod();
  void MouseNormalMethod();
  void MouseUpMethod();

 private:
  sv::Vector3 PointerOnCourse();
  void Strike();
  void Settle();
  bool Droppable() const;
  void DropInto(const sv::Transform& hole);
  void SinkIntoCup();

  sv::Vector3 lastPointer_;
  float slow_ = 0;
  bool holed_ = false;  // the ball has met the cup and sinks into it
  bool sunk_ = false;   // it rests on the cup's floor
  sv::Vector3 cupFloor_;
};

}  // namespace golf
