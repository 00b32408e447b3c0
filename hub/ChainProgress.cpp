#include "hub/ChainProgress.h"

#include "platform/prefs/Prefs.h"

namespace hub {

int ChainProgress::StoredGame() { return sv::Prefs::GetInt(kLevelName, 1); }

void ChainProgress::StoreGame(int game) { sv::Prefs::SetInt(kLevelName, game); }

int ChainProgress::LevelNumber() { return sv::Prefs::GetInt(kLevelNumber, 1); }

void ChainProgress::RaiseLevelNumber() { sv::Prefs::SetInt(kLevelNumber, LevelNumber() + 1); }

}  // namespace hub
