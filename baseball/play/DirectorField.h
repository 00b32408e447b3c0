#pragma once
#include <string_view>

#include "baseball/match/MatchField.h"
#include "baseball/screen/BaseRunFigures.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class FieldingManager;

// The match states' view of field play, answered by the fielding director, its ball, batter,
// pitcher and fielders, and the outfit manager's kits; and where the batter and the runners are
// for the screen's base-running map.
class DirectorField : public sv::Component, public MatchField, public BaseRunFigures {
 public:
  static constexpr std::string_view kClassName = "DirectorField";

  // Unset reads as the director's instance.
  sv::Ref<FieldingManager> director;

  void Init(EGameStyle style) override;
  sv::Vector3 BallPosition() const override;
  void SetBallTrailRender(bool on) override;
  EHandedness BatterHandedness() const override;
  void CrossfadeBatter(BatterReaction reaction, float seconds) override;
  sv::Vector2 PitchTarget() const override;
  void StartBaserunnerOnSteal(bool safe) override;
  void HaveCatcherThrowBallOnStealAttempt() override;
  void StartBaserunnersAfterStrikeout() override;
  void StartBaserunnersAfterWalk(bool waitForBatter, float batterDelay) override;
  bool BallHasLanded() const override;
  bool IsLandingPositionFair() const override;
  void LetRunnersKnowThatHitBallWasCaughtOnTheFly() override;
  void LetRunnersKnowThatHitBallLanded() override;
  void StopAllFieldersImmediately() override;
  void RestartFieldersAfteError(int iFielder) override;
  void StartFieldersAfterGrounderFielded(int iFielder) override;
  void RestartFieldersWhenBallAtBase(int iBase, int iFielder) override;
  void ThrowBallToBaseAfterDelay(int iFielder, int iBase, float fThrowSpeed, float fThrowDelay,
                                 bool bForceBad) override;
  bool IsBatterRunningOver() const override;
  void TransitionClothes(int battingKit, int fieldingKit) override;
  std::optional<sv::Vector3> FigurePosition(Marker marker) const override;

 private:
  FieldingManager* Director() const;
};

}  // namespace baseball
