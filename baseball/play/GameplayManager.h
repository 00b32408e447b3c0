#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "baseball/field/PitchMarker.h"
#include "baseball/foundation/common/EHandedness.h"
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/foundation/common/SoundIds.h"
#include "baseball/match/MatchContext.h"
#include "baseball/match/MatchDriver.h"
#include "baseball/match/Transition.h"
#include "baseball/play/GameplayAtBat.h"
#include "baseball/screen/ScreenDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
}  // namespace sv

namespace baseball {

class BaseballSim;
class Ball;
class CameraManagerBaseBall;
class FieldingManager;
class GameData;
class Pitcher;
struct PlayerData;
class ScoreBoard;
class TargetBox;
class TeamData;
class TestMesh;
class UIPlaying;

// The match scene's at-bat driver: holds the flags of the pitch in progress, starts each pitch
// and throws it along its path, takes the user's swing and the computer batter's, launches the
// batted ball, and plays the special pitches (pick-off, wild pitch, passed ball, hit by pitch,
// steal). After a play it decides what comes next, opens the in-match dialogs with the actions
// their buttons run, and leaves the match through "loading". The match states call it; the
// in-match screen passes the user's taps to it; the rules engine decides every outcome.
class GameplayManager : public sv::Component, public MatchDriver, public ScreenDriver {
 public:
  static constexpr std::string_view kClassName = "GameplayManager";
  static inline sv::Ref<GameplayManager> Instance;

  static constexpr int kPitchTypes = 19;
  static constexpr int kArmRating = 500;
  static constexpr float kTapThrowLock = 4.5f;

  // Scene settings.
  sv::Ref<ScoreBoard> scoreBoard;
  sv::Ref<::baseball::Pitcher> pitcher;
  sv::Ref<TargetBox> targetBox;
  sv::Ref<TestMesh> testMesh;
  // The opening overlay, and the strike box's tween that the tap-to-throw mode pauses.
  sv::Ref<sv::GameObject> tapPlay;
  sv::Ref<sv::Component> targetBoxTween;
  // The scene's services; unset read as their instances.
  sv::Ref<FieldingManager> field;
  sv::Ref<BaseballSim> sim;
  sv::Ref<UIPlaying> screen;
  sv::Ref<CameraManagerBaseBall> camera;
  // The match's state machine, whose transitions the driver requests.
  MatchContext* match = nullptr;

  float hitAngle = 0;
  float hitBallTime = 0;
  sv::Vector3 hitDirection, hitPosition;
  float hitPosX = 0, hitPosY = 0;
  EPitchType targetPitchType = EPitchType::Fastball;
  float targetTime = 0;
  std::vector<sv::Vector3> targetTrajectory;
  sv::Vector3 targetWorldPoint;
  int iBasesGainedBefore = 0;
  // Read by the fielders; a steal turned hit and run at contact sets it.
  bool isHitAndRun = false;
  std::array<bool, kPitchTypes> pitchFlag{};
  // Tap-to-throw mode is locked; a match keeps it locked from the start.
  bool Wait = true;
  // The match's play clock; the end-of-inning dialog reads and clears it.
  float gameTime = 0;

  GameplayManager() { fDidHitTime = -1; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  const sv::MethodTable& Methods() const override;

  bool IsBunting() const { return isBunting; }
  bool IsStealing() const { return isStealing; }
  bool IsPickOff() const { return isPickOff; }

  // --- The pitch (MatchDriver) ---
  void InitPitch() override;
  void BeforeThrowBall() override;
  void StartPrePitchInHit() override;
  void StartPrePitchInThrow() override;
  void HitInThrow() override;
  void CatcherCatchBall() override;
  bool IsBackAway() override;
  bool IsHitByPitch() override;
  bool DidHitByPitch() override;
  void TestHit() override;
  bool WasPitchAStrike() const override;
  void UpdateStatesAfterWildPitchOrPassedBall() override;
  void StartHitByPitch() override;
  void StartHitBall() override;

  void StartThrowPitch();
  void PitcherThrewBall();
  void ThrowPitch(float targetX, float targetY, EPitchType type, EHandedness hand, int iArmRating);
  bool DidBatterSwingAndMiss() const { return didSwing && !didHit; }
  void WaitForFalse();
  // The user's swing.
  void Hit() override;
  void StartThrowPitchInThrow();
  void StartPickOff() override;

  // --- After the play and the dialogs (MatchDriver) ---
  bool ShouldShowBatterInfo() override { return ShouldBunt() || ShouldSteal(); }
  bool ShouldShowPitcherInfo() override { return ShouldPickOff(); }
  void ShowBeginOfGame() override;
  void ShowBatterInfo() override;
  void ShowPitcherInfo() override;
  void ShowChange() override;
  void ShowBaseRun() override;
  void HandleHitBallPlayEnd() override;
  void ShowGoExtraBase() override;
  void ShowEndOfInning() override;
  void ShowEndOfGame() override;
  void EndBeginOfGame() override;
  void ShowPause() override;

  bool ShouldBunt() const;
  bool ShouldSteal() const;
  bool ShouldChangeBatter() const;
  bool ShouldPickOff() const;
  bool ShouldChangePitcher() const;
  bool ShouldDrink() const { return ShouldChangePitcher(); }
  bool ShouldAuto() const { return false; }

  void HitAction();
  void BuntAction();
  void StealAction();
  void ChangeBatterAction();
  void DismissBatterPopup() override;
  void PitcherThrowBall() override;
  void ChangePictcherAction();
  void DrinkAction() {}
  void ChangeBatterSelectionChoice1();
  void ChangeBatterSelectionChoice2();
  void ChangePitcherSelectionChoice1();
  void ChangePitcherSelectionChoice2();
  void ChangeBack();
  void GoExtraAction();
  void StayBaseAction();
  void PlayAction();
  void AutoAction() {}
  void MenuAction();
  void HomeAction();
  void SettingAction() {}
  void ResumeAction() {}

  void TutorialsHit() override;
  void TutorialsBall() override;
  void TutorialsStrikeZone() override;
  void TutorialsEnd() override;

  // --- ScreenDriver ---
  bool IsFinish() const override { return isFinish; }
  bool UserBats() const override { return gameStyle == EGameStyle::HitBall; }
  bool ShowStart() const override { return showStart; }
  std::vector<EPitchType> PitchTypes() const override;
  void ChoosePitch(EPitchType type) override;
  EPitchType ChosenPitch() const override;
  void SetThrowOffset(float timing) override;
  void StartThrowPitchInThrow(float targetX, float targetY) override;
  PitchShown LastPitch() const override;
  const PlayerData* CurrentBatter() const override;

  // What the rules engine, the pitcher and the camera read of the pitch.
  AtBatDriver& AtBat() { return atBat_; }
  PitchMarker& Marker() { return marker_; }

  // The services in use: the set ones, else the scene's instances.
  FieldingManager* Field() const;
  BaseballSim* Sim() const;
  UIPlaying* Screen() const;
  CameraManagerBaseBall* Camera() const;

 private:
  // The user's aim, as the pitcher reads it; the screen's ball moves where the pitch goes.
  class AimMarker final : public PitchMarker {
   public:
    explicit AimMarker(GameplayManager& owner) : owner_(owner) {}
    float GetTargetX() const override { return x; }
    float GetTargetY() const override { return y; }
    void SetTargetXY(float markerX, float markerY) override;
    float x = 2, y = 2;

   private:
    GameplayManager& owner_;
  };

  sv::Routine ThrowAfterAFrame();
  // A dialog's button runs its action only while the driver that opened it lives.
  std::function<void()> Action(void (GameplayManager::*method)());
  void Request(Transition trans);
  // The fielders' report on the play's blackboard, handed to the match states.
  void RelayPlayBoard();
  void TapToThrow();
  const PlayerData& PitcherData() const;
  const PlayerData& BatterData() const;
  sv::Vector3 BallPosition() const;
  int UserInnings() const;
  static bool IsTutorial();
  static GameData& Game();
  static void PlaySound(SoundIds id);
  void SwingOrBunt();

  GameplayAtBat atBat_{*this};
  AimMarker marker_{*this};
  EPitchType chosen_ = EPitchType::Fastball;
};

}  // namespace baseball
