/*
 * Chooses the device's quality tier on the first read and keeps it in static state. Memory figures
 * come from replaceable probes or their fallbacks, TierOf turns them into tiers, and DetectQuality
 * combines these with the device model. A forced tier takes the place of that whole calculation.
 * Reset clears the decision and the forced tier but leaves the probes installed.
 */
#include "baseball/foundation/root/QualityManager.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "baseball/foundation/root/Platform.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

// Models too weak for their memory figures.
constexpr std::array<std::string_view, 4> kWeakModels = {"GT-P5110", "XT910", "Galaxy Nexus",
                                                         "GT-P3110"};

// MemTotal of /proc/meminfo in MB; absent where the file is not there.
std::optional<int> SystemMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kilobytes = 0;
  // Each turn reads a label and its number, then drops the rest of the line with the unit.
  // "MemTotal: 2048000 kB" gives 2048000 / 1024 = 2000 MB; a line that doesn't fit this shape ends
  // the loop with no figure.
  while (in >> key >> kilobytes) {
    if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    in.ignore(256, '\n');
  }
  return std::nullopt;
}

QualityManager::Probe& MemoryProbe() {
  static QualityManager::Probe probe;
  return probe;
}

QualityManager::Probe& GraphicsProbe() {
  static QualityManager::Probe probe;
  return probe;
}

std::optional<Quality>& Forced() {
  static std::optional<Quality> forced;
  return forced;
}

// The fallback stands in for a missing probe only: a probe that is set but returns nothing leaves
// the figure unknown.
std::optional<int> Read(const QualityManager::Probe& probe, std::optional<int> (*fallback)()) {
  return probe ? probe() : fallback();
}

// The renderer tells no memory figure.
std::optional<int> NoFigure() { return std::nullopt; }

// A tier from a memory figure and the tier's lower bounds (Low, Medium, High).
Quality TierOf(int megabytes, const std::array<int, 3>& bounds) {
  // Tested from the highest bound down, each bound belonging to the tier above it: with {300, 500,
  // 900}, 900 is High, 899 Medium and 299 Worst.
  if (megabytes >= bounds[2]) return Quality::High;
  if (megabytes >= bounds[1]) return Quality::Medium;
  if (megabytes >= bounds[0]) return Quality::Low;
  return Quality::Worst;
}

std::string Figure(const std::optional<int>& megabytes) {
  return megabytes ? std::to_string(*megabytes) : "unknown";
}

}  // namespace

Quality QualityManager::CurrentQuality() {
  if (!hasInit) DetectQuality();
  return currentQuality;
}

void QualityManager::DetectQuality() {
  hasInit = true;
  if (Forced()) {
    currentQuality = *Forced();
  } else {
    const Quality m = GetMemoryQuality();
    const Quality g = GetGMemoryQuality();
    // Graphics memory can lower the memory tier by one step at most: High (300) with Worst
    // graphics becomes Medium (200). The subtraction relies on the tiers being 100 apart and can't
    // go below Worst, since g < m means m is at least Low.
    currentQuality = g >= m ? m : static_cast<Quality>(static_cast<int>(m) - 100);
    const std::string model = Platform::GetPhoneModel();
    for (std::string_view weak : kWeakModels) {
      // An exact model match overrides both memory tiers; a forced tier never gets here.
      if (model == weak) currentQuality = Quality::Worst;
    }
  }
  sv::Debug::Log(QualityName(currentQuality));
  sv::Debug::Log("Quality :" + std::string(QualityName(currentQuality)));
  sv::Debug::Log("Mem: " + Figure(Read(MemoryProbe(), &SystemMemoryMB)));
  sv::Debug::Log("Graphic Mem :" + Figure(Read(GraphicsProbe(), &NoFigure)));
}

Quality QualityManager::GetMemoryQuality() {
  // A system that tells no memory figure is taken as a capable one.
  const std::optional<int> mb = Read(MemoryProbe(), &SystemMemoryMB);
  return mb ? TierOf(*mb, {300, 500, 900}) : Quality::High;
}

Quality QualityManager::GetGMemoryQuality() {
  const std::optional<int> mb = Read(GraphicsProbe(), &NoFigure);
  return mb ? TierOf(*mb, {128, 130, 300}) : Quality::High;
}

void QualityManager::P() {
  // The lowest bound is 0, so a narrow screen gives Low and not Worst.
  currentQuality = TierOf(sv::Screen::width(), {0, 800, 1000});
  sv::Debug::Log("[Set Quality] " + std::string(QualityName(currentQuality)));
}

void QualityManager::ForceQuality(Quality quality) {
  Forced() = quality;
  // Run at once so that a tier already detected is replaced too; with Forced set, DetectQuality
  // only copies and logs it.
  DetectQuality();
}

std::optional<Quality> QualityManager::ParseQuality(std::string_view name) {
  for (Quality q : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High}) {
    std::string lower(QualityName(q));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only the tier's name is lowered, so the argument must already be lower case: "high" parses,
    // "High" does not.
    if (lower == name) return q;
  }
  return std::nullopt;
}

// A new probe does not change a tier already decided; it counts from the next detection, for
// example after Reset.
void QualityManager::SetMemoryProbe(Probe probe) { MemoryProbe() = std::move(probe); }
void QualityManager::SetGraphicsMemoryProbe(Probe probe) { GraphicsProbe() = std::move(probe); }

void QualityManager::Reset() {
  hasInit = false;
  currentQuality = Quality::Low;
  Forced().reset();
}

}  // namespace baseball
