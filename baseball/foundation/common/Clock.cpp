/*
 * Supplies local and server time as ticks, from a replaceable source or, when none is set, from
 * the system clock and the host. Ticks converts a calendar date to the same scale, so its results
 * compare directly with LocalTicks.
 */
#include "baseball/foundation/common/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/services/HostBridge.h"

namespace baseball {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, Clock::TicksPerSecond>>;

// Ticks from the start of year 1 to the start of 1970, the system clock's epoch.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t SystemLocalTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t utc = std::chrono::duration_cast<TickDuration>(now.time_since_epoch()).count();
  // The offset is in seconds east of UTC, so UTC+2 adds 7200 seconds of ticks.
  return kUnixEpochTicks + utc + static_cast<int64_t>(local.tm_gmtoff) * Clock::TicksPerSecond;
}

int64_t HostServerTime() {
  const int64_t seconds = sv::HostBridge::CallLong("internalGetServerTime");
  // Passes -1 through unscaled so that callers can still recognise it.
  return seconds == -1 ? -1 : seconds * Clock::TicksPerSecond;
}

Clock::Source& Local() {
  // Created on first use, which makes it ready even for calls during static initialisation.
  static Clock::Source source;
  return source;
}

Clock::Source& Server() {
  static Clock::Source source;
  return source;
}

}  // namespace

int64_t Clock::LocalTicks() { return Local() ? Local()() : SystemLocalTicks(); }
int64_t Clock::ServerTime() { return Server() ? Server()() : HostServerTime(); }
// An empty source brings the system clock back.
void Clock::SetLocalSource(Source source) { Local() = std::move(source); }
void Clock::SetServerSource(Source source) { Server() = std::move(source); }

int64_t Clock::Ticks(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const auto date = sys_days{std::chrono::year{year} / month / day};
  const auto start = sys_days{std::chrono::year{1} / 1 / 1};
  const auto sinceYear1 = (date - start) + hours{hour} + minutes{minute} + seconds{second};
  return duration_cast<TickDuration>(sinceYear1).count();
}

}  // namespace baseball
