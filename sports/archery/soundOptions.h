#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioSource;
}

namespace archery {

// The skill-level menu's tune, kept playing across scene loads until a scene with music of its
// own (a MusicObj) takes over. Only the first one lives: a copy that a later visit to the menu
// brings is removed at once, so the tune neither restarts nor doubles. Releasing the M key
// mutes and unmutes it.
class soundOptions : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "soundOptions";
  static constexpr float kVolume = 0.25f;

  sv::Ref<sv::AudioSource> source;
  bool isMuted = false;

  void Start() override;
  void Update() override;
  // Ends the surviving tune, if one plays: the scene's own music starts instead.
  static void GiveWay();

 private:
  static sv::Ref<soundOptions> alive_;
};

}  // namespace archery
