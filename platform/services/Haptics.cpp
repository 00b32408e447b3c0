/*
 * Counts and logs haptic pulses on one manager object, held in a file-level reference that Awake
 * fills and OnDestroy clears; a pulse sent while none is held is skipped.
 */
#include "platform/services/Haptics.h"

#include <numeric>

#include "platform/core/Ref.h"
#include "platform/log/Debug.h"

namespace sv {
namespace {

Ref<Haptics> current;

const char* Name(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::MediumImpact: return "medium impact";
    case HapticPulse::HeavyImpact: return "heavy impact";
    case HapticPulse::Vibrate: return "vibration";
  }
  return "";
}

}  // namespace

void Haptics::Pulse(HapticPulse pulse) {
  Haptics* manager = current.get();
  if (!manager) return;
  ++manager->counts_[static_cast<int>(pulse)];
  Debug::LogDebug(std::string("Haptics: ") + Name(pulse));
}

Haptics* Haptics::manager() { return current.get(); }

int Haptics::total() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

void Haptics::Awake() {
  if (!current) current = this;
}

void Haptics::OnDestroy() {
  // Only the held manager clears the reference, so destroying a standby leaves pulses working.
  if (current == this) current.reset();
}

}  // namespace sv
