/*
 * Links the two sliders to the saved music and sound switches: opening the panel sets the bars
 * from the stored state, and a changed setting is saved and then resumes or pauses playback.
 */
#include "basketball/suite/screens/SettingPanel.h"

#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/data/GlobalData.h"
#include "platform/ui/Slider.h"

namespace suite {

void SettingPanel::OnEnable() {
  if (_musicBar) _musicBar->SetValue(GlobalData::IsBMGOn() ? 1 : 0);
  if (_audioBar) _audioBar->SetValue(GlobalData::IsAudioOn() ? 1 : 0);
}

void SettingPanel::MusicSetting(float val) {
  // The fraction is cut off, so 0.9 gives 0 and counts as off, while 1 means on.
  const int on = static_cast<int>(val);
  // An unchanged state stops here, with no save and no second resume or pause.
  if (on == (GlobalData::IsBMGOn() ? 1 : 0)) return;
  GlobalData::SaveBMGPrefs(on);
  GameBMGController* music = GameBMGController::share.get();
  if (!music) return;
  if (on == 1) {
    music->Resume();
  } else {
    music->Pause();
  }
}

void SettingPanel::AudioSetting(float val) {
  const int on = static_cast<int>(val);
  if (on == (GlobalData::IsAudioOn() ? 1 : 0)) return;
  // Saved before the controller is looked up, so the choice is kept even when there is none.
  GlobalData::SaveAudioPrefs(on);
  GameSoundController* sound = GameSoundController::share.get();
  if (!sound) return;
  if (on == 1) {
    sound->Resume();
  } else {
    sound->Pause();
  }
}

const sv::MethodTable& SettingPanel::Methods() const {
  using M = SettingPanel;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("MusicSetting", &M::MusicSetting)
                                           .Add("AudioSetting", &M::AudioSetting);
  return table;
}

}  // namespace suite
