/*
 * Keeps the level buttons in step with the stored progress. Start brings over earlier progress and
 * opens the first level; Update then rereads the key of every button each frame, so UnlockAll only
 * has to write keys.
 */
#include "sports/axe/LSCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sports/axe/AxeProgress.h"
#include "sports/axe/ButtonCanvas.h"

namespace axe {

void LSCanvas::Start() {
  AxeProgress::CarryOver();
  sv::Prefs::SetInt(AxeProgress::ButtonKey(0), 1);
}

void LSCanvas::Update() {
  if (sv::Input::GetKeyDown(sv::KeyCode::Escape)) return Back();
  for (int i = 0; i < static_cast<int>(allLevels.size()); ++i) Refresh(i);
  // There is no mute button on this screen, so only the volume is applied.
  ButtonCanvas::ApplyMute(nullptr);
}

// Index is zero-based while the caption shows index + 1, so button 0 reads "1". An empty slot in
// the list is skipped.
void LSCanvas::Refresh(int index) {
  sv::Button* button = allLevels[index].get();
  if (!button) return;
  const int key = sv::Prefs::GetInt(AxeProgress::ButtonKey(index));
  if (key != 0 && key != 1) return;
  const bool open = key == 1;
  button->SetInteractable(open);
  if (auto* image = button->GetComponent<sv::Image>()) image->SetColor(open ? unlocked : locked);
  // The search includes inactive children, because a locked button's caption was hidden here and
  // must be found again when the level opens.
  if (auto* caption = button->gameObject()->GetComponentInChildren<sv::Text>(true)) {
    caption->SetText(std::to_string(index + 1));
    caption->gameObject()->SetActive(open);
  }
}

// Starts at 1 because Start has already opened key 0.
void LSCanvas::UnlockAll() {
  for (int i = 1; i <= static_cast<int>(allLevels.size()); ++i) {
    sv::Prefs::SetInt(AxeProgress::ButtonKey(i), 1);
  }
}

void LSCanvas::LevelLoad(std::string scene) { sv::SceneManager::LoadScene(scene); }

void LSCanvas::Back() { sv::SceneManager::LoadScene(AxeProgress::kMainMenu); }

const sv::MethodTable& LSCanvas::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<LSCanvas>()
                                           .Add("UnlockAll", &LSCanvas::UnlockAll)
                                           .Add("LevelLoad", &LSCanvas::LevelLoad)
                                           .Add("Back", &LSCanvas::Back);
  return table;
}

}  // namespace axe
