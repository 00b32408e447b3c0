/*
 * Runs the axe menu's title effect, its buttons and the music that outlasts it. Start prepares the
 * labels and schedules AxeHit, while the button methods pass their work on to ButtonCanvas,
 * Servicemanager or the browser. The mute state and the best score's key belong to ButtonCanvas,
 * so the menu keeps no copy of either.
 */
#include "sports/axe/AXEMainMenu.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Browser.h"
#include "platform/services/CameraShaker.h"
#include "platform/ui/Text.h"
#include "sports/axe/ButtonCanvas.h"
#include "sports/axe/Servicemanager.h"

namespace axe {

void AXEMainMenu::Start() {
  if (crack) crack->SetActive(false);
  // Scheduled before the bestScore check, so the axe still strikes in a menu without that label.
  Invoke("AxeHit", axeSoundAfter);
  if (!bestScore) return;
  const int best = sv::Prefs::GetInt(ButtonCanvas::kBestKey);
  bestScore->SetText("BEST SCORE: " + std::to_string(best));
  bestScore->gameObject()->SetActive(best != 0);
}

void AXEMainMenu::Update() {
  if (sv::Input::GetKeyDown(sv::KeyCode::Escape)) sv::Application::Quit();
  // Applied each frame, so the button's picture follows the mute state wherever it was changed.
  ButtonCanvas::ApplyMute(muteButton.get());
}

void AXEMainMenu::Play() { sv::SceneManager::LoadScene(ButtonCanvas::kLevelSelection); }

void AXEMainMenu::MuteUnmute() { ButtonCanvas::ToggleMute(); }

void AXEMainMenu::AxeHit() {
  if (axeAs) axeAs->PlayOneShot(axeAs->clip, 0.6f);
  if (crack) crack->SetActive(true);
  if (sv::CameraShaker* shaker = sv::CameraShaker::instance()) shaker->ShakeOnce(3, 7, 0, 0.8f);
}

void AXEMainMenu::LeaderboardUI() {
  if (Servicemanager::instance) Servicemanager::instance->ShowLeaderBoard();
}

void AXEMainMenu::Rating() { sv::Browser::Open(link); }

const sv::MethodTable& AXEMainMenu::Methods() const {
  // AxeHit is listed beside the button handlers because Start invokes it by name.
  static const sv::MethodTable table = sv::MethodTable::Of<AXEMainMenu>()
                                           .Add("Play", &AXEMainMenu::Play)
                                           .Add("MuteUnmute", &AXEMainMenu::MuteUnmute)
                                           .Add("LeaderboardUI", &AXEMainMenu::LeaderboardUI)
                                           .Add("Rating", &AXEMainMenu::Rating)
                                           .Add("AxeHit", &AXEMainMenu::AxeHit);
  return table;
}

void BGMusic::Start() {
  // The count includes this object, which must carry the tag itself. The first copy finds 1 and
  // stays; one brought by a later scene load finds 2 and removes itself, leaving the running music
  // alone.
  if (sv::GameObject::FindGameObjectsWithTag(kTag).size() > 1) {
    sv::Object::Destroy(gameObject());
    return;
  }
  sv::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace axe
