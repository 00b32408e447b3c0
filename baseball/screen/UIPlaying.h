#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/foundation/root/ClickGate.h"
#include "baseball/foundation/ui/OnButtonClickListener.h"
#include "baseball/match/MatchScreen.h"
#include "baseball/match/ServiceRef.h"
#include "baseball/screen/BaseRunFigures.h"
#include "baseball/screen/HomeRunPlayer.h"
#include "baseball/screen/PitchController.h"
#include "baseball/screen/ScoreBoard.h"
#include "baseball/screen/ScreenDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class BaseballSim;
class GameData;
struct PlayerData;
class TeamData;
class UIDialog;

// The in-match panel's widgets, set by the scene.
struct DialogGame {
  sv::Ref<sv::GameObject> spriteBg, spriteBoxInThrow, spriteBall, moveInThrow, spritePress,
      pitchButtons, pitchAll, spriteCircle, spriteBoxInHit, spriteBallHit, spriteSpeedBg,
      spritePickOff, containerBoard, containerPause, containerBase, buttonPause;
  std::array<sv::Ref<sv::GameObject>, 5> buttonPitch;
  std::array<sv::Ref<sv::UILabel>, 5> buttonPitchLabel;
  sv::Ref<sv::UILabel> labelSpeed, labelPitch;
  // The mini-map markers: batter, first, second, third, each with its speed label.
  std::array<sv::Ref<sv::GameObject>, 4> baseMarkers;
  std::array<sv::Ref<sv::UILabel>, 4> baseMarkerLabels;
  sv::Ref<PitchController> pitchController;
  sv::Ref<ScoreBoard> scoreBoard;
  // The tutorial's hints; the place hand is the aim hint's moving hand, the end reward the
  // last panel's one-time reward.
  sv::Ref<sv::GameObject> tutorialsWarmUp, tutorialsTapHit, tutorialsBatBall, tutorialsStrikeZone,
      tutorialsStrikeOpponent, tutorialsChosePitch, tutorialsChosePlace, tutorialsPlaceHand,
      tutorialsEnd, tutorialsEndReward;
};

// The in-match screen: leads the user through a pitch (pitch button, aim, timing ring), takes
// the batter's tap as a swing (at most one a second), shows the pitch's speed and where it
// crossed the zone, the scoreboard, the base-running map and captions, and opens every in-match
// dialog; the modal ones slow the match to a near stop until they close. It answers the back
// key of the match when no dialog is open (the pause dialog) and limits the back key's clicks.
class UIPlaying : public MonoInstance<UIPlaying>,
                  public MatchScreen,
                  public ClickGate,
                  public OnButtonClickListener {
 public:
  static constexpr std::string_view kClassName = "UIPlaying";
  using Template = std::function<sv::GameObject*(sv::Transform*)>;
  // A pitch target unit in the pitching box and in the batting box.
  static constexpr float fThrowX = 35, fThrowY = 50, fHitX = 40, fHitY = 57;
  static constexpr float kModalTimeScale = 0.0001f;

  bool isInAir = false;
  bool isFinish = true;
  bool isClose = false;
  float hitTime = -1;
  float pitchTime = 10;
  // Seconds between two clicks the back key may make.
  float minClickDelay = 1;
  DialogGame dialogGame;
  sv::Ref<sv::Transform> popupsRoot, textRoot;
  Template dialogChange, dialogEndOfGame, dialogEndOfInning, dialogPitcherInfo, dialogBatterInfo,
      dialogGoExtraBase, dialogText, dialogPause, dialogMidText, dialogBatterChoices;
  // The home-run batter's panel, shown for kHomeRunPanelSeconds.
  sv::Ref<HomeRunPlayer> homeRunPlayer;
  static constexpr float kHomeRunPanelSeconds = 2;
  ServiceRef<ScreenDriver> driver;
  // The figures the base-running map's markers follow while it is open.
  ServiceRef<BaseRunFigures> figures;
  // The rules engine of the match: the ratings after fatigue on the cards.
  const BaseballSim* sim = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Pitch input.
  void ShowChoicePitch();
  void HideChoicePitch();
  void ShowChoicePosition();
  // Restarts the aim hint's hand.
  void ResetChosePlace();
  void ShowChoiceTiming();
  void ShowTiming();
  void Click();
  void BeforeThrow();
  void StartThrow();
  void StartPickOff();
  float GetTargetX() const;
  float GetTargetY() const;
  void SetTargetXY(float x, float y);
  // The aim pad: a finger at (x, y) of the pad's local space, clamped to the pad.
  void AimAt(sv::Vector2 padPoint);
  // The timing value of the ring now.
  float Timing() const;
  // The word for a ring tap at timing t: "Great!" strictly inside 0.48..0.6, else early or late.
  static const char* TimingWord(float t);

  // Pitch display.
  void Reset() override;
  void ShowBallSpeed() override;
  void HideSpeed();
  void HideSpeedAndBox() override;

  // Captions.
  void ShowText(const std::string& text, int style) override;
  void ShowDialogMidText(const std::string& text) override;
  // A caption of style 0 (a home run) also shows the batter's panel when he has more than
  // five stars.
  void ShowHomeRunPlayer();

  // The tutorial's hints; each logs its step while the tutorial has never been finished.
  void ShowWarmUp() override;
  void ShowStrikeOpponent() override;
  void ShowTapHit() override;
  void ShowBatBall();
  void SetInAir(bool inAir) override { isInAir = inAir; }
  void UpdateScoreBoard() override;
  void HideBattingBox() override;
  // The last panel; the first time the tutorial ends it also pays one free pick of the second
  // draft pack, marks the tutorial finished and saves.
  void ShowEndOfTutorials() override;
  // The hints' buttons: each hides its hint and passes the answer to the driver.
  void WarmUpDone();
  void StrikeOpponentDone();
  void TapHitDone();
  void BatBallDone();
  void StrikeZoneDone();
  void EndOfTutorialsDone();

  // The base-running mini-map: a runner on each base whose flag is set, with the speeds.
  void ShowBaseRun(bool flag1, bool flag2, bool flag3, int speed1, int speed2, int speed3,
                   int speed4);
  void HideBaseRun() override;
  // A field position's point on the map: second base straight up, home plate 75 below the middle.
  static sv::Vector3 BaseRunMapPoint(const sv::Vector3& pos);
  // Places a marker from a field position; hidden when it falls off the map.
  void SetBaseRunPosition(sv::GameObject& marker, const sv::Vector3& pos);

  // Dialogs.
  void ShowChange(bool isPitcher, const PlayerData& play0, const PlayerData& play1,
                  const PlayerData* play2, int vitality, std::function<void()> change1,
                  std::function<void()> change2, std::function<void()> back);
  void ShowPitcherInfo(const PlayerData& pitcher, const PlayerData& batter, TeamData& team,
                       bool isPickOff, std::function<void()> pickOff, bool isChange,
                       std::function<void()> change, bool isDrink, std::function<void()> drink,
                       std::function<void()> throwBall);
  void ShowBatterInfo(const PlayerData& pitcher, const PlayerData& batter, const TeamData& team,
                      const GameData& game, bool isBunt, std::function<void()> bunt, bool isSteal,
                      std::function<void()> steal, bool isPinch, std::function<void()> pinch,
                      std::function<void()> hitBall);
  // The three-way batting choice (nothing in a match offers it; the developer scene does).
  void ShowBatterChoices(std::function<void()> steal, std::function<void()> hit,
                         std::function<void()> bunt);
  void ShowGoExtraBase(std::function<void()> goAction, std::function<void()> stayAction,
                       const std::string& result, int baseNum, const std::string& name,
                       int speed);
  void ShowEndOfInning(const std::string& inning, const std::string& visitName,
                       const std::string& homeName, const std::string& visitScore,
                       const std::string& homeScore, bool bottomHalfEnded, float& gameTime,
                       std::function<void()> autoAction, std::function<void()> playAction);
  void ShowEndOfGame(const std::string& ans, const std::string& hName, const std::string& hR,
                     const std::string& hH, const std::string& hE, const std::string& vName,
                     const std::string& vR, const std::string& vH, const std::string& vE,
                     std::function<void()> action1);
  // Nothing while the driver reports a play, half inning or game finishing.
  void ShowPause(std::function<void()> settingAction, std::function<void()> homeAction,
                 std::function<void()> resumeAction);
  void OnPopupDismiss();

  // ClickGate: refused within minClickDelay of the last accepted click.
  bool ProposeClick(sv::Collider* collider) override;
  // The HUD's buttons: 0 the background, 1..5 the pitch buttons, 6 pick-off, 7 pause.
  void OnButtonClick(int buttonId) override;

  const sv::MethodTable& Methods() const override;

 private:
  static void Show(const sv::Ref<sv::GameObject>& object) {
    if (object) object->SetActive(true);
  }
  // Creates a dialog from its template under the parent and places it; its dialog of type D,
  // or none. A modal one slows the match first and restores it when it closes.
  template <class D>
  D* Open(const Template& make, sv::Transform* parent, bool modal);
  void InitPopupObj(sv::GameObject& obj, sv::Transform* parent);
  void Present(UIDialog& dialog, bool modal);
  void CloseTiming();
  void FinishRing();
  float TimePct() const;
  void FollowFigures();
  void LogTutorialRing(float t) const;

  float closeCountdown_ = 0;
  bool thrown_ = false;
  float homeRunLeft_ = 0;
  float lastClick_ = -1000;
};

}  // namespace baseball
