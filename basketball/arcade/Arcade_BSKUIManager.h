#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace sv {
class GameObject;
}

namespace arcade {

// The shell's common buttons: each plays the click sound first.
class Arcade_BSKUIManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKUIManager";

  void ReplayBtnCallfun();
  void MenuBtnCallfun();
  // val is truncated: only 1 switches on. Switching the music on starts its tune again from the
  // beginning.
  void MusicSetting(float val);
  void EffectSetting(float val);
  void closeDialog(sv::GameObject* obj);
  void ButtonClick();
  void GetMoreCoinButtonClick();
  // The store's way back to the start screen and on to a stage.
  void PlayBtnCallfun();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
