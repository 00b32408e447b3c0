#pragma once
#include "baseball/foundation/ui/UIDialog.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// The settings: music and sound volume, notifications, the season reset and a replay of the
// tutorial match.
class DialogSetting : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogSetting";
  sv::Ref<sv::UISprite> spriteMusic;
  sv::Ref<sv::UISprite> spriteSound;
  sv::Ref<sv::GameObject> buttonMusic;
  sv::Ref<sv::GameObject> buttonSound;
  sv::Ref<sv::GameObject> buttonNotification;
  sv::Vector3 v3Off{5, 0, 0};
  sv::Vector3 v3On{22, 0, 0};

  void Setup();
  void CloseAction();
  void NotificationClick();
  void ResetClick();
  // The reset confirmed: only the season starts again.
  void YesAction();
  void TutorialsClick();

  const sv::MethodTable& Methods() const override;

 private:
  void PlaceNotification();
};

}  // namespace baseball
