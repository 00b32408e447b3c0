/*
 * Runs one level from the stored number to the win. Start picks the layout and sets the bottle
 * count, each BottleDown lowers the count, and Update acts when it reaches zero. The level number
 * and the coins live in Prefs, so they carry over between scenes, while the bottle count lasts for
 * one run of the level.
 */
#include "sports/soccer/FootballManager.h"

#include <string>

#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/Shoot.h"
#include "sports/soccer/ShootAI.h"

namespace soccer {

sv::Ref<FootballManager> FootballManager::Instance;

void FootballManager::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  const int stored = sv::Prefs::GetInt(ShootAI::kLevelKey, 0);
  const int layouts = static_cast<int>(Levels.size());
  levelCount = KickRules::LayoutIndex(stored, layouts);
  if (levelCount != stored) {
    sv::Debug::LogWarning("FootBallShoot " + std::to_string(stored) + " has no layout: playing " +
                          std::to_string(levelCount));
  }
  doOnce = true;
  Instance = this;
  // The scene builds every layout active and in the same goal mouth, so all are hidden before one
  // is shown.
  for (auto& level : Levels) {
    if (level) level->SetActive(false);
  }
  // The bound check keeps an empty Levels list from being indexed.
  if (levelCount < layouts && Levels[levelCount]) Levels[levelCount]->SetActive(true);
  bottlecCount = KickRules::BottlesFor(levelCount, bottlecCount);
  ShowBottles();
  if (coinsText) coinsText->SetText(std::to_string(sv::Prefs::GetInt(kCoinsKey, 0)));
}

void FootballManager::Update() {
  // doOnce lets the win run a single time, although the count stays at zero on later frames.
  if (!doOnce || bottlecCount != 0) return;
  if (parrticlework) parrticlework->SetActive(true);
  hub::ChainResult::ShowWon();
  doOnce = false;
  if (Shoot::share) Shoot::share->SetEnabled(false);
}

void FootballManager::BottleDown() {
  // Paid and stored per bottle: 40 coins with 3 standing become 60 with 2.
  const int coins = sv::Prefs::GetInt(kCoinsKey, 0) + kCoinsPerBottle;
  sv::Prefs::SetInt(kCoinsKey, coins);
  if (coinsText) coinsText->SetText(std::to_string(coins));
  --bottlecCount;
  ShowBottles();
}

void FootballManager::ShowBottles() {
  if (bottlesText) bottlesText->SetText(std::to_string(bottlecCount));
}

void FootballManager::next() {
  // With currentscene at 8, as the free-kick scene sets it, this loads build index 10.
  sv::SceneManager::LoadScene(currentscene + 2);
  const int stored = sv::Prefs::GetInt(ShootAI::kLevelKey, 0);
  sv::Prefs::SetInt(ShootAI::kLevelKey,
                    KickRules::NextLevel(stored, static_cast<int>(Levels.size())));
}

const sv::MethodTable& FootballManager::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<FootballManager>().Add("next", &FootballManager::next);
  return table;
}

}  // namespace soccer
