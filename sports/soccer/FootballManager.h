#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace soccer {

// The free kick's bottle level: shows the layout of the stored level, counts the bottles still
// standing and shows the chain's win panel once the last one is down. Its `next` is the chain's
// hand-off for the game.
class FootballManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FootballManager";
  static constexpr const char* kCoinsKey = "Coins";
  static constexpr int kCoinsPerBottle = 20;

  static sv::Ref<FootballManager> Instance;

  std::vector<sv::Ref<sv::GameObject>> Levels;
  int levelCount = 0;
  int bottlecCount = 0;
  bool doOnce = true;
  int currentscene = 3;  // the next chained game's build index minus 2
  sv::Ref<sv::GameObject> parrticlework;
  sv::Ref<sv::Text> coinsText;
  // Shows the bottles still standing: the target of the level (optional).
  sv::Ref<sv::Text> bottlesText;

  void Start() override;
  void Update() override;
  // Loads the next chained game and stores the next level (0 after the last layout).
  void next();
  // A bottle is down: its coins, and one fewer standing.
  void BottleDown();

  const sv::MethodTable& Methods() const override;

 private:
  void ShowBottles();
};

}  // namespace soccer
