#pragma once
#include <array>

#include "platform/core/Component.h"

namespace sv {

enum class HapticPulse { MediumImpact, HeavyImpact, Vibrate };

// The haptic feedback manager: a scene object that gives the device's impact pulses and plain
// vibration. Games call the static pulses; with no live manager a pulse is skipped and the
// game goes on. This build has no vibration motor: each pulse is counted and logged at debug
// level.
class Haptics : public Component {
 public:
  static constexpr std::string_view kClassName = "Haptics";
  static void MediumImpact() { Pulse(HapticPulse::MediumImpact); }
  static void HeavyImpact() { Pulse(HapticPulse::HeavyImpact); }
  static void Vibrate() { Pulse(HapticPulse::Vibrate); }
  static void Pulse(HapticPulse pulse);

  // The first manager that woke and is still alive; later ones stand by.
  static Haptics* manager();

  int count(HapticPulse pulse) const { return counts_[static_cast<int>(pulse)]; }
  int total() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::array<int, 3> counts_{};
};

}  // namespace sv
