#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class Animator;
}

namespace suite {

// Keeps one panel of a screen open: opening one shows it over the others and closes the one
// open before. A panel with an animator opens and closes through its "Open" bool and is switched
// off once it reaches its "Closed" state; one without opens and closes at once.
class PanelManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PanelManager";
  static constexpr std::string_view k_OpenTransitionName = "Open";
  static constexpr std::string_view k_ClosedStateName = "Closed";

  sv::Ref<sv::GameObject> initiallyOpen;

  void OnEnable() override;
  void OpenPanel(sv::GameObject* panel);
  void CloseCurrent();
  void CloseCurrentImmediate();
  // Shown over the open panel and not tracked: close it with CloseSubPanel.
  void OpenSubPanel(sv::GameObject* panel);
  void CloseSubPanel(sv::GameObject* panel);
  void ButtonClick();
  sv::GameObject* current() const { return m_Open.get(); }

  // The first active, interactable selectable under `object`, inactive children searched too.
  static sv::GameObject* FindFirstEnabledSelectable(sv::GameObject* object);
  void SetSelected(sv::GameObject* object);

  const sv::MethodTable& Methods() const override;

 private:
  void Animate(sv::GameObject& panel, bool open);
  sv::Routine DisablePanelDeleyed(sv::Ref<sv::GameObject> panel);

  int m_OpenParameterId = 0;
  sv::Ref<sv::GameObject> m_Open;
  sv::Ref<sv::GameObject> m_PreviouslySelected;
};

}  // namespace suite
