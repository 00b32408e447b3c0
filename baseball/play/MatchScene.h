#pragma once
#include <string_view>

#include "baseball/foundation/common/EMatchInnings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Scene;
}

namespace baseball {

class BaseballSim;
class FieldingManager;
class GameplayManager;

// The baseball match scene "main": the ballpark with the thirteen figures in their teams' kits,
// the match camera, the in-match screen, the rules engine, the at-bat driver and the state
// machine, playing the game record of AppManager.ActiveGame from its ready state to the end of
// the game. Started without a game to play (straight from the command line), it plays a new
// one-inning quick game of the career.
class MatchScene {
 public:
  static constexpr const char* kName = "main";

  static void Register();
  static void Build(sv::Scene& scene);
};

// Wakes before the field and the figures: makes the quick game when there is none to play.
// Once the figures exist, gives the pitcher the driver's pitch flags and the user's aim.
class MatchSceneSetup : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MatchSceneSetup";
  // The length of the quick game made when there is none to play.
  EMatchInnings quickGameInnings = EMatchInnings::one;

  sv::Ref<GameplayManager> driver;
  sv::Ref<FieldingManager> director;
  sv::Ref<BaseballSim> sim;

  void Awake() override;
  void Start() override;
};

}  // namespace baseball
