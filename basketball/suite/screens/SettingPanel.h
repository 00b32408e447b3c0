#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Slider;
}

namespace suite {

// The music and sound switches, as two sliders from 0 (off) to 1 (on).
class SettingPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SettingPanel";

  sv::Ref<sv::Slider> _musicBar;
  sv::Ref<sv::Slider> _audioBar;

  void OnEnable() override;
  // A slider moved to the state it shows already changes nothing.
  void MusicSetting(float val);
  void AudioSetting(float val);

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
