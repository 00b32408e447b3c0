#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/HostActivity.h"

namespace sv {

// The host activity's stand-in on a desktop, where no phone activity runs beside the game. It
// answers the server time from the machine's clock and keeps the daily-bonus day counters in
// the preference store, so that what a game builds on them (a daily bonus, a daily yield)
// works; every other method answers the same default as no host at all.
//
// The bonus week: each day the bonus can be taken once; the day index is the number of days
// taken so far, modulo 7, and -1 once today's has been taken. Missed days do not reset it. The
// collected-days counter is the index of the last day taken, counted from 0.
class LocalHost : public HostActivity {
 public:
  // Seconds since the start of 1970, UTC.
  using Seconds = std::function<int64_t()>;
  static constexpr const char* kDaysTaken = "LocalHost.BonusDaysTaken";
  static constexpr const char* kLastDay = "LocalHost.BonusLastDay";

  // The machine's clock unless a source is given.
  explicit LocalHost(Seconds now = {});

  void Call(const std::string& method, const Arguments& arguments) override;
  bool CallBool(const std::string& method, const Arguments& arguments) override;
  int CallInt(const std::string& method, const Arguments& arguments) override;
  int64_t CallLong(const std::string& method, const Arguments& arguments) override;
  std::string CallString(const std::string& method, const Arguments& arguments) override;

 private:
  int64_t Today() const;
  bool TakenToday() const;
  Seconds now_;
};

}  // namespace sv
