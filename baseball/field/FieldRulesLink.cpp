/*
 * Carries the rules engine's questions and orders to the field objects, so the rules need only the
 * two interfaces implemented here. Answers come from the director or from the batter, pitcher and
 * ball it refers to, while many of the orders go to statics of FieldingManager or to the current
 * camera. The link keeps no state beyond its reference to the director, which must outlive it. A
 * missing batter, ball or camera gives a neutral answer or drops the order, but the pitch
 * questions need a pitcher to be present.
 */
#include "baseball/field/FieldRulesLink.h"

#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "platform/math/Quaternion.h"

namespace baseball {

using FM = FieldingManager;
using sv::Vector3;

DefenseType FieldRulesLink::defenseTypeInfield() const { return director_.defenseTypeInfield; }

DefenseType FieldRulesLink::defenseTypeOutfield() const { return director_.defenseTypeOutfield; }

// The id is 0 both when there is no batter and when the batter has no data row yet, so callers
// cannot tell the two apart.
int FieldRulesLink::BatterId() const {
  const PlayerData* row = director_.Batter ? director_.Batter->Data() : nullptr;
  return row ? row->ID : 0;
}

// Tests the director's reference at the time of the call, so the answer can change between plays
// and has to be asked again before a group of pitch questions.
bool FieldRulesLink::HasPitcher() const { return static_cast<bool>(director_.Pitcher); }

// The pitch questions are asked only while the match has its pitcher (HasPitcher).
EPitchType FieldRulesLink::currentPitch() const { return director_.Pitcher->currentPitch; }

bool FieldRulesLink::IsStrike() const { return director_.Pitcher->IsStrike(); }

// The batter comes from the caller and is not looked up in the director, so it need not be the one
// BatterId reports.
bool FieldRulesLink::IsHitByPitch(const PlayerData& batter) const {
  return director_.Pitcher->IsHitByPitch(batter);
}

float FieldRulesLink::RepeatRate() const { return director_.Pitcher->RepeatRate(); }

bool FieldRulesLink::bStrikeError() const { return director_.Pitcher->bStrikeError; }

// The enum value is used as a row index and checked at both ends: -1 or kPitchTypeCount gives
// null, while 0 gives the first row. The result points into TrajectoryManager's own table, so the
// caller must test it for null and must not free it.
const PitchData* FieldRulesLink::PitchDataFor(EPitchType pitch) const {
  const int row = static_cast<int>(pitch);
  return row >= 0 && row < kPitchTypeCount ? &TrajectoryManager::pitchData()[row] : nullptr;
}

void FieldRulesLink::StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData() {
  director_.StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData();
}

// Without a ball this is a default Vector3, which looks like any other position; a caller that
// must know whether a ball exists cannot learn it from here.
Vector3 FieldRulesLink::BallPosition() const {
  return director_.Ball ? director_.Ball->CurrentPosition() : Vector3();
}

Vector3 FieldRulesLink::BallVelocity() const {
  return director_.Ball ? director_.Ball->CurrentVelocity() : Vector3();
}

bool FieldRulesLink::IsLandingPositionVeryCloseToHomePlate() const {
  return director_.Ball && director_.Ball->IsLandingPositionVeryCloseToHomePlate();
}

Vector3 FieldRulesLink::GetWallPosAndHeight(float angle) const {
  return director_.GetWallPosAndHeight(angle);
}

Vector3 FieldRulesLink::Calculate2DIntersectionPoint(const Vector3& ballPosition,
                                                     const Vector3& ballVelocity,
                                                     const Vector3& playerPosition,
                                                     const Vector3& playerVelocity) const {
  return TrajectoryManager::Calculate2DIntersectionPoint(ballPosition, ballVelocity,
                                                         playerPosition, playerVelocity);
}

// The director's launch takes a fifth argument, the axis, which the rules' interface has no place
// for. A local one is passed and dropped on return.
void FieldRulesLink::LaunchBallAfterHit(const Vector3& start, const Vector3& end, float speed,
                                        float bend) {
  Vector3 axis;
  director_.LaunchBallAfterHit(start, end, speed, bend, axis);
}

// This and the fielder setters below write through FieldingManager's statics, not director_, so
// the values are shared by the whole program and not kept per link.
void FieldRulesLink::SetFielderForGroundBall(int i) { FM::SetFielderForGroundBall(i); }

void FieldRulesLink::SetSingleTypeIsGrounder(bool grounder) { FM::SetSingleTypeIsGrounder(grounder); }

void FieldRulesLink::SetFielderDirectionForHardGrounder(const Vector3& p) {
  FM::SetFielderDirectionForHardGrounder(p);
}

Vector3 FieldRulesLink::FielderDirectionForHardGrounder() const {
  return FM::v3FielderDirectionForHardGrounder;
}

void FieldRulesLink::SetFielderDirectionForInfielderFeigningCatch(const Vector3& p) {
  FM::SetFielderDirectionForInfielderFeigningCatch(p);
}

void FieldRulesLink::SetInfielderToFeignAtOutfieldSingle(int i, float fTime) {
  FM::SetInfielderToFeignAtOutfieldSingle(i, fTime);
}

void FieldRulesLink::SetFielderToPursueHomeRunOrExtraBaseHit(int i) {
  FM::SetFielderToPursueHomeRunOrExtraBaseHit(i);
}

void FieldRulesLink::SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int i) {
  FM::SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(i);
}

// Turns the yaw into a rotation about the vertical axis alone: 0 leaves directions as they are and
// 90 is a quarter turn.
void FieldRulesLink::SetAngleDouble(float yawDegrees) {
  FM::angleDouble = sv::Quaternion::Euler(0, yawDegrees, 0);
}

// Only raises the flag; nothing in this class lowers it again. With no camera in the scene the
// order is dropped, so the rules can run without one.
void FieldRulesLink::SetCameraBunt() {
  if (CameraManagerBaseBall* camera = CameraManagerBaseBall::instance.get()) camera->bBunt = true;
}

void FieldRulesLink::SetCameraFreeze() {
  if (CameraManagerBaseBall* camera = CameraManagerBaseBall::instance.get()) camera->bFreeze = true;
}

}  // namespace baseball
