#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// One side of a match result: its name, score and the coins counted up under it, the cup and
// the winner's tag and frame.
struct OverInfo {
  sv::Ref<sv::GameObject> _winTag, _winRect;
  sv::Ref<sv::Image> _cupImage;
  sv::Ref<sv::Text> _nameText, _feeText, _scoreText;
};

// The classic match's result: victory or defeat, both scores, and the prize counted over to the
// winner's side (the coins themselves were paid when the match ended).
class ClassicOverPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ClassicOverPanel";
  static constexpr const char* kVictory = "VICTORY";
  static constexpr const char* kDefeat = "DEFEAT";

  sv::Ref<sv::Text> _titleText, _prizeText;
  sv::Color _winCupColor{1, 0.8f, 0.2f};
  sv::Color _defeatCupColor{0.45f, 0.45f, 0.5f};
  sv::Color _winColor{1, 0.85f, 0.3f};
  OverInfo _player, _competitor;

  void OnEnable() override;
  void BackToMainMenu();
  void Replay();

  int PlayerFee() const { return _playerFee; }
  int CompetitorFee() const { return _competitorFee; }
  int PrizeCount() const { return _prizeCount; }
  void SetPlayerFee(int fee);
  void SetCompetitorFee(int fee);
  void SetPrizeCount(int count);

  const sv::MethodTable& Methods() const override;

 private:
  void Mark(OverInfo& side, bool won, int score);
  // Counts the prize over to the user's side (or the computer's).
  sv::Routine RefreshGold(bool player, int prize);

  int _playerFee = 0;
  int _competitorFee = 0;
  int _prizeCount = 0;
};

}  // namespace suite
