#pragma once
#include "baseball/match/rules/BattedBallField.h"

namespace baseball {

class HitChallenge;

// What the rules engine's near-home fair and foul calls read in the batting challenge: the
// challenge's ball and walls. The challenge has no fielders and launches its own batted balls,
// so the rest asks nothing of it.
class ChallengeBattedBall final : public BattedBallField {
 public:
  explicit ChallengeBattedBall(const HitChallenge& challenge) : challenge_(challenge) {}

  sv::Vector3 BallPosition() const override;
  sv::Vector3 BallVelocity() const override;
  bool IsLandingPositionVeryCloseToHomePlate() const override;
  sv::Vector3 GetWallPosAndHeight(float angle) const override;
  sv::Vector3 Calculate2DIntersectionPoint(const sv::Vector3&, const sv::Vector3&,
                                           const sv::Vector3& playerPosition,
                                           const sv::Vector3&) const override {
    return playerPosition;
  }
  void LaunchBallAfterHit(const sv::Vector3&, const sv::Vector3&, float, float) override {}
  void SetFielderForGroundBall(int) override {}
  void SetSingleTypeIsGrounder(bool) override {}
  void SetFielderDirectionForHardGrounder(const sv::Vector3&) override {}
  sv::Vector3 FielderDirectionForHardGrounder() const override { return {}; }
  void SetFielderDirectionForInfielderFeigningCatch(const sv::Vector3&) override {}
  void SetInfielderToFeignAtOutfieldSingle(int, float) override {}
  void SetFielderToPursueHomeRunOrExtraBaseHit(int) override {}
  void SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int) override {}
  void SetAngleDouble(float) override {}
  void SetCameraBunt() override {}
  void SetCameraFreeze() override {}

 private:
  const HitChallenge& challenge_;
};

}  // namespace baseball
