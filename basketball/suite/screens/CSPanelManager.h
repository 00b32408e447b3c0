#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace suite {

class PanelManager;

// The championship panel ("CS_Match"): the search when no championship is running, the bracket
// when one is.
class CSPanelManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSPanelManager";

  sv::Ref<PanelManager> _panelManager;
  sv::Ref<sv::GameObject> _searchPanel, _matchPanel;

  void OnEnable() override;
};

// The championship's search: the draw is made on a new championship, the entry fee is paid
// and the bracket opens.
class CSMatchStart : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSMatchStart";
  static constexpr float kSearchSeconds = 3;

  sv::Ref<PanelManager> _panelManager;
  sv::Ref<sv::GameObject> _matchPanel;
  // Where the return button goes: the court cards.
  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _backPanel;

  void OnEnable() override;
  void Return();

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine Search();
};

}  // namespace suite
