/*
 * Picks one layout object by a stored index each time the component is enabled, hiding the others.
 */
#include "hub/LevelManager.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace hub {

sv::Ref<LevelManager> LevelManager::instance;

void LevelManager::Awake() { instance = this; }

void LevelManager::OnEnable() {
  // All layouts are hidden before the index is checked, so an index out of range leaves none
  // showing. Empty entries are skipped.
  for (const auto& level : levels) {
    if (level) level->SetActive(false);
  }
  levelToEnable = sv::Prefs::GetInt(requirePref, 0);
  const bool inRange = levelToEnable >= 0 && levelToEnable < static_cast<int>(levels.size());
  if (!inRange) {
    sv::Debug::LogWarning("LevelManager: \"" + requirePref + "\" holds " +
                          std::to_string(levelToEnable) + ", but there are " +
                          std::to_string(levels.size()) + " layouts: none is shown");
    // levelToEnable keeps the rejected value, so levelShown() reports it too.
    return;
  }
  if (const auto& level = levels[levelToEnable]) level->SetActive(true);
}

}  // namespace hub
