/*
 * Keeps a game's place in its levels as a checked, wrapping index in the preferences.
 */
#include "hub/ballsort/Layouts.h"

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace hub {

int Layouts::Current() const {
  const int stored = sv::Prefs::GetInt(key_, 0);
  const int count = static_cast<int>(all_.size());
  if (stored >= 0 && stored < count) return stored;
  sv::Debug::LogWarning("\"" + key_ + "\" holds " + std::to_string(stored) + ", but there are " +
                        std::to_string(count) + " layouts: showing the first");
  return 0;
}

void Layouts::Advance() const {
  // With 6 levels, 5 wraps to 0. The list must not be empty.
  sv::Prefs::SetInt(key_, (Current() + 1) % static_cast<int>(all_.size()));
}

}  // namespace hub
