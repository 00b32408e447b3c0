/*
 * Keeps bow ownership and level progress in the prefs, moving older bow keys over before ownership
 * is read.
 */
#include "sports/archery/ArcheryProgress.h"

#include <algorithm>

#include "platform/prefs/Prefs.h"
#include "sports/archery/ScoresManager.h"
#include "sports/archery/shooot.h"

namespace archery {

using sv::Prefs;

bool ArcheryProgress::Owned(int bow) {
  CarryOver();
  return bow == 0 || Prefs::GetInt(BowKey(bow)) == 1;
}

void ArcheryProgress::Buy(int bow) { Prefs::SetInt(BowKey(bow), 1); }

void ArcheryProgress::CarryOver() {
  if (Prefs::GetInt(kMovedKey) == 1) return;
  for (int bow = 1; bow < kBows; ++bow) {
    const std::string old = std::to_string(bow);
    if (Prefs::GetInt(old) == 1) Prefs::SetInt(BowKey(bow), 1);
  }
  Prefs::SetInt(kMovedKey, 1);
}

// With 2 stored, level 3 is open (2 <= 2) and level 4 is not.
bool ArcheryProgress::Open(int level) { return level - 1 <= Prefs::GetInt(kUnlockLevelKey); }

void ArcheryProgress::Won(int level) {
  // The maximum keeps a replay of an early level from closing later ones.
  Prefs::SetInt(kUnlockLevelKey, std::max(level, Prefs::GetInt(kUnlockLevelKey)));
}

void ArcheryProgress::Reset() {
  // kMovedKey stays, since without it CarryOver would copy the old bows back.
  for (const char* key : {ScoresManager::kLayoutKey, ScoresManager::kCoinsKey, shooot::kBowKey,
                          kUnlockLevelKey, kMenuLayoutKey}) {
    Prefs::DeleteKey(key);
  }
  for (int bow = 1; bow < kBows; ++bow) Prefs::DeleteKey(BowKey(bow));
}

}  // namespace archery
