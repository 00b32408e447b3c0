#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class Text;
}

namespace suite {

class CircularRolling;
class PanelManager;

// The classic match's opponent search on its court: both entry fees go into the prize while
// the opponent is found, then the fee is paid and the court loads. Leaving before costs nothing.
class ClassicMatchPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ClassicMatchPanel";

  sv::Ref<sv::Text> _titleText;
  sv::Ref<sv::GameObject> _goldImage;
  sv::Ref<CircularRolling> _competitorMatcher;
  sv::Ref<sv::Text> _playerFeeText, _competitorFeeText, _prizeCountText;
  sv::Ref<sv::GameObject> _returnButton;
  // Where the return button goes: the court cards.
  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _backPanel;

  void SetIndex(int index);
  void PlayEffect();
  void Return();

  int PlayerFee() const { return _playerFee; }
  int CompetitorFee() const { return _competitorFee; }
  int PrizeCount() const { return _prizeCount; }
  void SetPlayerFee(int fee);
  void SetCompetitorFee(int fee);
  void SetPrizeCount(int count);
  // The court number, 1 to 5.
  int Index() const { return _index; }

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine MatchTimer();
  sv::Routine RefreshGold();

  int _playerFee = 0;
  int _competitorFee = 0;
  int _prizeCount = 0;
  int _index = 0;
};

}  // namespace suite
