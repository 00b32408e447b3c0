#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/modes/MultiModelController.h"
#include "platform/render/ParticleSystem.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// The points of one set of a championship match.
struct ScoreSet {
  int _playerScore = 0;
  int _competitorScore = 0;
};

// A championship match: best of three sets, each a full timed match; the winner of a set gets
// its cup flown into that set's slot.
class ChampionshipsController : public MultiModelController {
 public:
  static constexpr std::string_view kClassName = "ChampionshipsController";
  static constexpr int kSets = 3;
  static constexpr int kSetsToWin = 2;

  sv::Ref<sv::GameObject> _overPanel, _roundPanel;
  sv::Ref<sv::Text> _roundText;
  sv::Color _winCup{1, 0.8f, 0.2f};
  std::array<sv::Ref<sv::Image>, kSets> _playerCups, _competitorCups;
  sv::Ref<sv::Image> _actionCup;
  sv::Ref<sv::ParticleSystem> _cupEffect;
  std::array<ScoreSet, kSets> _scoreSets{};
  int _playerWinTimes = 0;
  int _competitorWinTimes = 0;

  void Start() override;
  void OnGameOver() override;

  void NextRound();
  void CupAction(sv::Image& targetImage);
  void ActionComplete();
  int Round() const { return _round; }
  void SetRound(int round);

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine RoundOver();

  int _round = 0;
  bool _playerTookSet = false;
};

}  // namespace suite
