#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// Every play ends here: the play is booked and its result shown, the user may send a runner for
// an extra base, and after a pause the end-of-play decision picks what comes next.
class FinishState : public NamedState<FinishState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "FinishState";
  static constexpr float kHomeRunTime = 1;
  static constexpr float kPlayTime = 3;
  static constexpr float kThrowSpeed = 20;
  static constexpr float kThrowDelay = 0.67f;

  explicit FinishState(MatchContext& match) : NamedState(StateID::FinishState, match) {}

  void DoBeforeEntering() override;
  void Reason() override;
  void DoBeforeLeaving() override { driver().isFinish = false; }


 private:
  bool IsHomeRun() const { return rules().CurrentHitResult() == EHitResult::HomeRun; }
  bool ShouldShowResult() const;
  void ShowResult() const;
  // The throw home after a hit or a fly out, once per play; the camera holds still for it.
  void ThrowHomeOnce();
  void CountDownToPlayEnd();

  float time = 0;
  bool throwFlag = false;  // the throw home of this play has been made
};

}  // namespace baseball
