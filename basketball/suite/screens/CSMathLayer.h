#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace suite {

class CSMathPanel;
class PanelManager;

// The championship's bracket: every pairing so far, and what comes next. A user still in plays
// the next match 3 seconds later; a user out, or at the end, is told so, and the end's prize
// (or the runner-up's refund) is paid.
class CSMathLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSMathLayer";
  static constexpr float kMatchDelay = 3;

  std::array<sv::Ref<CSMathPanel>, 4> _panels1;
  std::array<sv::Ref<CSMathPanel>, 2> _panels2;
  sv::Ref<CSMathPanel> _panels3;
  sv::Ref<sv::GameObject> _returnButton;
  std::string _dialogTemplate;
  int _index = 0;
  // Where the return button goes.
  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _backPanel;

  void OnEnable() override;
  void ReturnBtonCallback();
  void SetIndex(int index) { _index = index + 1; }

  const sv::MethodTable& Methods() const override;

 private:
  void Fill();
  // The dialog's words, and the end's payment once.
  std::string Outcome();
  sv::Routine MatchOver();
};

}  // namespace suite
