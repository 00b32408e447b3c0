#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/screens/SingleStats.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

class PanelManager;

// The pause screen of a single-player game: the figures so far; time stands still until a
// button goes on.
class SinglePauseUIManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SinglePauseUIManager";

  std::array<sv::Ref<sv::Text>, SingleStats::kTexts> _infoTexts;
  // The manager it was opened over, as a sub-panel.
  sv::Ref<PanelManager> _menuManager;

  void OnEnable() override;
  void Home();
  void Replay();
  void Continue();

  const sv::MethodTable& Methods() const override;

 private:
  void Close();
};

}  // namespace suite
