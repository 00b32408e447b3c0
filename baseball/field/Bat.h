#pragma once
#include <string_view>

#include "baseball/foundation/common/EHandedness.h"
#include "platform/core/Component.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace baseball {

// The bat on its pivot in the batter's hands: it turns about the vertical through a fixed arc
// during a swing, or holds the bunt angle. The rules engine samples the same arc over time,
// through the world-to-bat matrices, to find where bat and ball meet.
class Bat : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Bat";

  // Swing progress 0..1 over normalised swing time 0..1.
  sv::AnimationCurve angleCurve = sv::AnimationCurve::Linear(0, 0, 1, 1);
  // A match's swing: the bat comes round at an even 560 degrees a second from just behind
  // square to the first-base side out past third. A pitch is on the plate a third of a second
  // after it leaves the hand; a swing started from 0.23 to 0.05 s before it gets there sends
  // it fair, an earlier one pulls it foul past third, a later one foul past first.
  float startAngle = 100.0f;
  float endAngle = -60.0f;
  float buntAngle = 90.0f;
  float swingTime = 0.286f;

  void Awake() override;
  void Update() override;

  void StartSwing();
  void StartBunt();
  void InitPosition();
  void SetHandedness(EHandedness hand);

  float Duration() const { return isBunting_ ? 10.0f : swingTime; }
  float CurrentAngle() const { return cachedRotation_.y; }
  float GetAngleForTime(float time) const;
  sv::Matrix4x4 GetMatrixForAngle(float angle) const;
  sv::Matrix4x4 GetMatrixForTime(float time) const { return GetMatrixForAngle(GetAngleForTime(time)); }
  float GetNormalAngle(float angle) const;
  float handednessMultiplier() const { return handednessMultiplier_; }
  bool isBunting() const { return isBunting_; }

 private:
  void SetAngle(float angle);

  float handednessMultiplier_ = 1.0f;
  sv::Vector3 cachedRotation_;
  bool isBunting_ = false;
  float swingStartTime_ = 0.0f;
  float currentSwingTime_ = 0.0f;
};

// The weight of the downward swing clip for an aim point in zone units: the low swing for low
// pitches, the high one for high pitches; 0.5 where the angle rule gives nothing in (0, 1].
float CalculateFUpWeight(const sv::Vector2& aimPos);

}  // namespace baseball
