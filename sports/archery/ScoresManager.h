#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace archery {

// The archery level's result: the arrows and targets left, the win (every target hit) with its
// coins, the loss (no arrow left with a target standing, or a person hit), shown on the chain's
// panels half a second later, and the hand-off to the next game.
class ScoresManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScoresManager";
  static constexpr const char* kCoinsKey = "AvlblCoins";
  static constexpr const char* kLayoutKey = "Archer";
  static constexpr float kPanelDelay = 0.5f;
  static sv::Ref<ScoresManager> instance;
  static bool isCompleted;
  static bool isFailed;
  static bool isGameOver;
  static bool isHumanHit;
  static bool isPaused;

  sv::Ref<sv::Text> NoOfMoves;
  sv::Ref<sv::Text> AvlblTxt;
  sv::Ref<sv::GameObject> compBox;  // its first two children hold the coin texts
  int wonCoins = 0;
  int currentscene = 0;
  int menuLevel = 0;  // the level played from the level select; 0 in the chain
  sv::Ref<sv::GameObject> Particle;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void next();
  void onPausedClick();
  void onResumeClick();
  void CoinsCalulation(sv::GameObject& box);
  const sv::MethodTable& Methods() const override;

 private:
  void Win();
  void Lose();
  void NextLayout();
};

}  // namespace archery
