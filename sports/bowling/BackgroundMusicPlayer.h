#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"

namespace sv {
class AudioClip;
}

namespace bowling {

// The tune of each lane theme by id; "sound/reality" for any id outside 0 to 6.
class SoundConst {
 public:
  static const char* tunePath(int sceneId);
  static std::shared_ptr<const sv::AudioClip> getSceneBackgroundMusic(int sceneId);
};

// Loops the chosen theme's tune at the stored music volume when it wakes; below 0.08 nothing
// plays.
class BackgroundMusicPlayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BackgroundMusicPlayer";
  static constexpr float kQuietest = 0.08f;
  void Awake() override;
};

}  // namespace bowling
