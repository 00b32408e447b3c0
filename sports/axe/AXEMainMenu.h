#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace sv

namespace axe {

// The stand-alone axe game's main menu: the best score (hidden while there is none), play
// (the level selection) and the mute switch; the back key quits.
class AXEMainMenu : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AXEMainMenu";

  sv::Ref<sv::Text> bestScore;
  sv::Ref<sv::Image> muteButton;
  // The axe that strikes the title a moment after the menu opens: its sound, the crack it
  // leaves, and when.
  sv::Ref<sv::AudioSource> axeAs;
  sv::Ref<sv::GameObject> crack;
  float axeSoundAfter = 0.6f;
  std::string link;  // the game's store page, for the rating button

  void Start() override;
  void Update() override;
  void Play();
  void MuteUnmute();
  void LeaderboardUI();
  void Rating();
  void AxeHit();

  const sv::MethodTable& Methods() const override;
};

// The menus' music: kept across scene loads, one copy only.
class BGMusic : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BGMusic";
  static constexpr const char* kTag = "BGMusic";

  void Start() override;
};

}  // namespace axe
