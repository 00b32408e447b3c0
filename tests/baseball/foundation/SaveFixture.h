#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "baseball/foundation/Clock.h"
#include "baseball/foundation/StorageManager.h"
#include "baseball/foundation/StoreManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace baseball::testing {

// One player row of the test tables. Batters carry hitting, speed and power; pitchers stuff,
// arm and control.
struct PlayerRow {
  int id;
  std::string position;  // table codes: "C", "OF", "SP", "SRP" ...
  int grade;
  int r1 = 50;
  int r2 = 50;
  int r3 = 50;
};

// A small batter and pitcher table, current for as long as it lives.
class TestTables {
 public:
  TestTables(const std::vector<PlayerRow>& batters, const std::vector<PlayerRow>& pitchers) {
    EXPECT_TRUE(storage.LoadTable(
        "BatterDataList", Table("BatterDataList", batters, {"HittingRating", "SpeedRating", "PowerRating"}, "")));
    EXPECT_TRUE(storage.LoadTable(
        "PitcherDataList", Table("PitcherDataList", pitchers, {"StuffRating", "ArmRating", "ControlRating"},
                                 " PitchTypes=\"1\"")));
    StorageManager::SetCurrent(&storage);
  }
  ~TestTables() { StorageManager::SetCurrent(nullptr); }

  StorageManager storage;

 private:
  static std::string Table(const std::string& root, const std::vector<PlayerRow>& rows,
                           const std::array<const char*, 3>& ratings, const std::string& extra) {
    const auto attr = [](const std::string& name, const std::string& value) {
      return " " + name + "=\"" + value + "\"";
    };
    std::string xml = "<" + root + ">";
    for (const PlayerRow& p : rows) {
      xml += "<PlayerData" + attr("ID", std::to_string(p.id)) + attr("PlayerPosition", p.position) +
             attr("Grade", std::to_string(p.grade)) + attr(ratings[0], std::to_string(p.r1)) +
             attr(ratings[1], std::to_string(p.r2)) + attr(ratings[2], std::to_string(p.r3)) +
             extra + "/>";
    }
    return xml + "</" + root + ">";
  }
};

// Every save test starts on an empty in-memory store, an empty log and a fixed clock.
class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sv::Prefs::Use(nullptr);
    sv::Debug::ClearLines();
    SetLocal(Clock::Ticks(2024, 5, 14, 10, 30));
    SetServer(-1);
  }
  void TearDown() override {
    Clock::SetLocalSource(nullptr);
    Clock::SetServerSource(nullptr);
    StoreManager::SetCurrent(nullptr);
    sv::Prefs::Use(nullptr);
  }
  void SetLocal(int64_t ticks) {
    localNow = ticks;
    Clock::SetLocalSource([this] { return localNow; });
  }
  void SetServer(int64_t ticks) {
    serverNow = ticks;
    Clock::SetServerSource([this] { return serverNow; });
  }

  int64_t localNow = 0;
  int64_t serverNow = -1;
};

}  // namespace baseball::testing
