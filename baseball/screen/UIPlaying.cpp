/*
 * Runs the in-match screen between the player's taps and the match's driver. A user's pitch passes
 * through three stages: the type buttons, the aim on the pad and the timing ring. The tap on the
 * ring hands its timing to the driver and starts a countdown in Update, which releases the ball at
 * the stored aim and then clears the ring. While the ball is in the air the same tap is a swing
 * instead. Popups are all made through Open, and the modal ones change the time scale until they
 * close; the tutorial hints share that time scale.
 */
#include "baseball/screen/UIPlaying.h"

#include <algorithm>
#include <cmath>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/ui/AdjustPositionX.h"
#include "baseball/screen/DialogBatterChoices.h"
#include "baseball/screen/DialogBatterInfo.h"
#include "baseball/screen/DialogChange.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/screen/DialogEndOfInning.h"
#include "baseball/screen/DialogGoExtraBase.h"
#include "baseball/screen/DialogPitcherInfo.h"
#include "baseball/screen/DialogText.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {
namespace {

// The ring's good window of the timing value.
constexpr float kGoodFrom = 0.48f;
constexpr float kGoodTo = 0.6f;
// The mid text stops once the user has played this many innings.
constexpr int kMidTextInnings = 10;

void Hide(const sv::Ref<sv::GameObject>& object) {
  if (object) object->SetActive(false);
}

// A missing object counts as lying at the origin, so the aim arithmetic still works with an
// incomplete layout.
sv::Vector3 Local(const sv::Ref<sv::GameObject>& object) {
  return object ? object->transform()->localPosition() : sv::Vector3::zero();
}

void Place(const sv::Ref<sv::GameObject>& object, const sv::Vector3& at) {
  if (object) object->transform()->SetLocalPosition(at);
}

// A ring tap this close to the full timing value counts as never tapped in the tutorial's log.
constexpr float kRingUntapped = 0.999f;
// The free pick the tutorial pays once: the second draft pack.
constexpr size_t kTutorialPickPack = 1;

MyTeamData* Career() {
  const AppManager* app = AppManager::instance.get();
  return app && app->StoreManager ? app->StoreManager->myTeamData.get() : nullptr;
}

bool InTutorial() {
  const AppManager* app = AppManager::instance.get();
  return app && app->isTutorials;
}

// False without a career as well, so a true result also promises that Career() is not null;
// ShowEndOfTutorials relies on that.
bool TutorialNeverFinished() {
  const MyTeamData* career = Career();
  return career && !career->tutorialsData.firstPlay;
}

// The pitching team's pitches so far in the active game; 0 without one.
int PitchesThrown() {
  const AppManager* app = AppManager::instance.get();
  const TeamData* team = app && app->ActiveGame ? app->ActiveGame->PitchingTeam().get() : nullptr;
  return team ? team->pitchesNum : 0;
}

// The tutorial's first pitch, before it is thrown: the pitch hints show.
bool FirstTutorialPitch() { return InTutorial() && PitchesThrown() == 0; }

// The tutorial's analytics, sent only until the tutorial has been finished once.
void LogTutorialStep(int value) {
  if (TutorialNeverFinished()) Platform::FlurryLogEvent(Flurry::Tutorial, FlurryType::Step, value);
}

// Dismisses a caption as soon as it has come in.
void TextBringInComplete(ControlStateController& entryController) { entryController.Dismiss(); }

}  // namespace

// Show and Hide switch only the object itself, so the parents of these two must be active or
// showing them would have no visible effect.
void UIPlaying::Start() {
  for (const auto* object : {&dialogGame.pitchAll, &dialogGame.spriteBoxInHit}) {
    if (*object && (*object)->transform()->parent()) {
      (*object)->transform()->parent()->gameObject()->SetActive(true);
    }
  }
}

// While enabled, this screen filters clicks through ProposeClick and answers the back key. Without
// a driver the pause dialog opens with empty actions.
void UIPlaying::OnEnable() {
  BackKeyManager* keys = BackKeyManager::Instance();
  if (!keys) return;
  keys->SetClickGate(this);
  keys->matchBack.Subscribe(this, [this] {
    if (driver) driver->ShowPause();
    else ShowPause({}, {}, {});
  });
}

// Undoes both registrations of OnEnable, so the key manager keeps no pointer to a disabled screen.
void UIPlaying::OnDisable() {
  BackKeyManager* keys = BackKeyManager::Instance();
  if (!keys) return;
  keys->matchBack.Unsubscribe(this);
  keys->SetClickGate(nullptr);
}

void UIPlaying::Update() {
  const float dt = sv::Time::deltaTime();
  if (hitTime > 0) hitTime -= dt;
  // The ring's clock stops at 10 seconds; ShowTiming sets it back to zero.
  if (pitchTime < 10) pitchTime = std::min(10.0f, pitchTime + dt);
  FollowFigures();
  if (homeRunLeft_ > 0) {
    homeRunLeft_ -= dt;
    if (homeRunLeft_ <= 0 && homeRunPlayer) homeRunPlayer->gameObject()->SetActive(false);
  }
  if (closeCountdown_ <= 0) return;
  closeCountdown_ -= dt;
  // CloseTiming starts the countdown at 1: the ball leaves once less than 0.5 is left, and the
  // ring is cleared at zero. `thrown_` keeps the release to one per countdown. A single long frame
  // of 1.2 seconds takes it to -0.2 and still does both, the throw first.
  if (!thrown_ && closeCountdown_ < 0.5f) {
    thrown_ = true;
    StartThrow();
  }
  if (closeCountdown_ <= 0) FinishRing();
}

// Moves each visible marker to its figure on the field. A marker's index is its
// BaseRunFigures::Marker value, so both must keep the same order. A figure without a position
// leaves its marker where it was, and a marker that SetBaseRunPosition has hidden is passed over
// until something shows it again.
void UIPlaying::FollowFigures() {
  if (!figures) return;
  for (size_t k = 0; k < dialogGame.baseMarkers.size(); ++k) {
    sv::GameObject* marker = dialogGame.baseMarkers[k].get();
    if (!marker || !marker->activeInHierarchy()) continue;
    if (const auto at = figures->FigurePosition(static_cast<BaseRunFigures::Marker>(k))) {
      SetBaseRunPosition(*marker, *at);
    }
  }
}

// Gives each of the pitcher's types a button in order and turns off the rest: with three types,
// buttons 0 to 2 show. Without a driver there are no types and every button is off.
void UIPlaying::ShowChoicePitch() {
  if (FirstTutorialPitch()) {
    LogTutorialStep(5);
    Show(dialogGame.tutorialsChosePitch);
  }
  Hide(dialogGame.spritePress);
  Show(dialogGame.pitchButtons);
  const std::vector<EPitchType> types = driver ? driver->PitchTypes() : std::vector<EPitchType>{};
  for (size_t i = 0; i < dialogGame.buttonPitch.size(); ++i) {
    const bool has = i < types.size();
    if (dialogGame.buttonPitch[i]) dialogGame.buttonPitch[i]->SetActive(has);
    if (has) SetLabel(dialogGame.buttonPitchLabel[i], PitchName(types[i]));
  }
}

void UIPlaying::HideChoicePitch() { Hide(dialogGame.pitchButtons); }

void UIPlaying::HideBattingBox() { Hide(dialogGame.spriteBoxInHit); }

void UIPlaying::ShowWarmUp() {
  LogTutorialStep(1);
  Show(dialogGame.tutorialsWarmUp);
}

void UIPlaying::ShowTapHit() {
  LogTutorialStep(2);
  Show(dialogGame.tutorialsTapHit);
  // The changed time scale lasts until TapHitDone sets it back to 1.
  sv::Time::SetTimeScale(kModalTimeScale);
}

void UIPlaying::ShowStrikeOpponent() {
  LogTutorialStep(4);
  Show(dialogGame.tutorialsStrikeOpponent);
}

void UIPlaying::ShowBatBall() {
  Show(dialogGame.tutorialsBatBall);
  sv::Time::SetTimeScale(kModalTimeScale);
}

// Ends the tutorial, paying the free pick only the first time; later runs show the same panel
// without the reward.
void UIPlaying::ShowEndOfTutorials() {
  sv::Time::SetTimeScale(kModalTimeScale);
  MyTeamData* career = Career();
  const bool pays = TutorialNeverFinished();
  if (pays) {
    // Must come before firstPlay is set, because LogTutorialStep sends nothing once the tutorial
    // counts as finished.
    LogTutorialStep(11);
    // A shorter list grows to two entries so that index 1 exists; counts already there are kept.
    if (career->draftNum.size() <= kTutorialPickPack) career->draftNum.resize(kTutorialPickPack + 1);
    ++career->draftNum[kTutorialPickPack];
    career->tutorialsData.firstPlay = true;
    // Both pointers are set here, since `pays` can be true only when Career() went through them.
    AppManager::instance->StoreManager->Save();
  }
  SetShown(dialogGame.tutorialsEndReward, pays);
  Show(dialogGame.tutorialsEnd);
}

void UIPlaying::WarmUpDone() {
  Hide(dialogGame.tutorialsWarmUp);
  if (driver) driver->DismissBatterPopup();
}

void UIPlaying::StrikeOpponentDone() {
  Hide(dialogGame.tutorialsStrikeOpponent);
  if (driver) driver->PitcherThrowBall();
}

void UIPlaying::TapHitDone() {
  Hide(dialogGame.tutorialsTapHit);
  sv::Time::SetTimeScale(1);
  if (driver) driver->TutorialsHit();
}

// Leads straight to the strike-zone hint and leaves the time scale alone; StrikeZoneDone restores
// it.
void UIPlaying::BatBallDone() {
  Hide(dialogGame.tutorialsBatBall);
  Show(dialogGame.tutorialsStrikeZone);
  if (driver) driver->TutorialsBall();
}

void UIPlaying::StrikeZoneDone() {
  Hide(dialogGame.tutorialsStrikeZone);
  sv::Time::SetTimeScale(1);
  if (driver) driver->TutorialsStrikeZone();
}

void UIPlaying::EndOfTutorialsDone() {
  sv::Time::SetTimeScale(1);
  if (driver) driver->TutorialsEnd();
}

// Plays the hand's tweens from their start, so the hint's movement begins afresh each time it is
// shown.
void UIPlaying::ResetChosePlace() {
  if (!dialogGame.tutorialsPlaceHand) return;
  for (sv::UITweener* tween : sv::UITweener::Collect(*dialogGame.tutorialsPlaceHand, false)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void UIPlaying::ShowChoicePosition() {
  if (FirstTutorialPitch()) {
    LogTutorialStep(6);
    Hide(dialogGame.tutorialsChosePitch);
    Show(dialogGame.tutorialsChosePlace);
    Show(dialogGame.tutorialsPlaceHand);
    ResetChosePlace();
  }
  HideChoicePitch();
  // The same spot AimAt gives for the pad's centre, so the ball does not jump when the first touch
  // is in the middle.
  Place(dialogGame.spriteBall, {0, 24, 0});
  Place(dialogGame.moveInThrow, sv::Vector3::zero());
  Show(dialogGame.spriteBall);
  Show(dialogGame.spritePress);
  Show(dialogGame.spriteBoxInThrow);
}

// Turns a point on the pad into the knob's and the ball's positions. 45 pad units across or 64 up
// make one box unit, so the clamp allows two box units each way. A touch at (120, 64) is held to
// (90, 64) and puts the ball at (2 * fThrowX, fThrowY + 24).
void UIPlaying::AimAt(sv::Vector2 padPoint) {
  const float x = std::clamp(padPoint.x, -90.0f, 90.0f);
  const float y = std::clamp(padPoint.y, -128.0f, 128.0f);
  Place(dialogGame.moveInThrow, {x, y, 0});
  Place(dialogGame.spriteBall, {x / 45 * fThrowX, y / 64 * fThrowY + 24, 0});
}

// The ball's place relative to the box in box units, with the horizontal axis mirrored: in the
// middle it gives 2, one fThrowX towards positive x gives 1, and as far the other way gives 3.
float UIPlaying::GetTargetX() const {
  return 4 - ((Local(dialogGame.spriteBall).x - Local(dialogGame.spriteBoxInThrow).x) / fThrowX +
              2);
}

// Not mirrored: one fThrowY above the box's position gives 3.
float UIPlaying::GetTargetY() const {
  return (Local(dialogGame.spriteBall).y - Local(dialogGame.spriteBoxInThrow).y) / fThrowY + 2;
}

// Places the ball from box units without GetTargetX's mirroring: an x of 3 lies one fThrowX
// towards positive x.
void UIPlaying::SetTargetXY(float x, float y) {
  const sv::Vector3 box = Local(dialogGame.spriteBoxInThrow);
  Place(dialogGame.spriteBall, {box.x + (x - 2) * fThrowX, box.y + (y - 2) * fThrowY, 0});
}

// Swaps the aiming sprites for the ring. Hiding the ball keeps its position, which StartThrow
// reads later as the aim, so nothing may move the ball before the release.
void UIPlaying::ShowChoiceTiming() {
  if (FirstTutorialPitch()) {
    LogTutorialStep(7);
    Hide(dialogGame.tutorialsChosePlace);
  }
  Hide(dialogGame.spriteBall);
  Hide(dialogGame.spritePress);
  Hide(dialogGame.spriteBoxInThrow);
  Hide(dialogGame.spritePickOff);
  Show(dialogGame.spriteCircle);
  ShowTiming();
}

// The chosen pitch's share of the ring's 2.5 seconds; 1, the full time, when the driver or the
// tables are missing.
float UIPlaying::TimePct() const {
  const AppManager* app = AppManager::instance.get();
  if (!driver || !app || !app->StorageManager) return 1;
  return app->StorageManager->PitchTypeDataList.GetTimePct(static_cast<int>(driver->ChosenPitch()));
}

// Starts a new ring. Clearing both flags lets BeforeThrow accept a tap again, and pitchTime
// restarts together with the ring's animation.
void UIPlaying::ShowTiming() {
  pitchTime = 0;
  isFinish = false;
  isClose = false;
  Show(dialogGame.pitchAll);
  if (dialogGame.pitchController) dialogGame.pitchController->BringIn(TimePct() * 2.5f);
}

// Elapsed time as a fraction of the ring's run. The 2.5 must match the duration given to BringIn
// in ShowTiming, or the judged timing would drift from the ring on screen. With a TimePct of 1, a
// tap after 1.3 seconds gives 0.52, a good release.
float UIPlaying::Timing() const { return pitchTime / (TimePct() * 2.5f); }

// One tap with two meanings: before the ball is in the air it stops the ring, afterwards it
// swings.
void UIPlaying::Click() {
  if (!isInAir) {
    BeforeThrow();
    return;
  }
  // A swing sets hitTime to 1 and Update counts it down, so further taps in the next second are
  // dropped.
  if (hitTime >= 0) return;
  hitTime = 1;
  // The tutorial's first pitch is swung at through its tap hint only.
  if (FirstTutorialPitch()) return;
  if (driver) driver->Hit();
}

// Only the first tap on a ring counts. The driver gets the timing before the countdown starts, so
// it has the value by the time StartThrow calls it. CloseTiming judges the same value, as
// pitchTime moves only in Update.
void UIPlaying::BeforeThrow() {
  if (isFinish || isClose) return;
  isFinish = true;
  if (driver) driver->SetThrowOffset(Timing());
  CloseTiming();
}

void UIPlaying::CloseTiming() {
  isClose = true;
  const std::string word = TimingWord(Timing());
  if (PitchController* ring = dialogGame.pitchController.get()) {
    // The word itself decides which way the ring leaves, so a new wording in TimingWord must be
    // changed here too.
    if (word == "Great!") ring->GoodDismiss();
    else ring->BadDismiss();
  }
  ShowDialogMidText(word);
  if (InTutorial()) LogTutorialRing(Timing());
  closeCountdown_ = 1;
  thrown_ = false;
}

// For example, 0.3 is too early, 0.5 great and 0.7 too late.
const char* UIPlaying::TimingWord(float t) {
  if (t > kGoodFrom && t < kGoodTo) return "Great!";
  return t < kGoodFrom ? "Too Early!" : "Too Late!";
}

// Packs the pitch and its result into one step number. The last digit is 0 for good, 1 early, 2
// late and 3 untapped; untapped is tested first because it would otherwise count as late. With no
// pitch thrown yet, a timing of 0.7 gives 10 * 8 + 2 = 82; from two pitches on the tens stay at
// 100.
void UIPlaying::LogTutorialRing(float t) const {
  const int code = t > kRingUntapped ? 3 : t > kGoodFrom && t < kGoodTo ? 0 : t < kGoodFrom ? 1 : 2;
  LogTutorialStep(10 * std::min(PitchesThrown() + 8, 10) + code);
}

// Puts the scale back to one so that the next ring starts at its normal size.
void UIPlaying::FinishRing() {
  Hide(dialogGame.pitchAll);
  if (dialogGame.pitchAll) dialogGame.pitchAll->transform()->SetLocalScale(sv::Vector3::one());
}

// Reads the aim from the ball sprite, which is hidden by now but still where AimAt left it.
void UIPlaying::StartThrow() {
  if (driver) driver->StartThrowPitchInThrow(GetTargetX(), GetTargetY());
}

void UIPlaying::StartPickOff() {
  if (driver) driver->StartPickOff();
}

void UIPlaying::Reset() {
  Hide(dialogGame.spriteBoxInHit);
  Hide(dialogGame.spriteBall);
  Hide(dialogGame.spritePress);
  Hide(dialogGame.spriteBoxInThrow);
  Hide(dialogGame.spriteSpeedBg);
  Hide(dialogGame.spriteBallHit);
  Hide(dialogGame.spritePickOff);
}

// Marks where the last pitch crossed and puts the speed panel 100 units beside it. When the user
// bats, the ball mark is placed in the batting box, scaled by fHitX and fHitY; when he pitches,
// the aiming ball and the throwing box are used again. A target of (3, 2) lies one fHitX from the
// batting box's middle, at the same height.
void UIPlaying::ShowBallSpeed() {
  if (!driver) return;
  const PitchShown pitch = driver->LastPitch();
  const sv::Vector3 offset(100, 0, 0);
  if (driver->UserBats()) {
    const sv::Vector3 box = Local(dialogGame.spriteBoxInHit);
    const sv::Vector3 at(box.x + (pitch.targetX - 2) * fHitX, box.y + (pitch.targetY - 2) * fHitY,
                         0);
    Place(dialogGame.spriteBallHit, at);
    Show(dialogGame.spriteBoxInHit);
    Show(dialogGame.spriteBallHit);
    Place(dialogGame.spriteSpeedBg, at + offset);
  } else {
    // The ball has to be moved first, because the panel's place is taken from it.
    SetTargetXY(pitch.targetX, pitch.targetY);
    Place(dialogGame.spriteSpeedBg, Local(dialogGame.spriteBall) + offset);
    Show(dialogGame.spriteBall);
    Show(dialogGame.spriteBoxInThrow);
  }
  // Without a speed in the pitch table the panel names the pitch only.
  SetLabel(dialogGame.labelSpeed, pitch.speed > 0 ? std::to_string(pitch.speed) + "MPS" : "");
  SetLabel(dialogGame.labelPitch, pitch.name);
  Show(dialogGame.spriteSpeedBg);
}

// Leaves the throwing box and its ball on screen; HideSpeedAndBox clears those as well.
void UIPlaying::HideSpeed() {
  Hide(dialogGame.spriteSpeedBg);
  Hide(dialogGame.spriteBoxInHit);
  Hide(dialogGame.spriteBallHit);
}

void UIPlaying::HideSpeedAndBox() {
  HideSpeed();
  Hide(dialogGame.spriteBoxInThrow);
  Hide(dialogGame.spriteBall);
  Hide(dialogGame.spritePickOff);
}

// Shows a caption that leaves again as soon as it has come in. Style 0 also brings up the batter's
// panel when his overall rating is above 5.
void UIPlaying::ShowText(const std::string& text, int style) {
  if (style == 0) {
    const PlayerData* batter = driver ? driver->CurrentBatter() : nullptr;
    if (batter && batter->OverallRating > 5) ShowHomeRunPlayer();
  }
  if (auto* caption = Open<DialogText>(dialogText, textRoot.get(), false)) {
    caption->Setup(text, style, TextBringInComplete);
    caption->Show();
  }
}

void UIPlaying::ShowDialogMidText(const std::string& text) {
  const AppManager* app = AppManager::instance.get();
  // The limit itself still passes: at 10 innings the word shows, at 11 it stops. Without a career
  // it always shows.
  if (app && app->StoreManager && app->StoreManager->myTeamData &&
      app->StoreManager->myTeamData->InningsPlayed > kMidTextInnings) {
    return;
  }
  if (auto* word = Open<DialogMidText>(dialogMidText, popupsRoot.get(), false)) {
    word->Setup(text, TextBringInComplete);
    word->Show();
  }
}

// Update hides the panel when homeRunLeft_ runs out; showing it again restarts the full time.
void UIPlaying::ShowHomeRunPlayer() {
  const PlayerData* batter = driver ? driver->CurrentBatter() : nullptr;
  if (!homeRunPlayer || !batter) return;
  homeRunPlayer->Set(*batter);
  homeRunPlayer->gameObject()->SetActive(true);
  homeRunLeft_ = kHomeRunPanelSeconds;
}

void UIPlaying::UpdateScoreBoard() {
  if (dialogGame.scoreBoard) dialogGame.scoreBoard->UpdateScoreBoard();
}

// Swaps the score board and pause button for the base map. Marker 0 is always on and takes speed4,
// while markers 1 to 3 follow the flags with speed1 to speed3. With only flag1 set, markers 0 and
// 1 show speed4 and speed1.
void UIPlaying::ShowBaseRun(bool flag1, bool flag2, bool flag3, int speed1, int speed2,
                            int speed3, int speed4) {
  Hide(dialogGame.containerBoard);
  Hide(dialogGame.containerPause);
  Show(dialogGame.containerBase);
  const bool on[4] = {true, flag1, flag2, flag3};
  const int speeds[4] = {speed4, speed1, speed2, speed3};
  for (size_t k = 0; k < 4; ++k) {
    if (dialogGame.baseMarkers[k]) dialogGame.baseMarkers[k]->SetActive(on[k]);
    if (on[k]) SetLabel(dialogGame.baseMarkerLabels[k], std::to_string(speeds[k]));
  }
}

// The board is shown before it is updated, because ScoreBoard refreshes its indicators only while
// it is active.
void UIPlaying::HideBaseRun() {
  Show(dialogGame.containerBoard);
  UpdateScoreBoard();
  Show(dialogGame.containerPause);
  Hide(dialogGame.containerBase);
}

sv::Vector3 UIPlaying::BaseRunMapPoint(const sv::Vector3& pos) {
  // An eighth of a turn back about the vertical axis puts second base straight up the map.
  const float a = -45 * sv::Mathf::Deg2Rad;
  // 35 field units become 150 map units, and the origin sits 75 below the map's centre. The origin
  // maps to (0, -75); a point 35 units out along the line x = z maps to (0, 75).
  const float x = (pos.x * std::cos(a) + pos.z * std::sin(a)) / 35 * 150;
  const float z = (-pos.x * std::sin(a) + pos.z * std::cos(a)) / 35 * 150;
  return {x, z - 75, 0};
}

// Hides a marker below -100, which is about 5.8 field units behind the origin. The position is set
// even then.
void UIPlaying::SetBaseRunPosition(sv::GameObject& marker, const sv::Vector3& pos) {
  const sv::Vector3 at = BaseRunMapPoint(pos);
  marker.transform()->SetLocalPosition(at);
  marker.SetActive(at.y >= -100);
}

void UIPlaying::InitPopupObj(sv::GameObject& obj, sv::Transform* parent) {
  obj.transform()->SetParent(parent, false);
  obj.transform()->SetLocalPosition(sv::Vector3::zero());
  obj.transform()->SetLocalRotation(sv::Quaternion::identity());
  // The scale is set to one only for popups without an adjuster of their own.
  if (auto* adjust = obj.GetComponent<AdjustPositionX>()) {
    adjust->Adjust();
  } else {
    obj.transform()->SetLocalScale(sv::Vector3::one());
  }
}

// Builds a popup from its template and returns its dialog component, or null when the template,
// the object or the component is missing, so callers test the result before Setup and Show. For a
// modal dialog OnClose is what brings the time back to normal; a caller that replaced it would
// leave the match at the modal time scale.
template <class D>
D* UIPlaying::Open(const Template& make, sv::Transform* parent, bool modal) {
  if (!make) return nullptr;
  if (modal) sv::Time::SetTimeScale(kModalTimeScale);
  sv::GameObject* obj = make(parent);
  if (!obj) return nullptr;
  InitPopupObj(*obj, parent);
  D* dialog = obj->GetComponent<D>();
  if (dialog && modal) dialog->OnClose = [this] { OnPopupDismiss(); };
  return dialog;
}

// Sets normal speed, not the scale that was in force before the popup opened.
void UIPlaying::OnPopupDismiss() { sv::Time::SetTimeScale(1); }

void UIPlaying::ShowChange(bool isPitcher, const PlayerData& play0, const PlayerData& play1,
                           const PlayerData* play2, int vitality, std::function<void()> change1,
                           std::function<void()> change2, std::function<void()> back) {
  if (auto* dialog = Open<DialogChange>(dialogChange, popupsRoot.get(), false)) {
    // The rules engine is handed over before Setup, so the dialog already has it while it fills
    // itself in.
    dialog->sim = sim;
    dialog->Setup(isPitcher, play0, play1, play2, vitality, std::move(change1),
                  std::move(change2), std::move(back));
    dialog->Show();
  }
}

void UIPlaying::ShowPitcherInfo(const PlayerData& pitcher, const PlayerData& batter,
                                TeamData& team, bool isPickOff, std::function<void()> pickOff,
                                bool isChange, std::function<void()> change, bool isDrink,
                                std::function<void()> drink, std::function<void()> throwBall) {
  if (auto* dialog = Open<DialogPitcherInfo>(dialogPitcherInfo, popupsRoot.get(), false)) {
    dialog->sim = sim;
    dialog->Setup(pitcher, batter, team, isPickOff, std::move(pickOff), isChange,
                  std::move(change), isDrink, std::move(drink), std::move(throwBall));
    dialog->Show();
  }
}

void UIPlaying::ShowBatterInfo(const PlayerData& pitcher, const PlayerData& batter,
                               const TeamData& team, const GameData& game, bool isBunt,
                               std::function<void()> bunt, bool isSteal,
                               std::function<void()> steal, bool isPinch,
                               std::function<void()> pinch, std::function<void()> hitBall) {
  if (auto* dialog = Open<DialogBatterInfo>(dialogBatterInfo, popupsRoot.get(), false)) {
    dialog->sim = sim;
    dialog->Setup(pitcher, batter, team, game, isBunt, std::move(bunt), isSteal, std::move(steal),
                  isPinch, std::move(pinch), std::move(hitBall));
    dialog->Show();
  }
}

void UIPlaying::ShowBatterChoices(std::function<void()> steal, std::function<void()> hit,
                                  std::function<void()> bunt) {
  if (auto* dialog = Open<DialogBatterChoices>(dialogBatterChoices, popupsRoot.get(), false)) {
    dialog->Setup(std::move(steal), std::move(hit), std::move(bunt));
    dialog->Show();
  }
}

void UIPlaying::ShowGoExtraBase(std::function<void()> goAction, std::function<void()> stayAction,
                                const std::string& result, int baseNum, const std::string& name,
                                int speed) {
  // Modal, unlike the pitcher's and batter's dialogs: the time scale stays changed until the
  // choice closes it.
  if (auto* dialog = Open<DialogGoExtraBase>(dialogGoExtraBase, popupsRoot.get(), true)) {
    dialog->Setup(std::move(goAction), std::move(stayAction), result, baseNum, name, speed);
    dialog->Show();
  }
}

// gameTime is a reference to the caller's own variable, so the dialog can change it and a
// temporary cannot be passed.
void UIPlaying::ShowEndOfInning(const std::string& inning, const std::string& visitName,
                                const std::string& homeName, const std::string& visitScore,
                                const std::string& homeScore, bool bottomHalfEnded,
                                float& gameTime, std::function<void()> autoAction,
                                std::function<void()> playAction) {
  if (auto* dialog = Open<DialogEndOfInning>(dialogEndOfInning, popupsRoot.get(), true)) {
    dialog->Setup(inning, visitName, homeName, visitScore, homeScore, bottomHalfEnded, gameTime,
                  std::move(autoAction), std::move(playAction));
    dialog->Show();
  }
}

void UIPlaying::ShowEndOfGame(const std::string& ans, const std::string& hName,
                              const std::string& hR, const std::string& hH, const std::string& hE,
                              const std::string& vName, const std::string& vR,
                              const std::string& vH, const std::string& vE,
                              std::function<void()> action1) {
  if (auto* dialog = Open<DialogEndOfGame>(dialogEndOfGame, popupsRoot.get(), true)) {
    // Set ahead of Setup, so the dialog knows it was opened from a match before it is filled in.
    dialog->inMatch = true;
    dialog->Setup(ans, hName, hR, hH, hE, vName, vR, vH, vE, std::move(action1));
    dialog->Show();
  }
}

void UIPlaying::ShowPause(std::function<void()> settingAction, std::function<void()> homeAction,
                          std::function<void()> resumeAction) {
  if (driver && driver->IsFinish()) return;
  if (auto* dialog = Open<DialogPause>(dialogPause, popupsRoot.get(), true)) {
    dialog->Setup(std::move(settingAction), std::move(homeAction), std::move(resumeAction));
    dialog->Show();
  }
}

// Drops clicks that follow an accepted one too closely. Unscaled time keeps the delay the same
// while a popup changes the time scale. A refused click does not restart the wait: with a delay of
// 0.3, taps at 0, 0.2 and 0.4 seconds pass, fail and pass.
bool UIPlaying::ProposeClick(sv::Collider*) {
  const float now = sv::Time::unscaledTime();
  if (now - lastClick_ < minClickDelay) return false;
  lastClick_ = now;
  return true;
}

// Button 0 is the tap on the screen: it makes no click sound and ends the opening overlay if that
// is up, otherwise it goes to Click. Buttons 1 to 5 choose a pitch, 6 is the pick-off and 7 the
// pause.
void UIPlaying::OnButtonClick(int buttonId) {
  if (buttonId != 0) PlayClick();
  if (buttonId == 0) {
    if (driver && driver->ShowStart()) driver->EndBeginOfGame();
    else Click();
  } else if (buttonId >= 1 && buttonId <= 5) {
    const std::vector<EPitchType> types = driver ? driver->PitchTypes() : std::vector<EPitchType>{};
    // Button 3 takes types[2]. Without a driver the list is empty, so this test also keeps the
    // null driver from being used.
    if (static_cast<size_t>(buttonId - 1) < types.size()) driver->ChoosePitch(types[buttonId - 1]);
    ShowChoicePosition();
  } else if (buttonId == 6) {
    StartPickOff();
  } else if (buttonId == 7 && driver) {
    driver->ShowPause();
  }
}

// Makes these methods callable by name. The strings are the lookup keys, so renaming a method must
// leave its string as it is unless every user of that name changes too. The table is built once,
// on the first call.
const sv::MethodTable& UIPlaying::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<UIPlaying>()
                                           .Add("Click", &UIPlaying::Click)
                                           .Add("ShowChoicePitch", &UIPlaying::ShowChoicePitch)
                                           .Add("ShowChoiceTiming", &UIPlaying::ShowChoiceTiming)
                                           .Add("ShowWarmUp", &UIPlaying::ShowWarmUp)
                                           .Add("ShowTapHit", &UIPlaying::ShowTapHit)
                                           .Add("ShowBatBall", &UIPlaying::ShowBatBall)
                                           .Add("ShowStrikeOpponent", &UIPlaying::ShowStrikeOpponent)
                                           .Add("OnButtonClick", &UIPlaying::OnButtonClick);
  return table;
}

}  // namespace baseball
