#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "baseball/foundation/root/Quality.h"

namespace baseball {

// The device's quality tier, decided once per run from its memory, its graphics memory and its
// model, so that weak devices leave out costly effects. Not saved.
class QualityManager {
 public:
  // The tier was decided (detected or forced).
  static inline bool hasInit = false;

  // The tier; detected on the first read.
  static Quality CurrentQuality();
  static void DetectQuality();
  // Tier of the system memory: below 300 MB Worst, below 500 Low, below 900 Medium, else High.
  static Quality GetMemoryQuality();
  // Tier of the graphics memory: below 128 MB Worst, below 130 Low, below 300 Medium, else High.
  // A renderer that cannot tell its memory does not lower the tier: High.
  static Quality GetGMemoryQuality();
  // The tier from the screen width instead: below 800 pixels Low, below 1000 Medium, else High.
  static void P();

  // Fixes the tier for the run (the --quality setting); detection then never runs.
  static void ForceQuality(Quality quality);
  // Parses "worst", "low", "medium" or "high".
  static std::optional<Quality> ParseQuality(std::string_view name);

  // Memory in MB; the defaults read /proc/meminfo and the renderer (which reports nothing
  // unless it can tell). An empty probe restores the default. For tests and other hosts.
  using Probe = std::function<std::optional<int>()>;
  static void SetMemoryProbe(Probe probe);
  static void SetGraphicsMemoryProbe(Probe probe);
  // Forgets the tier, so the next read detects again.
  static void Reset();

 private:
  static inline Quality currentQuality = Quality::Low;
};

}  // namespace baseball
