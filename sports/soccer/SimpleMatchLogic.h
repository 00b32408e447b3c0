#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sports/soccer/Area.h"
#include "sports/soccer/ShootOutMatch.h"

namespace sv {
class GameObject;
class Text;
}  // namespace sv

namespace soccer {

// The shoot-out: the player and the computer kick in turn, the player first, five kicks each.
// On the player's kicks the computer keeps goal and the view is behind the ball; on the
// computer's the player keeps goal from behind it and the computer kicks two seconds after the
// turn is ready. After the last kick the result shows, and the chain's win panel when the
// player scored more, its fail panel otherwise.
class SimpleMatchLogic : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SimpleMatchLogic";
  static constexpr float kTurnDelay = 2;

  static sv::Ref<SimpleMatchLogic> share;

  sv::Ref<sv::Text> textCountGoalMe, textCountGoalAI, textLevelShootAI, textCountTurn, textResult;
  sv::Ref<sv::GameObject> panelResult;
  int maxTurn = ShootOutMatch::kTurns;
  float _curveLevels[4] = {0, 0.4f, 0.8f, 1};
  float _difficultyShootLevels[4] = {0, 0.4f, 0.8f, 1};
  float _curveLevel = 0, _difficultyShootLevel = 0;

  const ShootOutMatch& match() const { return _match; }

  void Awake() override { share = this; }
  void Start() override;
  void OnDestroy() override;

  void EventShootFinish(bool isGoal, Area area);
  void NextTurn();
  void DoShootAI();
  void OnChange_ShootAILevel(float level);
  void OnClick_RestartGame();

  const sv::MethodTable& Methods() const override;

 private:
  void Reset();
  void Finalize();
  void ShowScore();

  ShootOutMatch _match;
};

}  // namespace soccer
