/*
 * Keeps a ball's ownership as text in the preference store and reads it afresh on each call, so
 * copies of a profile with the same name agree.
 */
#include "basketball/suite/data/BallProfile.h"

#include <algorithm>
#include <cctype>

#include "platform/prefs/Prefs.h"

namespace suite {

bool BallProfile::IsBuy() const {
  std::string text = sv::Prefs::GetString(OwnedKey(), "false");
  // Lowered before the comparison because SetIsBuy writes "True" with a capital.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text == "true";
}

void BallProfile::SetIsBuy(bool owned) const { sv::Prefs::SetString(OwnedKey(), owned ? "True" : "False"); }

}  // namespace suite
