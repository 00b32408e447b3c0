/*
 * Runs whole start-ups of the root object and checks what becomes of the career: a new one is set
 * up once and stored, a saved one is not set up again, and missing or refused tables postpone the
 * set-up. Each test puts its preferences, memory probe or resource root in place before
 * LoadRootScene, then steps frames. The flushes counter shows how often the store was written out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "baseball/foundation/common/GlobeData.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "tests/baseball/foundation/fixtures/RootFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"

namespace baseball::testing {
namespace {

using AppManagerTest = RootTest;

// Copies the saved texts into plain strings, because the second start replaces the preference
// store.
std::map<std::string, std::string> SavedKeys() {
  std::map<std::string, std::string> keys;
  for (const char* key : {"MyTeamData", "SettingData", "GameDataList"}) {
    keys[key] = sv::Prefs::GetString(key);
  }
  return keys;
}

TEST_F(AppManagerTest, FirstLaunchPreparesTheCareerOnceAndASecondStartDoesNot) {
  LoadRootScene("menu");
  app->Step();
  ASSERT_TRUE(AppManager::instance);
  const MyTeamData& career = *AppManager::instance->StoreManager->myTeamData;
  // isFirst turns true once the first set-up is done; it is false while the set-up is still due.
  EXPECT_TRUE(career.isFirst);
  ASSERT_TRUE(career.rosterData);
  EXPECT_EQ(career.rosterData->Name, GlobeData::UserName);
  EXPECT_EQ(career.rosterData->ID, 0);
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    EXPECT_NE(career.rosterData->GetRosterPositionType(static_cast<ERosterPositionType>(slot)), 0)
        << slot;
  }
  EXPECT_TRUE(career.uniformItem[1]);
  EXPECT_TRUE(career.batItem[1]);
  EXPECT_EQ(career.money, 0);
  EXPECT_EQ(career.gem, 0);
  EXPECT_EQ(career.coachLevel, 2);
  EXPECT_EQ(career.firstTime, Clock::Ticks(2024, 5, 14, 10, 30));  // no server time: local
  EXPECT_FALSE(career.tutorialsData.firstStatsMain);  // a High tier device
  EXPECT_EQ(flushes, 2);  // the set-up, then the coach level
  const std::string roster = sv::Prefs::GetString("MyTeamData");

  // The next run starts from what this one saved.
  const auto saved = SavedKeys();
  // A new app plays the part of a restarted process. The store is replaced too, and the saved keys
  // go in before the scene loads. SetString adds no flush, so the 0 below speaks for the start
  // itself.
  app = std::make_unique<sv::test::TestApp>();
  flushes = 0;
  sv::Prefs::Use(std::make_unique<CountingStore>(&flushes));
  for (const auto& [key, text] : saved) sv::Prefs::SetString(key, text);
  // With a later clock, a second set-up would show as a changed firstTime.
  Clock::SetLocalSource([] { return Clock::Ticks(2024, 6, 1, 9, 0); });
  LoadRootScene("menu");
  app->Step(3);
  EXPECT_EQ(flushes, 0);
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData"), roster);
  EXPECT_EQ(AppManager::instance->StoreManager->myTeamData->firstTime,
            Clock::Ticks(2024, 5, 14, 10, 30));
}

TEST_F(AppManagerTest, TheLowestTierSkipsTheStatisticsTutorial) {
  // Must come before the scene loads, since the set-up reads the tier; 256 is low enough for the
  // lowest one.
  QualityManager::SetMemoryProbe([] { return 256; });
  LoadRootScene("menu");
  app->Step();
  EXPECT_TRUE(AppManager::instance->StoreManager->myTeamData->tutorialsData.firstStatsMain);
}

TEST_F(AppManagerTest, ACareerAboveLevelTwoUnlocksTheChallengeOnEveryStart) {
  MyTeamData career;
  // Marks the career as already set up, so the start builds no roster and rosterData stays null.
  career.isFirst = true;
  career.coachLevel = 5;
  career.levelDataAndDailyTask.levelNum = 3;
  career.Save(MyTeamData::prefsKey);
  LoadRootScene("menu");
  app->Step();
  EXPECT_TRUE(AppManager::instance->StoreManager->myTeamData->unlockBatterChallenge);
  EXPECT_EQ(flushes, 1);
  EXPECT_FALSE(AppManager::instance->StoreManager->myTeamData->rosterData);  // no new set-up
}

TEST_F(AppManagerTest, TheFirstRootObjectSurvivesSceneLoadsAndLaterOnesRemoveThemselves) {
  LoadRootScene("menu");
  app->Step();
  // Addresses are kept, to tell the surviving object from a new one with equal content.
  AppManager* first = AppManager::instance.get();
  const auto* storage = first->StorageManager.get();
  LoadRootScene("main");
  app->Step();
  EXPECT_EQ(AppManager::instance.get(), first);
  EXPECT_EQ(first->StorageManager.get(), storage);
  EXPECT_EQ(StorageManager::Current(), storage);
  size_t roots = 0;
  for (const auto& obj : sv::SceneManager::GetActiveScene().objects()) {
    roots += obj->GetComponent<AppManager>() != nullptr;
  }
  // The survivor is not listed among the active scene's objects either, so the count is 0 and not
  // 1.
  EXPECT_EQ(roots, 0u);  // the copy of "main" removed its own object
  EXPECT_EQ(flushes, 2);
}

TEST_F(AppManagerTest, WithoutTablesTheNewCareerWaitsForAStartWithThem) {
  const auto root = sv::Resources::Root();
  sv::Resources::SetRoot(root / "no-such-folder");
  LoadRootScene("menu");
  app->Step();
  // The resource root is global, so it is put back for the tests that follow.
  sv::Resources::SetRoot(root);
  EXPECT_TRUE(sv::Debug::Contains("the data tables did not load"));
  const MyTeamData& career = *AppManager::instance->StoreManager->myTeamData;
  EXPECT_FALSE(career.isFirst);
  EXPECT_FALSE(career.rosterData);
}

// A table too short for the first team's draw is refused at load: the game runs on and the
// career waits, instead of the draw failing in the first frame.
TEST_F(AppManagerTest, AOneRowTeamDifficultyTableLeavesTheNewCareerWaiting) {
  namespace fs = std::filesystem;
  const fs::path root = sv::Resources::Root();
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path copy = fs::temp_directory_path() / ("sv-tables-" + std::to_string(::getpid()));
  fs::create_directories(copy / "Data");
  for (const auto& file : fs::directory_iterator(root / "Data")) {
    fs::copy_file(file.path(), copy / "Data" / file.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
  // Written after the copy, so the one-row table replaces the full one. The temporary stream
  // closes at the end of the statement, before the tables are loaded.
  std::ofstream(copy / "Data" / "TeamDifficultyDataList.xml")
      << test::AuthoredFirstRows("TeamDifficultyDataList", 1);
  sv::Resources::SetRoot(copy);
  LoadRootScene("menu");
  app->Step();
  sv::Resources::SetRoot(root);
  fs::remove_all(copy);
  EXPECT_TRUE(sv::Debug::Contains("\"TeamDifficultyDataList\": 1 rows, and the game reads at least"));
  EXPECT_TRUE(sv::Debug::Contains("the data tables did not load"));
  EXPECT_FALSE(AppManager::instance->StoreManager->myTeamData->isFirst);
}

}  // namespace
}  // namespace baseball::testing
