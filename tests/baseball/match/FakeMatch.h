/*
 * Stands in for the driver, rules, field, camera and screen of a match at once, so that a test can
 * run the state machine and then read what was asked of these services. Commands append one line
 * of text to a shared list, and queries return fields the test fills in beforehand; some queries
 * write a line too, others stay silent. Forcing a hit result also changes the field that later
 * queries read. Clearing the list at a test's starting point leaves just the lines that follow to
 * compare.
 */
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "baseball/match/MatchCamera.h"
#include "baseball/match/MatchDriver.h"
#include "baseball/match/MatchField.h"
#include "baseball/match/MatchRules.h"
#include "baseball/match/MatchScreen.h"
#include "platform/core/Component.h"

namespace baseball::testing {

// Every service of the match in one component: records each call in order as one line
// ("Init(HitBall)", "ShowText(Ball!,-1)") and answers from fields the test sets.
class FakeMatch : public sv::Component,
                  public MatchDriver,
                  public MatchRules,
                  public MatchField,
                  public MatchCamera,
                  public MatchScreen {
 public:
  static constexpr std::string_view kClassName = "FakeMatch";

  // Mutable because const queries such as WasPitchAStrike also write here through Record. Count
  // and Has search whatever is in the list now, so after a clear they see just the later calls.
  mutable std::vector<std::string> calls;

  // What the driver's queries answer.
  struct Answers {
    bool shouldShowBatterInfo = false;
    bool shouldShowPitcherInfo = false;
    bool isBackAway = false;
    // Separate from the isHitByPitch flag that a test can set on the fake itself: IsHitByPitch()
    // reads this answer and ignores the flag.
    bool isHitByPitch = false;
    bool didHitByPitch = false;
    bool wasPitchAStrike = false;
    bool overrideFairLanding = false;
    bool overrideFoulLanding = false;
    bool playOverFieldedInInfield = false;
    bool playOverAtBase = false;
    bool extraBaseChoice = false;
    bool ballHasLanded = false;
    // The one answer that starts true: a landing spot is fair unless the test says otherwise.
    bool landingFair = true;
    bool batterRunningOver = false;
  } answer;
  // Does not follow hitResult: a test that sets EHitResult::Walk still gets "Single!" unless it
  // changes the caption too.
  std::string caption = "Single!";
  // Shared between the rules' methods: the ForceHitResultTo methods overwrite it, CurrentHitResult
  // and IsHitResult read it. A value set by the test lasts until the code under test forces
  // another.
  EHitResult hitResult = EHitResult::None;
  EHandedness handedness = EHandedness::Right;
  sv::Vector2 pitchTarget{2, 2};
  // The ball's position each time it is read; far out by default.
  std::function<sv::Vector3()> ball = [] { return sv::Vector3{18, 0, 18}; };
  // Runs inside ShowBeginOfGame, as the real overlay raises showStart.
  bool raiseShowStart = true;

  size_t Count(std::string_view call) const {
    size_t n = 0;
    // The whole line must match, arguments included: with "ShowText(Ball!,-1)" recorded,
    // Count("ShowText") is 0. The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  bool Has(std::string_view call) const { return Count(call) > 0; }

  // MatchDriver
  void InitPitch() override { Record("InitPitch"); }
  bool ShouldShowBatterInfo() override {
    // Going through Answer records the query before it returns, so a test can check when it was
    // asked among the other calls.
    return Answer("ShouldShowBatterInfo", answer.shouldShowBatterInfo);
  }
  bool ShouldShowPitcherInfo() override {
    return Answer("ShouldShowPitcherInfo", answer.shouldShowPitcherInfo);
  }
  void ShowBeginOfGame() override {
    Record("ShowBeginOfGame");
    // Assigned rather than just raised: with raiseShowStart false this clears showStart, and a
    // test can then raise it at a moment of its own choosing.
    showStart = raiseShowStart;
  }
  void ShowBatterInfo() override { Record("ShowBatterInfo"); }
  void ShowPitcherInfo() override { Record("ShowPitcherInfo"); }
  void ShowChange() override { Record("ShowChange"); }
  void BeforeThrowBall() override { Record("BeforeThrowBall"); }
  void StartPrePitchInHit() override { Record("StartPrePitchInHit"); }
  void StartPrePitchInThrow() override { Record("StartPrePitchInThrow"); }
  void HitInThrow() override { Record("HitInThrow"); }
  void CatcherCatchBall() override { Record("CatcherCatchBall"); }
  bool IsBackAway() override { return Answer("IsBackAway", answer.isBackAway); }
  bool IsHitByPitch() override { return Answer("IsHitByPitch", answer.isHitByPitch); }
  bool DidHitByPitch() override { return Answer("DidHitByPitch", answer.didHitByPitch); }
  void TestHit() override { Record("TestHit"); }
  bool WasPitchAStrike() const override {
    // Recorded and returned by hand because this query is const and the Answer helper is not.
    Record("WasPitchAStrike");
    return answer.wasPitchAStrike;
  }
  void UpdateStatesAfterWildPitchOrPassedBall() override {
    Record("UpdateStatesAfterWildPitchOrPassedBall");
  }
  void StartHitByPitch() override { Record("StartHitByPitch"); }
  void ShowBaseRun() override { Record("ShowBaseRun"); }
  void StartHitBall() override { Record("StartHitBall"); }
  void HandleHitBallPlayEnd() override { Record("HandleHitBallPlayEnd"); }
  void ShowGoExtraBase() override { Record("ShowGoExtraBase"); }
  void ShowEndOfInning() override { Record("ShowEndOfInning"); }
  void ShowEndOfGame() override { Record("ShowEndOfGame"); }

  // MatchRules
  EHitResult CurrentHitResult() const override { return hitResult; }
  void ForceHitResultToStrikeout() override {
    Record("ForceHitResultToStrikeout");
    // From here on CurrentHitResult returns Strikeout and IsHitResult returns false, so code that
    // decides in several steps sees the effect of its earlier step.
    hitResult = EHitResult::Strikeout;
  }
  void ForceHitResultToWalk() override {
    Record("ForceHitResultToWalk");
    hitResult = EHitResult::Walk;
  }
  void ClearBattedBallFlags() override { Record("ClearBattedBallFlags"); }
  bool IsHitResult() const override {
    // True just for None and Foul; a single, a walk or a strikeout gives false, whatever the name
    // suggests.
    return hitResult == EHitResult::None || hitResult == EHitResult::Foul;
  }
  bool ShouldWeOverrideAFairLandingSpotOnAGrounder() const override {
    // Answers without writing a line, so a test that compares recorded calls does not see how
    // often this was asked.
    return answer.overrideFairLanding;
  }
  bool ShouldWeOverrideAFoulLandingSpotOnAGrounder() const override {
    return answer.overrideFoulLanding;
  }
  void ForceHitResultToFoul() override {
    Record("ForceHitResultToFoul");
    // Unlike a forced strikeout or walk, a forced foul leaves IsHitResult true.
    hitResult = EHitResult::Foul;
  }
  bool IsPlayOverHitFieldedInInfield() const override {
    return answer.playOverFieldedInInfield;
  }
  bool IsPlayOverWhenBallAtBase(int base) const override {
    // The base goes into the line, as in "IsPlayOverWhenBallAtBase(2)", but the answer is the same
    // for every base.
    Record("IsPlayOverWhenBallAtBase(" + std::to_string(base) + ")");
    return answer.playOverAtBase;
  }
  void UpdateGameStatusAtEndOfPlay() override { Record("UpdateGameStatusAtEndOfPlay"); }
  std::string DetermineHitResultStringToShow() const override { return caption; }
  // The argument is ignored and nothing is recorded: the test's field alone decides.
  bool ShouldUserGetChoiceForExtraBase(bool) const override { return answer.extraBaseChoice; }
  void CreditTeamPitcherWithInningPitchedForFatigueComputation() override {
    Record("CreditTeamPitcherWithInningPitchedForFatigueComputation");
  }

  // MatchField
  void Init(EGameStyle style) override {
    // A style other than HitBall is written as ThrowBall.
    Record(style == EGameStyle::HitBall ? "Init(HitBall)" : "Init(ThrowBall)");
  }
  // Calls the function at each read, so the ball can move between two reads, for instance when the
  // test's lambda returns a captured variable. An empty function here would throw
  // std::bad_function_call.
  sv::Vector3 BallPosition() const override { return ball(); }
  void SetBallTrailRender(bool on) override { Record("SetBallTrailRender(" + Flag(on) + ")"); }
  EHandedness BatterHandedness() const override { return handedness; }
  void CrossfadeBatter(BatterReaction reaction, float seconds) override {
    // A reaction other than BackAway is written as HitByPitch. The chosen text already holds the
    // comma, so BackAway over 0.25 seconds reads "CrossfadeBatter(BackAway,0.25)".
    Record(std::string(reaction == BatterReaction::BackAway ? "CrossfadeBatter(BackAway,"
                                                            : "CrossfadeBatter(HitByPitch,") +
           Number(seconds) + ")");
  }
  sv::Vector2 PitchTarget() const override { return pitchTarget; }
  void StartBaserunnerOnSteal(bool safe) override {
    Record("StartBaserunnerOnSteal(" + Flag(safe) + ")");
  }
  void HaveCatcherThrowBallOnStealAttempt() override {
    Record("HaveCatcherThrowBallOnStealAttempt");
  }
  void StartBaserunnersAfterStrikeout() override { Record("StartBaserunnersAfterStrikeout"); }
  void StartBaserunnersAfterWalk(bool wait, float delay) override {
    // A wait with a delay of 0.5 reads "StartBaserunnersAfterWalk(true,0.5)".
    Record("StartBaserunnersAfterWalk(" + Flag(wait) + "," + Number(delay) + ")");
  }
  bool BallHasLanded() const override { return answer.ballHasLanded; }
  bool IsLandingPositionFair() const override { return answer.landingFair; }
  void LetRunnersKnowThatHitBallWasCaughtOnTheFly() override {
    Record("LetRunnersKnowThatHitBallWasCaughtOnTheFly");
  }
  void LetRunnersKnowThatHitBallLanded() override { Record("LetRunnersKnowThatHitBallLanded"); }
  void StopAllFieldersImmediately() override { Record("StopAllFieldersImmediately"); }
  void RestartFieldersAfteError(int fielder) override {
    Record("RestartFieldersAfteError(" + std::to_string(fielder) + ")");
  }
  void StartFieldersAfterGrounderFielded(int fielder) override {
    Record("StartFieldersAfterGrounderFielded(" + std::to_string(fielder) + ")");
  }
  void RestartFieldersWhenBallAtBase(int base, int fielder) override {
    Record("RestartFieldersWhenBallAtBase(" + std::to_string(base) + "," +
           std::to_string(fielder) + ")");
  }
  void ThrowBallToBaseAfterDelay(int fielder, int base, float speed, float delay,
                                 bool bad) override {
    // Arguments follow the order of the parameters, without spaces: fielder 6, base 1, speed 30,
    // delay 0.5 and bad false give "ThrowBallToBaseAfterDelay(6,1,30,0.5,false)".
    Record("ThrowBallToBaseAfterDelay(" + std::to_string(fielder) + "," + std::to_string(base) +
           "," + Number(speed) + "," + Number(delay) + "," + Flag(bad) + ")");
  }
  bool IsBatterRunningOver() const override { return answer.batterRunningOver; }
  void TransitionClothes(int batting, int fielding) override {
    // The batting side's number comes first; swapping the two would give a different line and fail
    // an exact match.
    Record("TransitionClothes(" + std::to_string(batting) + "," + std::to_string(fielding) + ")");
  }

  // MatchCamera
  void SetHit() override { Record("SetHit"); }
  void FollowBall(sv::Vector3 p) override {
    // The default ball position is written as "FollowBall(18,0,18)".
    Record("FollowBall(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ")");
  }
  void SwitchToFreeze() override { Record("SwitchToFreeze"); }

  // MatchScreen
  void ShowWarmUp() override { Record("ShowWarmUp"); }
  void ShowStrikeOpponent() override { Record("ShowStrikeOpponent"); }
  void SetInAir(bool inAir) override { Record("SetInAir(" + Flag(inAir) + ")"); }
  void ShowTapHit() override { Record("ShowTapHit"); }
  void ShowDialogMidText(const std::string& text) override {
    Record("ShowDialogMidText(" + text + ")");
  }
  void ShowText(const std::string& text, int style) override {
    Record("ShowText(" + text + "," + std::to_string(style) + ")");
  }
  void ShowBallSpeed() override { Record("ShowBallSpeed"); }
  void HideSpeedAndBox() override { Record("HideSpeedAndBox"); }
  void UpdateScoreBoard() override { Record("UpdateScoreBoard"); }
  void HideBattingBox() override { Record("HideBattingBox"); }
  void HideBaseRun() override { Record("HideBaseRun"); }
  void Reset() override { Record("Reset"); }
  void ShowEndOfTutorials() override { Record("ShowEndOfTutorials"); }

  // Public, so that other fakes can write into the same list and their lines keep their place
  // among the service calls. Const, so that const queries can use it; this works because the list
  // is mutable.
  void Record(std::string call) const { calls.push_back(std::move(call)); }

 private:
  // The parameter hides the field of the same name: the caller picks the member of the struct, and
  // its value is read before the line is added.
  bool Answer(const char* call, bool answer) {
    Record(call);
    return answer;
  }
  static std::string Flag(bool on) { return on ? "true" : "false"; }
  // A stream writes a float without trailing zeros, 0.5 as "0.5" and 3 as "3", where
  // std::to_string would give "0.500000" and "3.000000". It keeps six significant digits, so
  // expected lines must be written in that form.
  static std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }
};

}  // namespace baseball::testing
