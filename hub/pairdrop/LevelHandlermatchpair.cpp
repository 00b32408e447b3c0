/*
 * Selects the stored layout, shows it and runs its countdown. The time left and the pair counter
 * live in the layout's own entry, which the zones reach through current(). Counting needs both
 * GameStart and GameOver::isGameOver to be true; the manager clears the latter on a win, and this
 * class clears it when time runs out.
 */
#include "hub/pairdrop/LevelHandlermatchpair.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hub/CasualProgress.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/GameOver.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace hub {

sv::Ref<LevelHandlermatchpair> LevelHandlermatchpair::Instance;

void LevelHandlermatchpair::OnEnable() {
  if (!Instance) Instance = this;
  // The layout index must be set first, because TimeDisplay works on the current layout.
  UnlockedLevel();
  // This fills in the clock before the player taps, when Update does not yet refresh it.
  TimeDisplay();
  GameOver::isGameOver = true;
  sv::Time::SetTimeScale(1);
}

void LevelHandlermatchpair::UnlockedLevel() {
  levelsUnlocked =
      CasualProgress::Layout(GameManagermatchpair::kLevelsUnlocked, static_cast<int>(levels.size()));
  LevelManager* level = current();
  if (level && level->levelNO) level->levelNO->SetActive(true);
}

LevelHandlermatchpair::LevelManager* LevelHandlermatchpair::current() {
  // An empty list fails this test too, as index 0 is not below size 0. The pointer returned goes
  // stale if levels grows.
  if (levelsUnlocked < 0 || levelsUnlocked >= static_cast<int>(levels.size())) return nullptr;
  return &levels[levelsUnlocked];
}

void LevelHandlermatchpair::TimeDisplay() {
  LevelManager* level = current();
  if (!level) return;
  level->timeToDisplay -= sv::Time::deltaTime();
  if (timeText) timeText->SetText(ClockText(level->timeToDisplay));
}

void LevelHandlermatchpair::Update() {
  LevelManager* level = current();
  if (!level) return;
  if (level->timeToDisplay <= 0 && GameOver::isGameOver) {
    // Clearing the flag first makes the time-out run once; later updates fail both conditions.
    GameOver::isGameOver = false;
    level->timeToDisplay = 0;
    if (timeText) timeText->SetText(ClockText(0));
    if (GameManagermatchpair* gm = GameManagermatchpair::gm.get()) gm->TimeIsOver();
  } else if (GameOver::isGameOver && GameStart) {
    TimeDisplay();
  }
}

// The frame on which the time crosses zero reads 00:00 too, not a negative time.
std::string LevelHandlermatchpair::ClockText(float seconds) {
  const float left = std::max(seconds, 0.0f);
  const int minutes = static_cast<int>(std::floor(left / 60));
  const int rest = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

const sv::MethodTable& LevelHandlermatchpair::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<LevelHandlermatchpair>()
          .Add("UnlockedLevel", &LevelHandlermatchpair::UnlockedLevel)
          .Add("TimeDisplay", &LevelHandlermatchpair::TimeDisplay)
          .Add("TapToStart", &LevelHandlermatchpair::TapToStart);
  return table;
}

}  // namespace hub
