#pragma once
#include <cstdint>
#include <functional>

namespace baseball {

// The two clocks of the baseball save, both in 100-nanosecond ticks. Local ticks count the
// device's local date and time from midnight at the start of year 1. Server time is the host's
// time ("internalGetServerTime", in seconds), -1 when no host answers; it is the one source of
// server time for every reader. Both can be replaced (tests); an empty source restores the
// default: the system clock in local time, and the host's answer.
class Clock {
 public:
  using Source = std::function<int64_t()>;

  static int64_t LocalTicks();
  static int64_t ServerTime();
  static void SetLocalSource(Source source);
  static void SetServerSource(Source source);

  // Local ticks of a calendar date and time of day (proleptic Gregorian calendar).
  static int64_t Ticks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr int64_t TicksPerSecond = 10'000'000;
};

}  // namespace baseball
