#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class AudioSource;
class Image;
class Text;
}  // namespace sv

namespace archery {

// The archery menus' sound switch: each click flips "SoundStatus" (0 on, 1 off); the button
// shows the stored state.
class SoundBtnScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SoundBtnScript";

  int clickCount = 0;
  sv::Ref<sv::Image> SoundBtnImg;
  sv::Ref<sv::Text> caption;
  sv::Color SoundOn{0.2f, 0.6f, 0.3f}, SoundOff{0.5f, 0.2f, 0.2f};

  static bool Muted();

  void Start() override;
  void Update() override;
  void onClick();

  const sv::MethodTable& Methods() const override;
};

// The menus' music, muted while the sound switch is off. It ends the skill menu's surviving
// tune as it starts, so that one tune plays and the sound switch rules it.
class MusicObj : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MusicObj";

  sv::Ref<sv::AudioSource> source;

  void Start() override;
  void Update() override;
};

}  // namespace archery
