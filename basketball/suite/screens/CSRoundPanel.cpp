/*
 * Shows the number of the coming set, then starts it after a pause.
 */
#include "basketball/suite/screens/CSRoundPanel.h"

#include <string>

#include "basketball/suite/modes/ChampionshipsController.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace suite {

void CSRoundPanel::OnEnable() {
  if (_roundText && _controller) _roundText->SetText("Round " + std::to_string(_controller->Round()));
  StartCoroutine(Begin());
}

sv::Routine CSRoundPanel::Begin() {
  co_await sv::WaitForSeconds(kPause * sv::Time::timeScale());
  // The controller is tested again, as it may have gone during the pause.
  if (_controller) _controller->Play();
}

}  // namespace suite
