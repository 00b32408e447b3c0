#include "hub/ChainProgress.h"

#include "platform/prefs/Prefs.h"

namespace hub {

int ChainProgress::StoredGame() { return sv::Prefs::GetInt(kLevelName, 1); }

// Each stored result reaches the disk at once: a crash later loses no level.
void ChainProgress::StoreGame(int game) {
  sv::Prefs::SetInt(kLevelName, game);
  sv::Prefs::Checkpoint();
}

int ChainProgress::LevelNumber() { return sv::Prefs::GetInt(kLevelNumber, 1); }

void ChainProgress::RaiseLevelNumber() {
  sv::Prefs::SetInt(kLevelNumber, LevelNumber() + 1);
  sv::Prefs::Checkpoint();
}

}  // namespace hub
