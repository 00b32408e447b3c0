/*
 * Runs one attempt of an axe level, from counting the targets to storing the outcome. Start calls
 * Reset, which sets the number of axes and draws their icons; each throw then reports through
 * Axed. Update polls the scene by tag for the win, watches the axe count for the loss, and redraws
 * the HUD from the stored values. Delayed steps run through Invoke by method name, so the flags
 * win, lose and loseTimer_ decide which of them still count when they fire.
 */
#include "sports/axe/ButtonCanvas.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/axe/AxeRules.h"
#include "sports/axe/BossScript.h"

namespace axe {
namespace {

// Icons are 26 wide and 34 apart, which leaves a gap of 8.
constexpr float kIconSpacing = 34;
const sv::Vector2 kIconSize{26, 46};

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

sv::Ref<ButtonCanvas> ButtonCanvas::instance;

void ButtonCanvas::Awake() { instance = this; }

// Clears the shared reference only while it still points here, so a canvas that woke later keeps
// its own registration.
void ButtonCanvas::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void ButtonCanvas::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  Reset();
}

BossScript* ButtonCanvas::Boss() {
  sv::GameObject* boss = sv::GameObject::FindWithTag("BossParent");
  return boss ? boss->GetComponent<BossScript>() : nullptr;
}

// Pending Invokes are cancelled first, or a PostLose scheduled by the previous attempt could end
// the new one. The axe count comes from the target groups present at this moment, so the layout
// must already be in place.
void ButtonCanvas::Reset() {
  CancelInvoke();
  StopAllCoroutines();
  axeOver = win = lose = next = loseTimer_ = false;
  const int groups = static_cast<int>(sv::GameObject::FindGameObjectsWithTag("TargetParent").size());
  BossScript* boss = Boss();
  axes = AxeRules::AxeCount(groups, boss);
  if (boss && bossSlider) {
    bossSlider->SetMaxValue(boss->health);
    bossSlider->SetValue(boss->health);
  }
  if (RemainningAxe) RemainningAxe->SetText(std::to_string(axes));
  MakeIcons();
}

// One icon per axe, left to right; a thrown axe's icon greys out.
void ButtonCanvas::MakeIcons() {
  for (auto& icon : icons_) {
    if (icon) sv::Object::Destroy(icon->gameObject());
  }
  icons_.clear();
  if (!axesParent) return;
  for (int i = 0; i < axes; ++i) {
    auto& box = hub::CanvasKit::Box("AxeIcon", *axesParent, kIconSize, {i * kIconSpacing, 0});
    icons_.push_back(&hub::CanvasKit::Fill(box, sv::Color::white(), false));
    icons_.back()->SetSprite("Axe");
  }
}

// Greys the last icon still lit, so the row empties from the right: with 3 axes the first throw
// greys index 2 and leaves 2. At 0 axes the index wraps to a huge size_t and fails the bounds
// check.
void ButtonCanvas::Axed() {
  const auto index = static_cast<size_t>(axes - 1);
  if (index < icons_.size() && icons_[index]) icons_[index]->SetColor(disabledColor);
  axes -= 1;
  if (RemainningAxe) RemainningAxe->SetText(std::to_string(axes));
  if (axes <= 0) axeOver = true;
}

void ButtonCanvas::AddScore(int score) {
  sv::Prefs::SetInt(kScoreKey, sv::Prefs::GetInt(kScoreKey) + score);
}

// CheckWin runs before CheckLose, and both stop once the attempt is decided. ShowFailed is called
// on every frame while lose holds, whereas next is cleared at once so that PostWin schedules its
// steps a single time.
void ButtonCanvas::Update() {
  if (!win && !lose) {
    CheckWin();
    CheckLose();
  }
  if (lose) hub::ChainResult::ShowFailed();
  if (next) {
    next = false;
    PostWin();
  }
  ShowHud();
  if (sv::Input::GetKeyDown(sv::KeyCode::Escape)) LoadIfBuilt(kLevelSelection);
}

// Targets and boss are found by tag, so a group counts as cleared once no object with its tag is
// found.
void ButtonCanvas::CheckWin() {
  if (lose) return;
  if (!sv::GameObject::FindGameObjectsWithTag("TargetParent").empty()) return;
  if (sv::GameObject::FindWithTag("BossParent")) return;
  next = true;
  win = true;
}

// Starts the countdown once; loseTimer_ keeps later frames from scheduling it again. The last axe
// may still be in the air, so nothing is decided here.
void ButtonCanvas::CheckLose() {
  if (axes != 0) return;
  if (loseTimer_) return;
  sv::Debug::Log("Loseee");
  loseTimer_ = true;
  Invoke("PostLose", kLoseDelay);
}

// A win reached during the delay, or a loss already set, makes this late call do nothing.
void ButtonCanvas::PostLose() {
  if (win || lose || !axeOver) return;
  lose = true;
  LogBestScore();
}

// Both delays count from now: the particles show after 0.5 s and the panel after 0.5 + 1.5 = 2 s.
void ButtonCanvas::PostWin() {
  Invoke("Celebrate", kCelebrationDelay);
  Invoke("Complete", kCelebrationDelay + kPanelDelay);
}

void ButtonCanvas::Celebrate() { Show(winParticles.get(), true); }

// Marks the level as done by storing 1 under the active scene's own name.
void ButtonCanvas::Complete() {
  sv::Prefs::SetInt(sv::SceneManager::GetActiveScene().name(), 1);
  hub::ChainResult::ShowWon();
}

// Moves the running score into the best score if it is higher, then zeroes it, so points do not
// carry into the next attempt after a loss.
void ButtonCanvas::LogBestScore() {
  const int score = sv::Prefs::GetInt(kScoreKey);
  if (score > sv::Prefs::GetInt(kBestKey)) sv::Prefs::SetInt(kBestKey, score);
  sv::Prefs::SetInt(kScoreKey, 0);
}

// Reads the stored values each frame, so AddScore, ResetAll and ToggleMute need no redraw of their
// own.
void ButtonCanvas::ShowHud() {
  if (levelNumber) levelNumber->SetText("LEVEL " + sv::SceneManager::GetActiveScene().name());
  if (scoreText) scoreText->SetText(std::to_string(sv::Prefs::GetInt(kScoreKey)));
  if (bestScoreText) {
    bestScoreText->SetText("BEST SCORE: " + std::to_string(sv::Prefs::GetInt(kBestKey)));
  }
  if (bossSlider) {
    const bool boss = sv::GameObject::FindWithTag("BossParent") != nullptr;
    if (bossSlider->gameObject()->activeSelf() != boss) bossSlider->gameObject()->SetActive(boss);
  }
  ApplyMute(muteButton.get());
}

void ButtonCanvas::ApplyMute(sv::Image* button) {
  const bool muted = Muted();
  sv::AudioListener::SetVolume(muted ? 0.0f : 1.0f);
  if (button) button->SetSprite(muted ? "Mute" : "Unmute");
}

// A level played from the selection returns there and leaves the chain's stored level untouched.
void ButtonCanvas::NextLevel() {
  if (menuLevel > 0) return LoadIfBuilt(kLevelSelection);
  sv::Prefs::SetInt(kLevelKey, AxeRules::NextLevel(sv::Prefs::GetInt(kLevelKey)));
  sv::SceneManager::LoadScene(currentscene + 2);
}

void ButtonCanvas::Restart() {
  sv::SceneManager::LoadScene(sv::SceneManager::GetActiveScene().buildIndex());
}

void ButtonCanvas::LevelSelection() {
  LogBestScore();
  LoadIfBuilt(kLevelSelection);
}

// The chained level has no stand-alone menus: a scene that is not in the build is not asked for.
void ButtonCanvas::LoadIfBuilt(const char* scene) {
  if (sv::SceneManager::Find(scene)) {
    sv::SceneManager::LoadScene(scene);
  } else {
    sv::Debug::Log(std::string("ButtonCanvas: no scene \"") + scene + "\" in this build");
  }
}

void ButtonCanvas::ResetAll() {
  sv::Prefs::SetInt(kBestKey, 0);
  sv::Prefs::SetInt(kScoreKey, 0);
}

// Any non-zero value (a 2 from another build too) is muted, so the switch always unmutes it.
bool ButtonCanvas::Muted() { return sv::Prefs::GetInt(kMuteKey) != 0; }

void ButtonCanvas::ToggleMute() { sv::Prefs::SetInt(kMuteKey, Muted() ? 0 : 1); }

// PostLose, Celebrate and Complete are listed under the same strings that Invoke is given above;
// rename both together.
const sv::MethodTable& ButtonCanvas::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ButtonCanvas>()
                                           .Add("NextLevel", &ButtonCanvas::NextLevel)
                                           .Add("Restart", &ButtonCanvas::Restart)
                                           .Add("FailRestart", &ButtonCanvas::FailRestart)
                                           .Add("LevelSelection", &ButtonCanvas::LevelSelection)
                                           .Add("ResetAll", &ButtonCanvas::ResetAll)
                                           .Add("MuteUnmute", &ButtonCanvas::MuteUnmute)
                                           .Add("PostLose", &ButtonCanvas::PostLose)
                                           .Add("Celebrate", &ButtonCanvas::Celebrate)
                                           .Add("Complete", &ButtonCanvas::Complete);
  return table;
}

}  // namespace axe
