#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class GameData;

// The score, inning, count, outs, runners and pitch count of the game in progress; every
// widget is optional.
class ScoreBoard : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScoreBoard";
  sv::Ref<sv::UILabel> BallsAndStrikes, HTeamName, HTeamScore, Inning, Outs, VTeamName,
      VTeamScore, pitchesNum;
  sv::Ref<sv::GameObject> BottomInningIndicator, TopInningIndicator, FirstBaseActive,
      SecondBaseActive, ThirdBaseActive;

  // From the app's active game; nothing without one.
  void UpdateScoreBoard();
  void UpdateScoreBoard(const GameData& game);
};

}  // namespace baseball
