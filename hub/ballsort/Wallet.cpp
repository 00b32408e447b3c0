/*
 * Keeps integer counters in the preferences store; Raise reads, adds and writes back, and a label
 * changes only through ShowCoins.
 */
#include "hub/ballsort/Wallet.h"

#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace hub {

void Wallet::Raise(const char* key, int amount) {
  sv::Prefs::SetInt(key, sv::Prefs::GetInt(key, 0) + amount);
}

void Wallet::ShowCoins(sv::Text* label) {
  if (label) label->SetText(std::to_string(sv::Prefs::GetInt(kCoins, 0)));
}

}  // namespace hub
