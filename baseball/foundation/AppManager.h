#pragma once
#include <array>
#include <functional>
#include <memory>

#include "baseball/foundation/GameData.h"
#include "baseball/foundation/StorageManager.h"
#include "baseball/foundation/StoreManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class GameManager;
class TestHit;

// The root object of the baseball game, one for the whole run: the first one to wake is kept
// across scene loads and builds the services (game manager, data tables, back key, save); any
// later one removes its own object. Its first frame prepares a new career; every frame it
// passes the back key on.
class AppManager : public sv::Component {
 public:
  static inline sv::Ref<AppManager> instance;

  // The game being played: the stored record of the game list itself.
  std::shared_ptr<GameData> ActiveGame;
  // A test component set in the scene that the match consults.
  sv::Ref<TestHit> testHit;
  std::unique_ptr<::baseball::StorageManager> StorageManager;
  std::unique_ptr<::baseball::StoreManager> StoreManager;
  // Game creation and statistics booking; made by the factory the match installs, absent
  // until then.
  std::shared_ptr<GameManager> GameManger;
  bool isTutorials = false;  // the match being played is the tutorial game
  bool isChips = false;      // the next rewarded video pays a gem rather than money
  bool isLose = false;       // the game just played was lost
  bool isGame = false;       // a game was just played

  void Awake() override;
  void Start() override;
  void Update() override;

  // Builds the services in their order; the tables load before the save, so that the save's
  // rules can look players up from the start.
  void Init();
  // Prepares a new career and saves it.
  void InitFirst();

  using GameManagerFactory = std::function<std::shared_ptr<GameManager>()>;
  static void SetGameManagerFactory(GameManagerFactory factory);

 private:
  // The run weights of the automatic game.
  std::array<int, 10> score = {50, 20, 10, 5, 4, 3, 3, 2, 2, 1};
};

}  // namespace baseball
