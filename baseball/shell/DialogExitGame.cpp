/*
 * Lays out the quit question according to whether the host's small full-screen ad is ready, then
 * carries out the answer. Setup picks one of two fixed arrangements, and the button handlers
 * either quit the application or hide the ad and close the dialog.
 */
#include "baseball/shell/DialogExitGame.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace baseball {
namespace {

void Place(const sv::Ref<sv::GameObject>& obj, const sv::Vector3& at) {
  if (obj) obj->transform()->SetLocalPosition(at);
}

}  // namespace

void DialogExitGame::Setup() {
  if (Platform::IsFullScreenSmallReady()) {
    Platform::ShowFullScreenExitSmall();
    SetOpen();
  } else {
    SetClose();
  }
}

void DialogExitGame::SetOpen() {
  // The button at -150 and the label at 250 leave 400 units between them for the ad.
  Place(button, {0, -150, 0});
  Place(label, {0, 250, 0});
}

void DialogExitGame::SetClose() {
  Place(button, {0, 60, 0});
  Place(label, {0, 60, 0});
}

void DialogExitGame::YesAction() {
  // Notifications are set ahead of the request to quit, while the game is still running.
  AppManager::SetNotification();
  sv::Application::Quit();
}

void DialogExitGame::NoAction() {
  // Runs whether or not Setup showed an ad, since the dialog does not record which layout it
  // chose.
  Platform::HideFullScreenSmall();
  Close();
}

void DialogExitGame::ShowMoreGames() { Platform::ShowMoreGames(); }

const sv::MethodTable& DialogExitGame::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogExitGame>()
                                           .Add("YesAction", &DialogExitGame::YesAction)
                                           .Add("NoAction", &DialogExitGame::NoAction)
                                           .Add("ShowMoreGames", &DialogExitGame::ShowMoreGames);
  return table;
}

}  // namespace baseball
