#pragma once
#include "baseball/match/rules/BattedBallField.h"
#include "baseball/match/rules/FieldPlay.h"

namespace baseball {

class FieldingManager;

// What the rules engine reads of the field play and asks of it, answered by the fielding
// director: its alignments, the pitcher's pitch now thrown, the ball and the walls; the
// batted-ball launch, the play parameters the fielder scripts read and the camera's two flags
// of a batted ball. The director owns one; the match scene hands it to the rules engine.
class FieldRulesLink final : public FieldPlay, public BattedBallField {
 public:
  explicit FieldRulesLink(FieldingManager& director) : director_(director) {}

  DefenseType defenseTypeInfield() const override;
  DefenseType defenseTypeOutfield() const override;
  int BatterId() const override;
  bool HasPitcher() const override;
  EPitchType currentPitch() const override;
  bool IsStrike() const override;
  bool IsHitByPitch(const PlayerData& batter) const override;
  float RepeatRate() const override;
  bool bStrikeError() const override;
  const PitchData* PitchDataFor(EPitchType pitch) const override;
  void StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData() override;

  sv::Vector3 BallPosition() const override;
  sv::Vector3 BallVelocity() const override;
  bool IsLandingPositionVeryCloseToHomePlate() const override;
  sv::Vector3 GetWallPosAndHeight(float angle) const override;
  sv::Vector3 Calculate2DIntersectionPoint(const sv::Vector3& ballPosition,
                                           const sv::Vector3& ballVelocity,
                                           const sv::Vector3& playerPosition,
                                           const sv::Vector3& playerVelocity) const override;
  void LaunchBallAfterHit(const sv::Vector3& start, const sv::Vector3& end, float speed,
                          float bend) override;
  void SetFielderForGroundBall(int iWhichPosition) override;
  void SetSingleTypeIsGrounder(bool bGrounder) override;
  void SetFielderDirectionForHardGrounder(const sv::Vector3& fielderPosition) override;
  sv::Vector3 FielderDirectionForHardGrounder() const override;
  void SetFielderDirectionForInfielderFeigningCatch(const sv::Vector3& fielderPosition) override;
  void SetInfielderToFeignAtOutfieldSingle(int iWhichPosition, float fTime) override;
  void SetFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition) override;
  void SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition) override;
  void SetAngleDouble(float yawDegrees) override;
  void SetCameraBunt() override;
  void SetCameraFreeze() override;

 private:
  FieldingManager& director_;
};

}  // namespace baseball
