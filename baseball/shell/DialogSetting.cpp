#include "baseball/shell/DialogSetting.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

constexpr int kBarHeight = 10;

void SizeBar(const sv::Ref<sv::UISprite>& bar, const sv::Ref<sv::GameObject>& knob, int volume) {
  if (bar) bar->SetDimensions(volume, kBarHeight);
  if (knob) knob->transform()->SetLocalPosition({static_cast<float>(volume), 0, 0});
}

}  // namespace

void DialogSetting::Setup() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  const SettingData* settings = ShellServices::Settings();
  if (!settings) return;
  SizeBar(spriteMusic, buttonMusic, settings->musicOn);
  SizeBar(spriteSound, buttonSound, settings->soundOn);
  PlaceNotification();
}

void DialogSetting::PlaceNotification() {
  const SettingData* settings = ShellServices::Settings();
  if (settings && buttonNotification) {
    buttonNotification->transform()->SetLocalPosition(settings->notification ? v3On : v3Off);
  }
}

void DialogSetting::NotificationClick() {
  if (SettingData* settings = ShellServices::Settings()) {
    settings->notification = !settings->notification;
  }
  PlaceNotification();
}

void DialogSetting::CloseAction() {
  ShellServices::Save();
  Close();
}

void DialogSetting::ResetClick() {
  if (!ShellManager::instance) return;
  sv::Ref<DialogSetting> self(this);
  ShellManager::instance->ShowDialogRequest(
      RequestType::ResetSeason,
      [self] {
        if (self) self->YesAction();
      },
      nullptr);
}

void DialogSetting::YesAction() {
  MyTeamData* career = ShellServices::Career();
  if (!career) return;
  career->seasonData.reset();
  career->seasonDiffNum = 1;
  career->seasonYears = 2015;
  ShellServices::Save();
}

void DialogSetting::TutorialsClick() {
  AppManager* app = AppManager::instance.get();
  MyTeamData* career = ShellServices::Career();
  if (!app || !app->GameManger || !app->StorageManager || !career) return;
  std::shared_ptr<GameData> game;
  try {
    auto home = std::make_shared<RosterData>(app->StorageManager->GetQucikGameRoster());
    game = app->GameManger->CreateGame(EMatchType::QuickGame, EMatchInnings::three, home,
                                       career->rosterData);
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("DialogSetting: no tutorial match (") + error.what() + ")");
    return;
  }
  // The replay changes no tutorial flag and is not saved.
  if (!ShellServices::GoToScene(1)) return;
  app->isTutorials = true;
  app->ActiveGame = game;
}

const sv::MethodTable& DialogSetting::Methods() const {
  using D = DialogSetting;
  static const sv::MethodTable table = sv::MethodTable::Of<D>()
                                           .Add("CloseAction", &D::CloseAction)
                                           .Add("NotificationClick", &D::NotificationClick)
                                           .Add("ResetClick", &D::ResetClick)
                                           .Add("TutorialsClick", &D::TutorialsClick);
  return table;
}

}  // namespace baseball
