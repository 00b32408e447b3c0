/*
 * Chooses the header's panels once at the start from the single-player type and writes the
 * player's name, passing over any panel, text or player that is absent.
 */
#include "basketball/suite/screens/SingleMainMenu.h"

#include "basketball/suite/data/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(sv::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void SingleMainMenu::Start() {
  GlobalData* data = GlobalData::share.get();
  // Without shared data the type is NONE, neither timed nor challenge, so of the three panels only
  // the balls show.
  const SingleType type = data ? data->_singleType : SingleType::NONE;
  const bool timed = type == SingleType::TIME_ATTACK || type == SingleType::THREE_POINT;
  const bool challenge = type == SingleType::CHALLENGE;
  Show(_timePanel.get(), timed || challenge);
  Show(_targetPanel.get(), challenge);
  Show(_ballPanel.get(), !timed && !challenge);
  const PlayerInfo* player = data ? data->Player() : nullptr;
  if (_playerName && player) _playerName->SetText(player->name);
}

}  // namespace suite
