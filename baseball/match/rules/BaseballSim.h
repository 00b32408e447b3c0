#pragma once
#include <array>
#include <string>
#include <string_view>

#include "baseball/foundation/common/EHitResult.h"
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/foundation/common/EUpgradeCategory.h"
#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/match/MatchRules.h"
#include "baseball/match/rules/DefenseType.h"
#include "platform/math/Vector3.h"

namespace baseball {

class AppManager;
class AtBatDriver;
class BatDataList;
class BatBallGeometry;
class BattedBallField;
class FieldPlay;
class GameData;
class MyTeamData;
class PlayerData;
class RulesRandom;
class ScoreboardData;
class StorageManager;
class TeamData;

// The rules and probability engine of a baseball match: the expected course of each at-bat,
// contact grades, hit results and their captions, the computer's decisions and the running
// plays, substitutions, the booking of every play with its statistics and level counters,
// and the flight of every batted ball.
//
// It draws nothing and plays no field: what it needs of the at-bat driver and of the field
// play comes through the interfaces in `links`, and every random draw through one source, so a
// seeded source replays an at-bat or a whole game.
class BaseballSim : public MonoInstance<BaseballSim>, public MatchRules {
 public:
  static constexpr std::string_view kClassName = "BaseballSim";

  enum class EAtBatExpectedStyle : int {
    Walk = 0,
    Strikeout = 1,
    AlmostWalk = 2,
    AlmostStrikeout = 3,
    Normal = 4,
  };
  enum class EContactType : int {
    GoodContact = 0,
    WeakContact = 1,
    WeakPopFly = 2,
    WeakGrounder = 3,
    FoulTip = 4,
    None = 5,
  };
  enum class EPitcherFatigue : int { Strong = 0, Tiring = 1, Fading = 2, Exhausted = 3, Dying = 4 };
  enum class YesNoAlmostButNo : int { Yes = 0, No = 1, AlmostButNo = 2 };
  // The extra caption line of a play.
  enum class ESpecialPostPlayInfoToShow : int {
    None = 0,
    GrandSlam = 1,
    ThreeRunsScore = 2,
    TwoRunsScore = 3,
    OneRunScores = 4,
    OneRunScoresOnSacFly = 5,
    RunnerToSecond = 6,
    RunnerToThird = 7,
    AllRunnersAdvance = 8,
    BasesLoaded = 9,
    DoublePlay = 10,
    DoublePlayButRunComesHome = 11,
    FieldersChoiceOutAtSecond = 12,
    FieldersChoiceOutAtSecondButRunComesHome = 13,
    SafeOnSteal = 14,
    OutOnSteal = 15,
  };
  using EHitResult = ::baseball::EHitResult;

  static constexpr float BATTING_AVERAGE_MEDIAN = 0.255f;
  static constexpr float BATTING_AVERAGE_HITTING_RATING_POINT_OFFSET = 0.0016f;
  static constexpr float BATTING_AVERAGE_HANDEDNESS_ADVANTAGE_LEFT_HANDED_HITTER = 0.01f;
  static constexpr float BATTING_AVERAGE_HANDEDNESS_DISADVANTAGE_LEFT_HANDED_HITTER = -0.02f;
  static constexpr float BATTING_AVERAGE_HANDEDNESS_ADVANTAGE_RIGHT_HANDED_HITTER = 0.02f;
  static constexpr float BATTING_AVERAGE_HANDEDNESS_DISADVANTAGE_RIGHT_HANDED_HITTER = -0.01f;
  static constexpr float BATTING_AVERAGE_AGAINST_HANDEDNESS_ADVANTAGE_LEFT_HANDED_PITCHER = -0.021f;
  static constexpr float BATTING_AVERAGE_AGAINST_HANDEDNESS_DISADVANTAGE_LEFT_HANDED_PITCHER =
      0.009f;
  static constexpr float BATTING_AVERAGE_AGAINST_HANDEDNESS_ADVANTAGE_RIGHT_HANDED_PITCHER =
      -0.015f;
  static constexpr float BATTING_AVERAGE_AGAINST_HANDEDNESS_DISADVANTAGE_RIGHT_HANDED_PITCHER =
      0.015f;
  static constexpr float BATTING_AVERAGE_HITTING_COACH_UPGRADE_INCREASE = 0.003f;
  static constexpr float BATTING_AVERAGE_PITCHING_COACH_UPGRADE_DECREASE = -0.003f;
  static constexpr float WALK_PERCENTAGE_MEDIAN = 0.078f;
  static constexpr float WALK_PERCENTAGE_CONTROL_RATING_POINT_OFFSET = 0.001f;
  static constexpr float WALK_CHANCE_DECREASE_PER_CATCHER_PITCH_CALLING = -0.002f;
  static constexpr float STRIKEOUT_PERCENTAGE_PER_OUT_MEDIAN = 0.27f;
  static constexpr float STRIKEOUT_PERCENTAGE_PER_OUR_SPEED_RATING_POINT_OFFSET = 0.004f;
  static constexpr float STRIKEOUT_CHANCE_INCREASE_PER_CATCHER_PITCH_CALLING = 0.008f;
  static constexpr float WEAK_CONTACT_HIT_CHANCE_MODIFIER = 0.5f;
  static constexpr float BATTER_BEATS_OUT_BUNT_MEDIAN_CHANCE = 0.0f;
  // Declared at 0.05; the bunt rule itself uses 0.005 per point.
  static constexpr float BATTER_BEATS_OUT_BUNT_OFFSET_PER_GOOD_SPEED_RATING_POINT = 0.05f;
  static constexpr int BEGINNER_NUM = 3;
  static constexpr int ADVANCED_NUM = 6;
  static constexpr int EXPERT_NUM = 9;

  // What the engine works on. A null app means AppManager's instance and a null random source
  // the engine's generator. The career is the user's (his bat, his level tasks), none in a game
  // of two computer sides. The driver and the field play must be set before a rule that reads
  // them runs, the batted-ball field before a ball is launched or a landing judged.
  struct Links {
    AppManager* app = nullptr;
    MyTeamData* career = nullptr;
    AtBatDriver* driver = nullptr;
    FieldPlay* field = nullptr;
    RulesRandom* random = nullptr;
    BattedBallField* battedBall = nullptr;
  };
  Links links;

  EAtBatExpectedStyle atBatExpectedStyle = EAtBatExpectedStyle::Walk;
  float fCurrentHitChanceIfContact = 0.0f;
  EContactType contactType = EContactType::GoodContact;
  bool bBallPulled = false;
  bool bBallHitToRightSide = false;
  float fThrowOffset = 0.0f;
  EHitResult hitResult = EHitResult::None;
  EHitResult hitResultBeforeRunnerMostRecentlyTriedForExtraBase = EHitResult::None;
  ESpecialPostPlayInfoToShow specialPostPlayInfoToShow = ESpecialPostPlayInfoToShow::None;
  // The launch angle of the last batted ball, written by the batted-ball launch.
  float fFinalHitAngleUsed = 0.0f;

  // --- Batted-ball physics ---
  // One launch: the flight's horizontal distance to its end point, the end point's height, the
  // hit angle, and the nominal time (the ball flies fDistance / fTime / 4 units a second).
  struct LaunchBallParams {
    float fDistance = 0.0f;
    float fHeight = 0.0f;
    float fHitAngle = 0.0f;
    float fTime = 0.0f;
    EHitResult hitResultToUse = EHitResult::None;
    sv::Vector3 v3BallStartPos;
  };
  static constexpr int kFielderCount = 9;

  // Direction from the ball's start to the last flight's end point, -90 to 270 degrees.
  float fCameraRelativeHitAngle = 0.0f;
  // The last launch was a pop-up: the fielders settle under it.
  bool bBallPopOut = false;
  std::array<sv::Vector3, kFielderCount> av3InitialLocationOfFielders{};
  std::array<float, kFielderCount> afAngleFromHomeToFielders{};
  std::array<float, kFielderCount> afDistanceFromHomeToFielders{};

  // Builds the flight of hitResult and launches the ball. The flight starts where the match
  // ball is now, for the user's contact, the computer batter's and the hit batter's roller
  // alike: the swing's own contact point is stale once the computer bats.
  void DetermineHitBallPhysicsFromHitResultThenLaunchBall(float fHitAngle);
  // End point, bend and camera angle of the flight, then the launch. A flight without time
  // (a result with no flight of its own) is logged and not launched.
  void DoLaunchBall(const LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_HomeRun(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_TripleOrDouble(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_Single(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_PopoutFoulout(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_Lineout(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_FlyOutRunnerOnThirdTags(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_FlyOut(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_GroundOutPossibleDP(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_GroundOutPossibleFieldersChoice(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_GroundOutRunnersAdvance(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_BuntPopout(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_FoulBunt(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_SingleOnBunt(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_SacrificeBuntRunnersAdvance(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_LeadRunnerOut(LaunchBallParams& launchParams);
  void DetermineHitBallPhysics_InfieldSingleInHole(LaunchBallParams& launchParams);
  // -1 when no group is legal; the catcher is never chosen. Ties keep the lower index.
  int FindNearestLegalFielderForHitAngle(float fHitAngle, bool bPitcherLegal,
                                         bool bInfieldersLegal, bool bOutfieldersLegal) const;
  int FindNearestLegalFielderForHitTarget(const sv::Vector3& v3HitTarget, bool bCatcherLegal,
                                          bool bPitcherLegal, bool bInfieldersLegal,
                                          bool bOutfieldersLegal) const;
  float GetRoughMinimumTimeNeededForFielderToGetToSpot(int iFielder, const sv::Vector3& v3Spot,
                                                       bool bCanGoSuperFast) const;
  // Records a fielder's starting location for the coming pitch; nothing for an index outside
  // 0..8.
  void InitAngleAndDistanceFromHomeToFielder(int iFielder, const sv::Vector3& v3Location);
  // A grounder's first landing next to home plate: called foul though fair, or fair though foul.
  bool ShouldWeOverrideAFairLandingSpotOnAGrounder() const override;
  bool ShouldWeOverrideAFoulLandingSpotOnAGrounder() const override;

  // --- The rules as the match states reach them ---
  EHitResult CurrentHitResult() const override { return hitResult; }
  void ClearBattedBallFlags() override;

  // --- The at-bat model ---
  void ComputeAndSetAtBatExpectedStyle(const PlayerData& pitcher, const PlayerData& batter,
                                       int iUserInningsPlayed);
  YesNoAlmostButNo ComputeIfAtBatShouldBeAWalk(const PlayerData& pitcher, const PlayerData& batter,
                                               int iUserInningsPlayed);
  // Also sets fCurrentHitChanceIfContact.
  YesNoAlmostButNo ComputeIfANonWalkAtBatShouldBeAStrikeout(const PlayerData& pitcher,
                                                            const PlayerData& batter,
                                                            int iUserInningsPlayed);
  float ComputeHitChanceGivenPitcherBatter(const PlayerData& pitcher, const PlayerData& batter);
  // A pitcher whose full stamina is unknown (0) counts as Strong.
  EPitcherFatigue GetPitcherFatigueForTeamsCurrentPitcher(const TeamData& teamData) const;
  // Ratings after the fatigue of the pitching team's current pitcher (the arm loses 10 % always).
  int GetModifiedControlRatingDueToCurrentPitcherFatigue(int iOriginalControlRating) const;
  int GetModifiedStuffRatingDueToCurrentPitcherFatigue(int iOriginalStuffRating) const;
  int GetModifiedArmRatingDueToCurrentPitcherFatigue(int iOriginalArmRating) const;
  // The bonuses of the bat the career has equipped; 0 without a career or for an unknown bat.
  int GetBatHit() const;
  int GetBatPower() const;
  // 0 for a pitch type the pitch table lacks.
  float CalculatePitchSpeedForPitchTypeAndArmRating(EPitchType pitchType, int iArmRating) const;
  // Grades a contact in box units; true when the ball is in play.
  bool DetrmineContactType(float horizontalTarget, float verticalTarget, float fHitAngle,
                           const PlayerData& pitcherData, const PlayerData& batterData);
  bool CalculateBatBallCollision(const BatBallGeometry& swing, float& collisionTime,
                                 float& batAngle, sv::Vector3& collisionWorldPos,
                                 sv::Vector3& hitDirection) const;

  // --- Hit results ---
  void DetermineHitResult(const PlayerData& pitcherData, const PlayerData& batterData,
                          float fHitAngle, int iUserInningsPlayed);
  void DetermineBuntResult(const PlayerData& pitcherData, const PlayerData& batterData,
                           bool bFoulsAllowed);
  bool IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(const PlayerData& pitcherData,
                                                         const PlayerData& batterData,
                                                         float fHitAngle) const;
  bool IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(const PlayerData& batterData,
                                                               float fHitAngle) const;
  bool DoesCurrentBatterHaveAverageOrWorseSpeed() const;
  void ForceHitResultToFoul() override { hitResult = EHitResult::Foul; }
  void ForceHitResultToStrikeout() override { hitResult = EHitResult::Strikeout; }
  void ForceHitResultToWalk() override { hitResult = EHitResult::Walk; }
  void ForceHitResultToHitByPitch() { hitResult = EHitResult::HitByPitch; }
  void Reset() { hitResult = EHitResult::None; }
  bool IsGoodHitResult() const;
  // The same batter stays at the plate: no outcome yet, or a foul (a foul bunt too: it counts a
  // strike like any foul and ends nothing).
  bool IsHitResult() const override;
  std::string DetermineHitResultStringToShow() const override;
  // The extra caption line's text, beginning with a line break; empty for None.
  static std::string_view SpecialPostPlayInfoText(ESpecialPostPlayInfoToShow info);

  // --- Computer decisions and running plays ---
  bool ShouldSwingInThrow(const PlayerData& pitcher, const PlayerData& batter);
  bool ShouldBuntingInThorw(const PlayerData& pitcher, const PlayerData& batter);
  bool ShouldDidHitInThrow(const PlayerData& pitcher, const PlayerData& batter);
  bool ShouldStealInThrow();
  bool ShouldThePitcherThrowAWildPitch(const PlayerData& pitcher);
  bool ShouldTheCatcherAllowAPassedBall();
  bool ShouldBatterBeHitByAPitch(const PlayerData& pitcher, const PlayerData& batter, bool bSim);
  bool ShouldUserGetChoiceForBunt() const;
  bool ShouldUserGetChoiceForSteal();
  bool ShouldUserGetChoiceForExtraBase(bool bDidRunsScore) const override;
  void DetermineIfRunnerStealsSafely();
  void DetermineIfRunnerPickOffSafely();
  // ballPosition: the match ball's position, or null when there is no ball.
  void DetermineIfRunnerMakesExtraBaseSafely(int iRating, const sv::Vector3* ballPosition);

  // --- Substitutions ---
  int GetIDForChangePitcher(bool first) const;
  bool HasPitcherBeenUsedByTeam(int pitcherID, const TeamData& teamData) const;
  // Nothing happens when there is no such reliever.
  void ManualPutInNewPitcher(bool bFirst);
  int GetIDForChangeBatter(bool first) const;
  bool HasSubBeenUsedYet(int strSubID, const TeamData& teamData) const;
  // Nothing happens when there is no such substitute.
  void ManualPutInPinchHitter(bool bFirst);

  // --- End-of-play bookkeeping ---
  void UpdateGameStatusAtEndOfPlay() override;
  void UpdatePotentialWinningLosingAndSavePitcherStatusForScoreChange(int iIncomingVisScore,
                                                                     int iIncomingHomeScore);
  void CreditTeamPitcherWithInningPitchedForFatigueComputation() override;
  void ReducePitcherVitality(int iRuns);
  bool IsPlayOverHitFieldedInInfield() const override;
  bool IsPlayOverWhenBallAtBase(int iBase) const override;

  // --- Play statistics and level counters ---
  // A runner out on the bases (caught stealing, picked off, out stretching) is no at-bat.
  void UpdatePlayerAndTeamStatsForHitResult(int iRuns, int iEarnedRuns, int iOuts, bool bHit,
                                            bool bError);
  // Runs go to the runners who came into the play, third first, then to the batter.
  void UpdatePlayerAndTeamBattingRunsScoredStats(int iRuns, int strIncomingPlayerOnThirdID,
                                                 int strIncomingPlayerOnSecondID,
                                                 int strIncomingPlayerOnFirstID);
  void UpdateLevelData(int iRuns);

  // The member's name ("Normal"), as the engine log shows the expected style.
  static std::string_view StyleName(EAtBatExpectedStyle style);

 private:
  struct Play;

  AppManager& App() const;
  MyTeamData* CareerTeam() const;
  const StorageManager& Tables() const;
  GameData& Game() const;
  ScoreboardData& Board() const;
  TeamData& PitchingTeam() const;
  TeamData& HittingTeam() const;
  RulesRandom& Random() const;
  float Draw() const;
  bool UserBats() const;
  bool ManOnBase(int base) const;
  bool BasesEmpty() const;
  int UpgradeLevel(const TeamData& team, EUpgradeCategory category) const;
  int FatigueLowered(int rating, const float (&losses)[4]) const;
  int BatBonus(int (BatDataList::*column)(int) const) const;
  int BatterHitting(const PlayerData& batter) const;
  int BatterPower(const PlayerData& batter) const;
  int SpeedOf(int playerId) const;
  DefenseType Infield() const;
  const PlayerData* CurrentPitcherData() const;
  // The pitch's own terms of a computer batter's chance: timing, repetition, a missed aim.
  float PitchTerms(float chance) const;
  bool RunnersMayAdvanceOnThePitch() const;
  int ControlForWildness(const PlayerData& pitcher) const;
  // A running play's chance after the fielding team's arm and the batting team's base coach.
  float RunnerUpgrades(float p, float armCap, float coachCap, EUpgradeCategory arm) const;

  // Hit results, by their steps.
  float ContactHitChance(int iUserInningsPlayed) const;
  EHitResult StrikeoutStyleOut();
  EHitResult HitOfContact(const PlayerData& pitcherData, const PlayerData& batterData,
                          float fHitAngle);
  EHitResult SingleFamily(const PlayerData& pitcherData, const PlayerData& batterData,
                          float fHitAngle, float r2);
  EHitResult OutOrError(float fHitAngle);
  EHitResult ErrorPath(bool grounder, float fHitAngle);
  EHitResult CleanGrounder();
  EHitResult CleanFly();
  EHitResult AdjustForBasesEmpty(EHitResult result, const PlayerData& pitcherData,
                                 const PlayerData& batterData);
  EHitResult AdjustForInfield(EHitResult result, float fHitAngle);
  EHitResult AdjustForHitAndRun(EHitResult result);

  // Batted-ball physics, by its steps.
  BattedBallField& BattedBall() const;
  float SpreadHitAngle(float fHitAngle) const;
  void RunFlightRoutine(LaunchBallParams& launchParams);
  // Names the fielder who plays the grounder and his run direction.
  void SendFielderToGrounder(int iFielder);
  // How far from home the fielder's run crosses the ball's line, and how long he needs there.
  struct Reach {
    float spotDistance;
    float time;
  };
  Reach ReachOf(const LaunchBallParams& launchParams, int iFielder) const;
  bool IsFielderLate(const LaunchBallParams& launchParams, int iFielder, float speed) const;
  // The ball slows to the speed at which the fielder gets there with it, when he is late.
  void SlowForLateFielder(LaunchBallParams& launchParams, int iFielder, float speed) const;
  // The angle moves halfway toward a late fielder, and onto him when he is still late.
  void TurnTowardLateFielder(LaunchBallParams& launchParams, int iFielder, float speed) const;
  void NameOutfieldersForExtraBaseHit(float fHitAngle);
  float FlyOutAngle(float fHitAngle) const;
  // A grounder through the infield goes up one of four lanes (or stays foul past 90).
  static float BandGrounderAngle(float fHitAngle);
  bool OverrideLandingSpot(float split, bool foulToFair) const;

  // Bookkeeping, by its steps.
  void ApplyOutcome(Play& play);
  void ApplyEarnedRunRule(Play& play);
  int BatterId() const;
};

}  // namespace baseball
