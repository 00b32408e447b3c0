/*
 * Keeps a daily-bonus counter in the preferences, driven by the clock source `now_`. Call records
 * a day as taken, CallInt reads the counters back, and both ask TakenToday whether the stored day
 * number is the current one.
 */
#include "platform/services/LocalHost.h"

#include <algorithm>
#include <chrono>

#include "platform/prefs/Prefs.h"

namespace sv {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kBonusWeek = 7;

int64_t MachineSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalHost::LocalHost(Seconds now) : now_(now ? std::move(now) : Seconds(&MachineSeconds)) {}

// Whole days by integer division: second 172,799 is still day 1 and 172,800 starts day 2.
int64_t LocalHost::Today() const { return now_() / kSecondsPerDay; }

bool LocalHost::TakenToday() const {
  return Prefs::HasKey(kLastDay) && Prefs::GetInt(kLastDay) == static_cast<int>(Today());
}

void LocalHost::Call(const std::string& method, const Arguments&) {
  if (method != "internalSetBonusDay" || TakenToday()) return;
  Prefs::SetInt(kDaysTaken, Prefs::GetInt(kDaysTaken) + 1);
  Prefs::SetInt(kLastDay, static_cast<int>(Today()));
}

bool LocalHost::CallBool(const std::string&, const Arguments&) { return false; }

int LocalHost::CallInt(const std::string& method, const Arguments&) {
  const int taken = Prefs::GetInt(kDaysTaken);
  // With 8 days taken, a new day gives 8 % 7 = 1, the second day of the week.
  if (method == "internalGetBonusDayCount") return TakenToday() ? -1 : taken % kBonusWeek;
  if (method == "internalGetBonusAlreadyGet") return std::max(taken - 1, 0);
  return 0;
}

int64_t LocalHost::CallLong(const std::string& method, const Arguments&) {
  return method == "internalGetServerTime" ? now_() : -1;
}

std::string LocalHost::CallString(const std::string&, const Arguments&) { return {}; }

}  // namespace sv
