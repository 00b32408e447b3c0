/*
 * Runs two dialogs that stop the match: the score between half innings and the pause menu. Both
 * can bring up the feature view in Setup, and PlayAction and Leave take it down again before
 * closing. TakeAnswer guards these two exits, so a second press does nothing.
 */
#include "baseball/screen/DialogEndOfInning.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"

namespace baseball {
namespace {

// A top half ends with an advert only after this much match time.
constexpr float kAdvertAfterSeconds = 60;

// False as well when the app, the store or the team data is missing.
bool FirstPlayDone() {
  const AppManager* app = AppManager::instance.get();
  return app && app->StoreManager && app->StoreManager->myTeamData &&
         app->StoreManager->myTeamData->tutorialsData.firstPlay;
}

}  // namespace

void DialogEndOfInning::Setup(const std::string& inningText, const std::string& visit,
                              const std::string& home, const std::string& visitRuns,
                              const std::string& homeRuns, bool bottomHalfEnded, float& gameTime,
                              std::function<void()> autoAction,
                              std::function<void()> playAction) {
  Platform::ShowFeatureView();
  // The clock is tested before it is cleared. A top half that ends at 45 seconds brings no advert,
  // nor does one at exactly 60.
  if (bottomHalfEnded || gameTime > kAdvertAfterSeconds) Platform::ShowFullScreenSmall();
  // gameTime is the caller's own variable, passed by reference, so this restarts the count for the
  // next half.
  gameTime = 0;
  if (AudioManager::instance) AudioManager::instance->PlaySound(SoundIds::BgmTransfer);
  AutoPlayaction = std::move(autoAction);
  Playaction = std::move(playAction);
  SetLabel(inning, inningText);
  SetLabel(visitName, visit);
  SetLabel(visitScore, visitRuns);
  SetLabel(homeName, home);
  SetLabel(homeScore, homeRuns);
}

void DialogEndOfInning::PlayAction() {
  if (!TakeAnswer()) return;
  // Written out instead of using Answer because the feature view has to go as well; here the
  // callback runs before the click sound.
  if (Playaction) Playaction();
  PlayClick();
  Platform::HideFeatureView();
  Close();
}

const sv::MethodTable& DialogEndOfInning::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogEndOfInning>()
          .Add("PlayAction", &DialogEndOfInning::PlayAction)
          .Add("AutoPlayAction", &DialogEndOfInning::AutoPlayAction);
  return table;
}

void DialogPause::Setup(std::function<void()> setting, std::function<void()> home,
                        std::function<void()> resume) {
  const AppManager* app = AppManager::instance.get();
  // The view is held back only in a tutorial whose first play is not done; with no app it is
  // shown.
  if (!(app && app->isTutorials && !FirstPlayDone())) Platform::ShowFeatureView();
  settingAction = std::move(setting);
  homeAction = std::move(home);
  resumeAction = std::move(resume);
}

// The shared way out for home and resume. The view is hidden even if Setup did not ask for it.
void DialogPause::Leave(const std::function<void()>& action) {
  if (!TakeAnswer()) return;
  PlayClick();
  if (action) action();
  Platform::HideFeatureView();
  Close();
}

// Takes no answer, so settings can be opened repeatedly and home or resume still work afterwards.
void DialogPause::SettingAction() {
  if (settingAction) settingAction();
}

const sv::MethodTable& DialogPause::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogPause>()
                                           .Add("HomeAction", &DialogPause::HomeAction)
                                           .Add("ResumeAction", &DialogPause::ResumeAction)
                                           .Add("SettingAction", &DialogPause::SettingAction);
  return table;
}

}  // namespace baseball
