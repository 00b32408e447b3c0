#pragma once
#include <array>
#include <string>
#include <string_view>

#include "baseball/field/Ball.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/foundation/common/SoundIds.h"
#include "baseball/play/ChallengeBattedBall.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class GameObject;
class UILabel;
}  // namespace sv

namespace baseball {

class AppManager;
class BaseballSim;
class Batter;
class DialogChallenge;
class MyTeamData;
class Pitcher;
class SettingData;
class TargetBox;
class UIPlaying;
class UIPlayingChallenge;

// The batting challenge, the baseball level of the level chain: a pitcher throws the same
// fastball again and again and the user taps to swing. A fair hit scores by its carry, with a
// bonus for a home run and for a streak of hits; the attempt has a fixed number of pitches to
// reach a target score, both growing with the stored challenge level. The attempt ends on the
// chain's win or fail panel, and is booked into the career when the baseball root object runs.
class HitChallenge : public MonoInstance<HitChallenge> {
 public:
  static constexpr std::string_view kClassName = "HitChallenge";
  static constexpr const char* kLevelKey = "BaseBallLevel";
  // A stored level beyond this counts as this, so target and pitch count stay in range.
  static constexpr int kMaxLevel = 1000000;
  static constexpr float kFeetPerUnit = 3.28f;
  static constexpr float kHomeRunDistance = 120;
  static constexpr float kPitchFlightTime = 0.9f;
  static constexpr float kPitchSpeed = 25;
  static constexpr float kPitchInterval = 5;
  static constexpr float kLandPause = 2;
  static constexpr float kEndCheckDelay = 2;
  // The career's scene number of this scene, and the career menu that offers it.
  static constexpr int kCareerScene = 2;
  static constexpr int kPlayMenu = 1;

  enum class ChallengeState : int {
    throwball = 0,
    hitInAir = 1,
    hitLand = 2,
    showStart = 3,
    showInfo = 4,
    gameOver = 5
  };
  struct Targets {
    int TargetScore;
    int challengeBall;
  };
  // The batted ball's plan: its carry, and whether it goes out.
  struct Carry {
    float fDistance;
    bool isHomeRun;
  };

  // Figures and ball; the figures come from the outfit manager when unset.
  sv::Ref<::baseball::Batter> Batter;
  sv::Ref<::baseball::Pitcher> Pitcher;
  sv::Ref<::baseball::Ball> Ball;
  sv::Vector3 PitchingRubberPos{11.89f, 0, 11.89f};
  // The rules engine (the bat-ball contact and the near-home calls) and the strike zone.
  sv::Ref<BaseballSim> sim;
  sv::Ref<TargetBox> targetBox;
  // The match camera; unset reads as its instance.
  sv::Ref<CameraManagerBaseBall> camera;

  // The last swing.
  bool didHit = false;
  float fDidHitTime = -1;
  float hitBallTime = 0, hitAngle = 0;
  sv::Vector3 hitPosition, hitDirection;
  // The flight.
  float fDistance = 0;
  bool isHomeRun = false;
  float fFinalHitAngleUsed = 0, fCameraRelativeHitAngle = 0;
  TrajectoryManager::Path targetTrajectory;
  float targetTime = 0;
  TrajectoryManager::Offsets AfterHitCurve{sv::Vector2(0, 0), sv::Vector2(-1.5f, 0),
                                           sv::Vector2(-2, 0), sv::Vector2(-1.5f, 0),
                                           sv::Vector2(0, 0)};
  // Pacing.
  ChallengeState state = ChallengeState::throwball;
  float throwBallTime = -1;
  float landTime = 0;
  bool Once = false;
  // Score. hitScore is the score itself; the screen's label only mirrors it.
  int challengeBall = 0;
  int TargetScore = 0;
  int hitScore = 0;
  int hitStreakNum = 0;
  bool isHit = false;
  // Scene settings. The challenge's bat comes round from behind the batter toward the pitcher,
  // so that a swing in time meets the ball over the plate and an early or late one goes foul.
  float batStartAngle = 120, batEndAngle = -40, batSwingTime = 0.35f;
  sv::AnimationCurve batCurve = sv::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool StartChecking = false;
  bool HitRun = false;
  // Scene objects.
  sv::Ref<DialogChallenge> dialogChallenge;
  sv::Ref<UIPlayingChallenge> screen;
  sv::Ref<UIPlaying> playing;
  sv::Ref<sv::UILabel> TargetTxt, TimeTxt, GameTargetTxt, CurrentTimeTxt, CurrentGameTxt,
      DistanceBall;
  sv::Ref<sv::GameObject> DisMeter, BigRing, TutorialText, particlework;

  void Awake() override;
  void Start() override;
  void Update() override;
  const sv::MethodTable& Methods() const override;

  void Init();
  void Hit();
  void StartThrowPitch();
  void PitcherThrewBall();
  void ThrowPitch(float targetX, float targetY, EPitchType type);
  void LaunchBall(const TrajectoryManager::Path& trajectory, float flightDuration);
  void StartHitBall();
  void DetermineChallenge(const sv::Vector3& v3BallStartPos, float fHitAngle);
  sv::Vector3 GetWallPosAndHeight(float angle) const;
  void LaunchBallAfterHit(const sv::Vector3& ballStartPos, const sv::Vector3& target, float speed);
  void CheckGameOver();
  void UpdateDataInEnd();
  void UpdateLevelDataInHit();
  void ShowPause();
  // The pause dialog's way out: the career's menus (its play menu when the challenge was
  // entered from there), through "loading".
  void HomeAction();
  // Entered from the career's play menu through "loading", not from the level chain: the
  // chain's panels then lead back to that menu, as HomeAction does.
  static bool EnteredFromCareer();
  void SettingAction() {}
  void ResumeAction();
  void HitRunOn() { HitRun = true; }
  void HitRunOff() { HitRun = false; }

  // The level's target and pitch count; a level of 0 or less plays as level 0.
  static Targets ForLevel(int level);
  // The score of a fair hit: the carry in feet, times 1.5 for a home run, plus the streak's bonus.
  static int GetScore(int hitStreakNum, float dis, bool isHomeRun);
  // The carry of a ball drawn to fly `drawn` toward a wall `wall` away: a ball beyond the wall
  // by more than 10 is a home run of 120, one short of that stops at the wall.
  static Carry PlanCarry(float drawn, float wall);
  // A carry in field units as the screen writes it: whole feet, "378FT".
  static std::string FeetText(float units);
  // The ground direction of a flight from start to target, for the follow camera.
  static float CameraRelativeHitAngle(const sv::Vector3& start, const sv::Vector3& target);
  // The outcome of the last pitch is not known yet: it is on its way, a contact is coming or
  // the batted ball is in the air.
  bool OutcomePending() const;
  bool Over() const { return state == ChallengeState::gameOver; }

 private:
  // Answers the follow camera's questions about the flight.
  class Angles final : public BattedBallAngles {
   public:
    explicit Angles(const HitChallenge& challenge) : challenge_(challenge) {}
    float fFinalHitAngleUsed() const override { return challenge_.fFinalHitAngleUsed; }
    float fCameraRelativeHitAngle() const override { return challenge_.fCameraRelativeHitAngle; }

   private:
    const HitChallenge& challenge_;
  };

  void TakeFigures();
  void StepThrowball(float dt);
  void StepInAir();
  void Land();
  void EndAttempt(bool won, bool celebrate);
  void ShowLabels();
  void PlaySound(SoundIds id) const;
  CameraManagerBaseBall* Camera() const;
  sv::Routine WaitAndShow(float Dis);
  static MyTeamData* Career();
  static SettingData* Settings();
  static void SaveCareer();

  Angles angles_{*this};
  ChallengeBattedBall field_{*this};
  bool pitchOpen_ = false;
  sv::Coroutine countUp_;
};

}  // namespace baseball
