#pragma once
#include "baseball/foundation/ui/ControlStateController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
}

namespace baseball {

class ShellHeader;

// Base of every menu of the career shell. The shell brings a menu in through its controller,
// then calls OnEnter; on leaving it calls OnExit, then dismisses it. A menu whose screen comes
// in a later build is a plain ShellMenu: its screen shows only its header.
class ShellMenu : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShellMenu";
  sv::Ref<ShellHeader> header;
  int headerIndex = -1;
  sv::Ref<ControlStateController> mainController;
  sv::Ref<ShellHeader> subHeader;
  int subHeaderIndex = -1;
  int State = 0;

  ControlStateController* Controller() const { return mainController.get(); }

  virtual void Init() {}
  virtual bool OnBack() { return false; }
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void Refresh() {}
  virtual void SetupMiscVariables() {}

  // Every event forwarder in `item`'s tree, inactive ones included, forwards to `target`, so
  // that dragging a list row scrolls its list.
  static void SetForwardEventsTarget(sv::GameObject& item, sv::GameObject* target);
};

}  // namespace baseball
