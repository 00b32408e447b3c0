/*
 * Turns an analytics event into a log line and a host call. The names serve only the log text; the
 * host gets the same event as plain numbers.
 */
#include "baseball/foundation/common/Flurry.h"

#include <array>
#include <string>

#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"

namespace baseball {

std::string_view FlurryName(Flurry category) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "View",  "Item", "Draft", "First", "TeamCoach", "QuickMacth",      "Season",
      "Cup",   "Field", "Level", "Task", "Tutorial",  "BatterChallenge", "Achievement"};
  // A negative value becomes a huge unsigned index, so the single upper-bound test rejects it too.
  const auto index = static_cast<size_t>(category);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

void LogFlurryEvent(Flurry category, FlurryType kind, int number) {
  sv::Debug::Log(std::string(FlurryName(category)) + " " + std::string(FlurryTypeName(kind)) +
                 " " + std::to_string(number));
  sv::HostBridge::Call("flurryLogEvent",
                       {static_cast<int>(category), static_cast<int>(kind), number});
}

}  // namespace baseball
