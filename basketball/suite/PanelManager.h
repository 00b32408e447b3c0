#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// Keeps one panel of a screen open: opening one shows it over the others and closes the one
// open before; closing hides the open one.
class PanelManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PanelManager";

  sv::Ref<sv::GameObject> initiallyOpen;

  void Start() override;
  void OpenPanel(sv::GameObject* panel);
  void CloseCurrent();
  sv::GameObject* current() const { return open_.get(); }

 private:
  sv::Ref<sv::GameObject> open_;
};

}  // namespace suite
