/*
 * Keeps coins and layout indexes straight in the preference store, with no cached copy, so each
 * call sees the latest stored value.
 */
#include "hub/CasualProgress.h"

#include "platform/log/Debug.h"
#include "platform/math/Saturating.h"
#include "platform/prefs/Prefs.h"

namespace hub {

int CasualProgress::Coins() { return sv::Prefs::GetInt(kCoins, 0); }

void CasualProgress::AddCoins(int amount) {
  // The sum saturates at the integer limit, so a huge wallet can't wrap round to a negative one.
  sv::Prefs::SetInt(kCoins, sv::Saturating::Add(Coins(), amount));
}

int CasualProgress::Layout(const std::string& key, int count) {
  const int stored = sv::Prefs::GetInt(key, 0);
  if (stored >= 0 && stored < count) return stored;
  sv::Debug::LogWarning("\"" + key + "\" holds layout " + std::to_string(stored) + " of " +
                        std::to_string(count) + ": showing layout 0");
  return 0;
}

void CasualProgress::AdvanceLayout(const std::string& key, int count) {
  const int stored = sv::Prefs::GetInt(key, 0);
  // With a count of 3 the index goes 0, 1, 2, 0; a stored 7 or -1 also becomes 0.
  sv::Prefs::SetInt(key, stored >= 0 && stored < count - 1 ? stored + 1 : 0);
}

}  // namespace hub
