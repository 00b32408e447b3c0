#pragma once
#include <vector>

#include "baseball/foundation/ui/ControlStateController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class ShellManager;

// The tab strip that several menus share: one marked and one unmarked look per tab.
class ShellHeader : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShellHeader";
  sv::Ref<ControlStateController> mainController;
  sv::Ref<ShellManager> parent;
  std::vector<sv::Ref<sv::GameObject>> TabForegrounds;
  std::vector<sv::Ref<sv::GameObject>> TabInactiveStates;

  ControlStateController* Controller() const { return mainController.get(); }

  virtual void Init() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}
  // Marks tab `index`; an index outside both lists leaves every tab unmarked.
  virtual void SetActiveTabIndex(int index);
};

// A header that also shows its own object while it is the shell's header.
class TeamHeader : public ShellHeader {
 public:
  static constexpr std::string_view kClassName = "TeamHeader";
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace baseball
