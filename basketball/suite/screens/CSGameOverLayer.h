#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/modes/ChampionshipsController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// One side of the championship result: the winner's tag and frame, and a cup per set won.
struct CSOverInfo {
  sv::Ref<sv::GameObject> _winTag, _winRect;
  std::array<sv::Ref<sv::Image>, ChampionshipsController::kSets> _cupImage;
};

// The points of one set on the championship result.
struct ScoreBar {
  sv::Ref<sv::Text> playerScoreText, competitorScoreText;
};

// The championship match's result: victory or defeat, the points of every set with its cup,
// the sets won; it books them into the user's pairing, and 3 seconds later the bracket moves on
// and the menu shows it.
class CSGameOverLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSGameOverLayer";
  static constexpr const char* kVictory = "VICTORY";
  static constexpr const char* kDefeat = "DEFEAT";
  static constexpr float kReturnDelay = 3;

  sv::Ref<ChampionshipsController> _controller;
  sv::Ref<sv::Text> _resultTag, _playerWin, _competitorWin;
  sv::Color _cupColor{1, 0.8f, 0.2f};
  sv::Color _loserColor = sv::Color::white();
  CSOverInfo _player, _competitor;
  std::array<ScoreBar, ChampionshipsController::kSets> _scoreBars;

  void OnEnable() override;

 private:
  sv::Routine ReturnMenu();
};

}  // namespace suite
