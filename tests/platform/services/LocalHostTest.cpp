/*
 * Runs the local host through the bridge on a clock the test moves by hand. The host keeps its
 * bonus counters in Prefs, so each test starts and ends with an empty store, while a second host
 * within a test carries on from the first.
 */
#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/services/LocalHost.h"

namespace sv {
namespace {

constexpr int64_t kDay = 86'400;

// The stand-in on a clock the test moves, through the bridge as the game asks it.
class LocalHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::DeleteAll();
    // The lambda reads `now` of this fixture at each query, so moving the clock needs no new host.
    // TearDown must detach before the fixture goes.
    HostBridge::Attach(std::make_shared<LocalHost>([this] { return now; }));
  }
  void TearDown() override {
    HostBridge::Detach();
    Prefs::DeleteAll();
  }
  static int Day() { return HostBridge::CallInt("internalGetBonusDayCount"); }
  static int Taken() { return HostBridge::CallInt("internalGetBonusAlreadyGet"); }
  static void Take() { HostBridge::Call("internalSetBonusDay"); }
  // One hour past midnight on day 20,000.
  int64_t now = 20'000 * kDay + 3600;
};

TEST_F(LocalHostTest, TheServerTimeIsTheClockAndOtherQueriesAnswerNoHostsDefaults) {
  EXPECT_EQ(HostBridge::CallLong("internalGetServerTime"), now);
  now += 5;
  EXPECT_EQ(HostBridge::CallLong("internalGetServerTime"), now);
  EXPECT_EQ(HostBridge::CallLong("internalGetTimeLeft"), -1);
  EXPECT_FALSE(HostBridge::CallBool("isAdReadyToDisplay"));
  EXPECT_EQ(HostBridge::CallString("getModel"), "");
}

TEST_F(LocalHostTest, TheBonusIsTakenOncePerDayAndItsWeekRunsOnFromWhatIsStored) {
  EXPECT_EQ(Day(), 0);
  Take();
  EXPECT_EQ(Day(), -1) << "taken today";
  EXPECT_EQ(Taken(), 0) << "day 1 was the last taken";
  Take();
  EXPECT_EQ(Prefs::GetInt(LocalHost::kDaysTaken), 1) << "a second claim the same day counts nothing";
  // Adding 23 hours to 01:00 reaches the next day, so the claim follows the calendar day and not
  // 24 hours since the last one.
  now += kDay - 3600;  // just past midnight
  EXPECT_EQ(Day(), 1);
  for (int day = 1; day < 9; ++day) {
    // The week wraps: day 6 answers 6, day 7 answers 0 and day 8 answers 1.
    EXPECT_EQ(Day(), day % 7) << day;
    Take();
    now += kDay;
  }
  // One claim before the loop and eight in it make nine; the answer counts from zero.
  EXPECT_EQ(Taken(), 8);
  // Another start of the game reads the same counters from the store.
  HostBridge::Attach(std::make_shared<LocalHost>([this] { return now; }));
  EXPECT_EQ(Day(), 9 % 7);
}

}  // namespace
}  // namespace sv
