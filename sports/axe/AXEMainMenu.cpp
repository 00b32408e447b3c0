#include "sports/axe/AXEMainMenu.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/axe/ButtonCanvas.h"

namespace axe {

void AXEMainMenu::Start() {
  if (!bestScore) return;
  const int best = sv::Prefs::GetInt(ButtonCanvas::kBestKey);
  bestScore->SetText("BEST SCORE: " + std::to_string(best));
  bestScore->gameObject()->SetActive(best != 0);
}

void AXEMainMenu::Update() {
  if (sv::Input::GetKeyDown(sv::KeyCode::Escape)) sv::Application::Quit();
  ButtonCanvas::ApplyMute(muteButton.get());
}

void AXEMainMenu::Play() { sv::SceneManager::LoadScene(ButtonCanvas::kLevelSelection); }

void AXEMainMenu::MuteUnmute() {
  const int mute = sv::Prefs::GetInt(ButtonCanvas::kMuteKey);
  if (mute == 0 || mute == 1) sv::Prefs::SetInt(ButtonCanvas::kMuteKey, 1 - mute);
}

const sv::MethodTable& AXEMainMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<AXEMainMenu>()
                                           .Add("Play", &AXEMainMenu::Play)
                                           .Add("MuteUnmute", &AXEMainMenu::MuteUnmute);
  return table;
}

void BGMusic::Start() {
  if (sv::GameObject::FindGameObjectsWithTag(kTag).size() > 1) {
    sv::Object::Destroy(gameObject());
    return;
  }
  sv::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace axe
