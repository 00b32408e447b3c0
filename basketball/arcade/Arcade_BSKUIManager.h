#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace arcade {

// The shell's common buttons: each plays the click sound first.
class Arcade_BSKUIManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKUIManager";

  void ReplayBtnCallfun();
  void MenuBtnCallfun();
  // val is truncated: only 1 (or more) switches on.
  void MusicSetting(float val);
  void EffectSetting(float val);
  // The settings panel's two switches: each turns its setting over.
  void MusicSwitch();
  void EffectSwitch();
  void ButtonClick();
  void GetMoreCoinButtonClick();
  // The store's way back to the start screen and on to a stage.
  void PlayBtnCallfun();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
