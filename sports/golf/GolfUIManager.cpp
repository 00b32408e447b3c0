/*
 * Switches golf's menus and panels according to the game manager's status, and reloads scenes to
 * move on. Start reads the status to choose between the level buttons and the game menu; a level
 * button then spawns its level, and GameResult later shows the outcome. The result buttons raise
 * the stored level, reset the status or leave both alone before loading, and that choice decides
 * what the next Start shows.
 */
#include "sports/golf/GolfUIManager.h"

#include <string>

#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sports/golf/GolfGameManager.h"
#include "sports/golf/GolfLevelManagers.h"
#include "sports/golf/GolfSingleton.h"
#include "sports/golf/GolfSoundManager.h"

namespace golf {
namespace {

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

GolfGameStatus Status() {
  return GolfGameManager::singleton ? GolfGameManager::singleton->gameStatus
                                    : GolfGameStatus::None;
}

}  // namespace

sv::Ref<GolfUIManager> GolfUIManager::instance;

void GolfUIManager::Awake() {
  // Runs before the singleton check, so a duplicate about to be removed also empties the bar it
  // refers to.
  PowerBar(0);
  GolfSingleton::Take(instance, *this);
}

void GolfUIManager::OnDestroy() {
  GolfSingleton::Release(instance, *this);
}

void GolfUIManager::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  const GolfGameStatus status = Status();
  // Buttons are built only for status None. After a failed or completed level the main menu is
  // skipped, and with Playing neither branch changes the menus.
  if (status == GolfGameStatus::None) MakeLevelButtons();
  if (status == GolfGameStatus::Failed || status == GolfGameStatus::Complete) {
    Show(mainMenu, false);
    Show(gameMenu, true);
  }
}

void GolfUIManager::MakeLevelButtons() {
  GolfLevelManagers* levels = GolfLevelManagers::instance.get();
  if (!container || !levels) return;
  const int count = static_cast<int>(levels->levelDatas.size());
  for (int i = 0; i < count; ++i) {
    // Lays the buttons out four to a row, 110 apart, with x running from -165 to 165. For i = 5
    // the column is 1 and the row is 1, giving position (-55, -110) and the label "6".
    sv::Button& button = hub::CanvasKit::MakeButton(
        "LevelButton", *container, std::to_string(i + 1), {0.2f, 0.55f, 0.3f}, {90, 90},
        {static_cast<float>(i % 4) * 110 - 165, -static_cast<float>(i / 4) * 110}, *this, "LevelButton");
    // MakeButton has already been given the method name, so the handler is cleared before binding
    // again with the index; LevelButton needs that argument.
    button.onClick = {};  // the button's own place goes with the call
    button.onClick.Bind(*this, "LevelButton", i);
  }
}

void GolfUIManager::LevelButton(int index) {
  Show(mainMenu, false);
  Show(gameMenu, true);
  if (GolfGameManager::singleton) GolfGameManager::singleton->currentLevelIndex = index;
  if (GolfLevelManagers::instance) GolfLevelManagers::instance->SpawnLevel(index);
}

void GolfUIManager::PowerBar(float fill) {
  if (powerBar) powerBar->SetFillAmount(fill);
}

void GolfUIManager::ShotText(int shots) {
  if (shotText) shotText->SetText(std::to_string(shots));
}

void GolfUIManager::RaiseStoredLevel() {
  // Each call adds one to the saved value, so 4 becomes 5. A result must therefore go through
  // either `next` or `NextBtn`, not both.
  sv::Prefs::SetInt(GolfLevelManagers::kLevelKey, sv::Prefs::GetInt(GolfLevelManagers::kLevelKey) + 1);
}

void GolfUIManager::Reload() {
  sv::SceneManager::LoadScene(sv::SceneManager::GetActiveScene().buildIndex());
}

void GolfUIManager::next() {
  RaiseStoredLevel();
  sv::SceneManager::LoadScene(kChainStart);
}

void GolfUIManager::NextBtn() {
  RaiseStoredLevel();
  Reload();
}

// Leaves the stored level and the status as they are, so a retry after a failure does not advance.
void GolfUIManager::NextRetryBtn() { Reload(); }

void GolfUIManager::HomeBtn() {
  // The status must be None before the reload, because Start builds the level buttons only then.
  if (GolfGameManager::singleton) GolfGameManager::singleton->gameStatus = GolfGameStatus::None;
  Reload();
}

void GolfUIManager::GameResult() {
  GolfSoundManager* sounds = GolfSoundManager::instance.get();
  switch (Status()) {
    case GolfGameStatus::Failed:
      Show(LevelFailedPanel, true);
      if (sounds) sounds->PlayFx(FxTypes::GAMEOVERFX);
      break;
    case GolfGameStatus::Complete:
      // Despite its name, gameOverPanel is the panel for a win; a loss uses LevelFailedPanel.
      Show(gameOverPanel, true);
      Show(Particle, true);
      if (sounds) sounds->PlayFx(FxTypes::GAMECOMPLETEFX);
      break;
    default:
      break;
  }
}

const sv::MethodTable& GolfUIManager::Methods() const {
  // These strings are the names that buttons bind to, so renaming a method's entry also means
  // changing its bindings, such as "LevelButton" above.
  static const sv::MethodTable table = sv::MethodTable::Of<GolfUIManager>()
                                           .Add("next", &GolfUIManager::next)
                                           .Add("NextBtn", &GolfUIManager::NextBtn)
                                           .Add("NextRetryBtn", &GolfUIManager::NextRetryBtn)
                                           .Add("HomeBtn", &GolfUIManager::HomeBtn)
                                           .Add("LevelButton", &GolfUIManager::LevelButton);
  return table;
}

}  // namespace golf
