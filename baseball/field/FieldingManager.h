#pragma once
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "baseball/foundation/common/EHitResult.h"
#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/match/EGameStyle.h"
#include "baseball/field/FieldRulesLink.h"
#include "baseball/match/rules/DefenseType.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
}

namespace baseball {

class AppManager;
class Ball;
class GameData;
class BaseballSim;
class Batter;
class Pitcher;
class Player;
class Runner;

// The fielding director of the match scene: before every pitch it loads the pitcher and the
// batter of the game record and puts every figure and the ball at its start; it launches the
// pitch and the batted ball and tells waiting runners when the ball was caught or came down.
//
// Its static side: the field's fixed positions that every figure reads, the play parameters
// the rules engine writes while it decides a batted ball (and the fielder scripts read a moment
// later), and the look-ups of where a ray meets a wall.
//
// Field frame: y up, home plate at the origin, +x along the first-base line, +z along the
// third-base line; fair territory is x > 0 and z > 0. Bases are 0 home (the batter's start),
// 1 first, 2 second, 3 third, 4 home as the scoring point.
class FieldingManager : public MonoInstance<FieldingManager> {
 public:
  static constexpr std::string_view kClassName = "FieldingManager";

  enum class DefensePosition : int {
    Pitcher = 0,
    Catcher = 1,
    FirstBase = 2,
    SecondBase = 3,
    ThirdBase = 4,
    Shortstop = 5,
    LeftField = 6,
    CenterField = 7,
    RightField = 8,
    DefensePositionsCount = 9,
  };
  static constexpr int kPositionCount = 9;
  static constexpr int kBaseCount = 5;
  static constexpr int kDefenseTypeCount = 5;

  using BaseTable = std::array<sv::Vector3, kBaseCount>;
  using Alignment = std::array<sv::Vector3, kPositionCount>;

  static const BaseTable BasePositions;
  static const BaseTable FielderBasePositions;
  static const BaseTable RunnerBasePositions;
  static const BaseTable LeadingPositions;
  static const BaseTable ALittleBitTowardBase;
  // The rounding points of the base path, and by target base the point a rounding run toward
  // that base heads for.
  static const std::array<sv::Vector3, 10> BaseRunningTrajectory;
  static const std::array<int, kBaseCount> Base_Running_Start_Index;
  // One alignment per DefenseType, nine positions each in DefensePosition order.
  static const std::array<Alignment, kDefenseTypeCount> TeamDefensePositions;
  static const sv::Vector3 CatcherPosition;
  static const sv::Vector3 PitchingRubberPos;
  static const sv::Vector3 BatterRightHandedPosition;
  static const sv::Vector3 BatterLeftHandedPosition;

  // Play parameters; they keep their last values until the next batted ball overwrites them.
  static std::array<bool, kBaseCount> currentManOnBase;
  static int iPrimaryFielderForGrounder;
  static bool bSingleIsAGrounder;
  static sv::Vector3 v3FielderDirectionForHardGrounder;
  static sv::Vector3 v3InfielderDirectionForFeigningCatch;
  static int iInfielderForOutfieldSingle;
  static float fTimeToGoForOutfieldSingle;
  static int iPrimaryFielderForHomeRun;
  static int iSecondaryFielderForHomeRun;
  static sv::Quaternion angleDouble;

  static void SetFielderForGroundBall(int iWhichPosition);
  static void SetSingleTypeIsGrounder(bool bGrounder);
  static void SetFielderDirectionForHardGrounder(const sv::Vector3& incomingFielderPosition);
  static void SetFielderDirectionForInfielderFeigningCatch(
      const sv::Vector3& incomingFielderPosition);
  static void SetInfielderToFeignAtOutfieldSingle(int iWhichPosition, float fTime);
  static void SetFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition);
  static void SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition);

  // Where a ball hit at `angle` degrees (0 the first-base line, 90 the third-base line) meets
  // the outfield or foul wall; (300, 100, 300) when the ray meets no wall.
  sv::Vector3 GetWallPosAndHeight(float angle) const;
  // Where a ray from `origin` along `dir` meets a wall; (300, 0, 300) when it meets none.
  static sv::Vector3 GetWallPosFromPlayerPosition(const sv::Vector3& origin,
                                                  const sv::Vector3& dir);
  // The ground direction of a hit angle: +x turned toward +z, stopping at +z past 90 degrees
  // and at -z past -90.
  static sv::Vector3 HitDirection(float angle);

  // --- The director ---
  // The scene's hit effect, shown on contact and hidden when the batter takes his stance.
  sv::Ref<sv::GameObject> hitEffect;
  // The sideways bend of a batted ball's path, five offsets from plate to landing.
  std::vector<sv::Vector2> AfterHitCurve{{0, 0}, {-1.5f, 0}, {-2, 0}, {-1.5f, 0}, {0, 0}};
  sv::Ref<::baseball::Ball> Ball;
  sv::Ref<::baseball::Batter> Batter;
  sv::Ref<::baseball::Pitcher> Pitcher;
  // The nine fielders in DefensePosition order; element 0 is the pitcher.
  std::vector<sv::Ref<Player>> defendingPlayers;
  sv::Ref<Runner> FirstBaseRunner, SecondBaseRunner, ThirdBaseRunner;
  // The alignments the scene sets; the rules engine reads them.
  DefenseType defenseTypeInfield = DefenseType::Straightaway;
  DefenseType defenseTypeOutfield = DefenseType::Straightaway;
  // The root object and the rules engine; unset read as their instances.
  sv::Ref<AppManager> app;
  sv::Ref<BaseballSim> sim;
  // The in-match screen (a MatchScreen), whose pitch markers each reset clears; unset outside
  // a match.
  sv::Ref<sv::Component> screen;

  // Before each pitch: takes the figures from the outfit manager on the first call, then Reset.
  void Init(EGameStyle gameStyle);
  // Loads the current pitcher and batter and puts every figure and the ball at its start.
  void Reset(EGameStyle gameStyle);
  void InitPlayerPositions(EGameStyle gameStyle);
  void LaunchBall(const std::vector<sv::Vector3>& trajectory, float flightDuration);
  // The batted ball along its gravity arc bent by AfterHitCurve; the axis is its first segment.
  void LaunchBallAfterHit(const sv::Vector3& ballStartPos, const sv::Vector3& target, float speed,
                          float curveMultiplier, sv::Vector3& v3RotationAxis);
  static void LetRunnersKnowThatHitBallLanded();
  static void LetRunnersKnowThatHitBallWasCaughtOnTheFly();
  void StopAllFieldersImmediately();
  // A steal turned hit-and-run at contact: the middle infielders stop covering, and the rules
  // engine reckons the batted ball from where they now stand.
  void StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData();
  // What the rules engine reads of the field play and asks of it, answered by this director.
  FieldRulesLink& RulesLink() { return rulesLink_; }

  // --- The fielders' plays ---
  // Gives every fielder who takes part in the current hit result his order.
  void StartFieldersAfterBallHit();
  void StartFielders_HomeRun();
  void StartFielders_TripleOrDouble();
  void StartFielders_Single();
  void StartFieldersOnOut();
  void StartFielders_FlyOut();
  void StartFielders_GroundOutPossibleDP();
  void StartFielders_GroundOut();
  void StartFielders_ErrorOneBaseOnFlyBall();
  void StartFielders_ErrorOneBaseOnGrounderField();
  void StartFielders_SingleOnBunt();
  void StartFielders_InfieldSingleInHole();
  // Who catches the ball where it comes down: any fielder; an outfielder but the one excluded;
  // an idle infielder but the one excluded (the relay man). -1 when nobody qualifies.
  int DeterminePositionWhoShouldCatchFlyBallOrPopup() const;
  int DetermineSecondaryOutfieldPositionWhoShouldCatchFlyBall(int iPositionToExclude) const;
  int DeterminePositionOfRelayMan(int iPositionToExclude) const;
  // Every base gets its cover man; the excluded fielder is the one who plays the ball.
  void CoverAllBases(int iPositionToExclude, bool bUrgent);
  void CoverBase(int iBase, DefensePosition defensePosition, bool bUrgent);
  void CoverBaseVerySlowly(int iBase, DefensePosition defensePosition);
  // The steal: the base is covered when the pitch leaves, the catcher throws there.
  void StartFieldersAtBeginningOfSteal();
  void HaveCatcherThrowBallOnStealAttempt();
  // The pitcher's throw to first and the runner's dive back (he stays when safe).
  void StartPickOff(bool bSafe);
  // The throw home (third occupied) or to third when a runner tries for an extra base; the last
  // two arguments are not used.
  void StartFieldersAndHaveFielderThrowBallOnExtraBaseAttempt(
      int iFielder, float fDeltaTimeForThrowToArriveRelativeToRunner,
      int iBasesGainedByRunnersBeforeExtraBaseChoice);
  void RestartFieldersAfteError(int iFielderWhoErroredIt);

  // --- The base-running plays ---
  // Turns the batter and the runners on base toward their running direction and queues the
  // script of the current hit result (the scripts expect the batter figure).
  void StartBaserunnersAfterBallHit();
  void StartBaserunners_HomeRun();
  void StartBaserunners_Double();
  void StartBaserunners_Single();
  void StartBaserunners_Popout();
  void StartBaserunners_LineOut();
  void StartBaserunners_FlyOut();
  void StartBaserunners_FlyOutRunnerOnThirdTags();
  void StartBaserunners_GroundOutPossibleDP();
  void StartBaserunners_GroundOutPossibleFieldersChoice();
  void StartBaserunners_GroundOutRunnersAdvance();
  void StartBaserunners_SacrificeBuntRunnersAdvance();
  void StartBaserunners_ErrorOneBaseOnFlyBall();
  void StartBaserunners_InfieldSingle();
  void StartBaserunners_LeadRunnerOut();
  void StartBaserunners_Strikeout();
  void StartBaserunners_BuntPopout();
  // A catch for the third out: every runner runs on (one base when fast, else two) and walks
  // off.
  void RunnerGameOver(bool bFast);
  void AllRunnersAdvance();
  void StartBaserunnersAfterStrikeout();
  // Ball four or a hit batter: the batter walks to first and only forced runners move; the
  // first argument is not used.
  void StartBaserunnersAfterWalk(bool waitForBatterToFinish, float batterDelay);
  void StartBaserunnerOnSteal(bool bSafe);
  // The runner sent on after a hit: the one now on third goes home, else the one from first
  // goes for third.
  void StartBaserunnerGoingForExtraBase(int iBasesGainedBefore, bool bSafe);
  void RunnerGoExtraHomeBase(Runner& runner, bool bSafe);
  void StartBaserunnersOnWildPitchOrPassedBall();

  // --- Getting the ball to a base after a grounder is fielded ---
  // Chooses the base by the hit result, the outs and the occupied bases, and gets the ball
  // there.
  void StartFieldersAfterGrounderFielded(int iFielderWithBall);
  // The ball goes to the easier of two bases for that fielder.
  void GetBallToEasiestBase(int iBase1, int iBase2, int iFielderWithBall);
  // The base of the two it chooses.
  int EasiestBase(int iBase1, int iBase2, int iFielderWithBall) const;
  // The fielder carries the ball to the base or throws it to the nearer cover man; standing
  // exactly on the base he only reports it on the PlayBoard.
  void GetBallToBase(int iBase, int iFielderWithBall, bool bMustThrowAndThrowPoorlyForError,
                     float fMaxDelayExtensionTime);
  // Seconds the fielder needs to reach the spot from where he stands (0 for no fielder).
  float GetLongestPossibleTimeForFielderToGetToSpotFromCurrentLocation(int iFielder,
                                                                      const sv::Vector3& v3Spot,
                                                                      bool bCanGoSuperFast) const;
  // With the force made at second, the relay to first on a double-play or fielder's-choice
  // grounder.
  void RestartFieldersWhenBallAtBase(int iBase, int iFieldingPlayerWithBall);

  static constexpr const char* kLayerFairWall = "CollisionInFieldWall";
  static constexpr const char* kLayerFoulWall = "CollisionFoulWall";

 private:
  AppManager* App() const;
  BaseballSim* Sim() const;
  void TakeFigures();
  void LoadPlayers();
  void PoseFielder(int i, EGameStyle gameStyle);
  void PlaceRunners();
  // The fielder at that DefensePosition index; none for an index outside the list (a chooser's
  // -1 included).
  Player* Fielder(int position) const;
  Player* Fielder(DefensePosition position) const { return Fielder(static_cast<int>(position)); }
  const GameData* Game() const;
  int Outs() const;
  int NearestTo(const sv::Vector3& point, std::initializer_list<DefensePosition> candidates,
                int iPositionToExclude, bool idleOnly) const;
  DefensePosition SecondBaseCoverMan(int iPositionToExclude) const;
  void TurnPitcherIfPrimary();
  // The runner who started the pitch on that base, when the game record has the base occupied.
  Runner* RunnerOn(int base) const;
  void RunnersBackOrGameOver();
  bool StartFlyOutRunners();
  void BatterLeavesAfterSwing();
  bool OnBase(int base) const;
  EHitResult HitResult() const;
  // Ground distance from a fielder to a base; 100000 for no fielder.
  float DistanceToBase(int position, int iBase) const;
  // The ball shows again when it is thrown on (a carried ball is hidden).
  void ShowBall();

  FieldRulesLink rulesLink_{*this};
};

}  // namespace baseball
