/*
 * Gives the rule tests a ready career and ways to see what the rules did to it. SetUp installs the
 * saves, the clock and the tables as process-wide currents, seeds the generator and then builds
 * the StoreManager on top of them; TearDown takes the currents down again. A test acts on the
 * career, then reads the flush count, the event log or the shell's counters.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AuthoredTables.h"
#include "RootFixture.h"
#include "baseball/foundation/Clock.h"
#include "baseball/foundation/MyLevelDataAndDailyTask.h"
#include "baseball/foundation/ShellBridge.h"
#include "baseball/foundation/StorageManager.h"
#include "baseball/foundation/StoreManager.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"

namespace baseball::testing {

// Records every task event raised while it lives.
class TaskEventLog {
 public:
  using Entry = std::tuple<ETask, int, int, int>;
  TaskEventLog() {
    MyLevelDataAndDailyTask::OnTaskEvent.Subscribe(
        this, [this](ETask k, int c, int p1, int p2) { events.emplace_back(k, c, p1, p2); });
  }
  ~TaskEventLog() { MyLevelDataAndDailyTask::OnTaskEvent.Unsubscribe(this); }
  // The subscription is keyed by this object's address and its handler writes through the same
  // pointer, so the log must stay where it was built.
  TaskEventLog(const TaskEventLog&) = delete;
  TaskEventLog& operator=(const TaskEventLog&) = delete;

  size_t Count(ETask kind) const {
    size_t n = 0;
    for (const Entry& e : events) n += std::get<0>(e) == kind;
    return n;
  }
  // Compares the whole entry, so an omitted parameter demands -1 and is no wildcard: Has(kind, 6)
  // finds (kind, 6, -1, -1) but not (kind, 6, 2, -1).
  bool Has(ETask kind, int count, int p1 = -1, int p2 = -1) const {
    for (const Entry& e : events) {
      if (e == Entry{kind, count, p1, p2}) return true;
    }
    return false;
  }

  std::vector<Entry> events;
};

// A new career on a counting store over the authored tables, with a fixed clock, no host and a
// seeded generator. Every StoreManager.Save flushes once.
class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sv::Debug::ClearLines();
    sv::Prefs::Use(std::make_unique<CountingStore>(&flushes));
    SetLocal(Clock::Ticks(2024, 5, 14, 10, 30));
    Clock::SetServerSource([] { return int64_t{-1}; });
    sv::Random::InitState(2024);
    // A copy, so a test can load other rows without touching the tables the whole program shares.
    tables = AuthoredTables();
    StorageManager::SetCurrent(&tables);
    store = std::make_unique<StoreManager>();
    StoreManager::SetCurrent(store.get());
  }
  void TearDown() override {
    // The current pointer is cleared before the store it points to is freed.
    StoreManager::SetCurrent(nullptr);
    store.reset();
    StorageManager::SetCurrent(nullptr);
    // The local source captures this fixture, so it has to go before the fixture does.
    Clock::SetLocalSource(nullptr);
    Clock::SetServerSource(nullptr);
    sv::Prefs::Use(nullptr);
  }

  void SetLocal(int64_t ticks) {
    now = ticks;
    // The time is read when the clock asks, so assigning now later moves the clock as well.
    Clock::SetLocalSource([this] { return now; });
  }
  MyTeamData& team() { return *store->myTeamData; }
  // Gives the career the first team of a new career.
  void DrawFirstTeam() { team().rosterData = std::make_shared<RosterData>(tables.GetInitRoster()); }

  int64_t now = 0;
  int flushes = 0;
  StorageManager tables;
  std::unique_ptr<StoreManager> store;
};

// A shell that records what the rules ask of it; attached while it lives in a scene.
class RecordingShell : public sv::Component, public ShellBridge {
 public:
  static constexpr std::string_view kClassName = "RecordingShell";
  void RefreshTopMenu() override { ++topMenuRefreshes; }
  void RefreshDraftAndTeamMenus() override { ++teamMenuRefreshes; }
  void ShowDialogDraftSpin(int packId) override { draftSpins.push_back(packId); }
  void ShowDialogVideoReward(bool isChips) override { videoRewards.push_back(isChips); }
  EMatchType gameMatchType() const override { return matchType; }

  void Awake() override { Attach(*this, *this); }
  void OnDestroy() override { Detach(*this); }

  int topMenuRefreshes = 0;
  int teamMenuRefreshes = 0;
  std::vector<int> draftSpins;
  std::vector<bool> videoRewards;
  EMatchType matchType = EMatchType::QuickGame;
};

}  // namespace baseball::testing
