#include "sports/tennis/Cup.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/Tournament.h"

namespace tennis {

void Cup::Awake() {
  for (const auto& cup : cups) {
    if (cup) cup->SetActive(false);
  }
  // With no cups there is nothing to show (and nothing to divide by).
  if (cups.empty()) return;
  const int count = static_cast<int>(cups.size());
  const int shown = ((sv::Prefs::GetInt(Tournament::kTournament) % count) + count) % count;
  if (cups[shown]) cups[shown]->SetActive(true);
}

}  // namespace tennis
