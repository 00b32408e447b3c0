#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class UIButton;
class UIPanel;
}  // namespace sv

namespace baseball {

// The arrow of a drop-down menu: points down once the menu has folded away and up once it has
// come in; the menu's tweens call these by name when they finish.
class OnFinishMenu : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "OnFinishMenu";
  sv::Ref<sv::UIButton> spriteMenu;
  sv::Ref<sv::UIPanel> uiPanel;

  void OnFinish();
  void OnBringIn();

  const sv::MethodTable& Methods() const override;

 private:
  void ShowArrow(const char* sprite);
};

}  // namespace baseball
