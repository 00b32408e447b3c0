#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
}

namespace arcade {

// The start screen's buttons: play (through the loading screen), the ball store and the
// settings panel; more games, spin, share, like and rank only click (the host is not asked for
// them). It puts the game's time scale back, starts the menu music (when the music is
// on) and shows the host's banner; the back key asks the host for its pause advertisement.
class Arcade_StartUIController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_StartUIController";
  static sv::Ref<Arcade_StartUIController> s_instance;

  sv::Ref<sv::GameObject> settingLayer;

  void Awake() override;
  void Start() override;
  void Update() override;
  void playBtnCallback();
  void ballsBtnCallback();
  void settingBtnCallback();
  void closeSettingCallback();
  void moreGameBtnCallback();
  void spinBtnCallback();
  void shareBtnCallback();
  void likeBtnCallback();
  void rankBtnCallback();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
