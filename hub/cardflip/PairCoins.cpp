/*
 * Keeps the coin total in the preferences alone, so paying and showing both read the stored value
 * afresh.
 */
#include "hub/cardflip/PairCoins.h"

#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace hub {

int PairCoins::Held() { return sv::Prefs::GetInt(kKey, 0); }

void PairCoins::PayPair() { sv::Prefs::SetInt(kKey, Held() + kPerPair); }

void PairCoins::Show(sv::Text* label) {
  if (label) label->SetText(std::to_string(Held()));
}

}  // namespace hub
