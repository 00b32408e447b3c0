/*
 * Checks how a device is given its quality tier: from memory and graphics memory, from its model
 * name, from a forced choice or from the screen width. QualityManager keeps its tier in static
 * state and detects it on the first query, so a test that wants a new detection calls Reset before
 * it asks CurrentQuality again.
 */
#include <gtest/gtest.h>

#include "tests/baseball/foundation/fixtures/RootFixture.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"

namespace baseball::testing {
namespace {

using QualityManagerTest = RootTest;

TEST_F(QualityManagerTest, TierFromMemoryAndGraphicsMemory) {
  struct Case {
    int memory;
    int graphics;
    Quality tier;
  };
  // The memory tiers begin at 300 (Low), 500 (Medium) and 900 (High); the graphics steps tested
  // are 130 and 300. A weaker graphics tier lowers the memory tier by one step only: 900 with 129
  // gives Medium, and 300 with 127 drops from Low to Worst.
  const std::vector<Case> cases = {
      {1024, 256, Quality::Medium},  // m High, g Medium
      {512, 64, Quality::Low},       // m Medium, g Worst: one step down, not Worst
      {200, 64, Quality::Worst},     // m Worst, g Worst
      {299, 512, Quality::Worst},  {300, 512, Quality::Low},    {499, 512, Quality::Low},
      {500, 512, Quality::Medium}, {899, 512, Quality::Medium}, {900, 512, Quality::High},
      {900, 300, Quality::High},   {900, 299, Quality::Medium}, {900, 129, Quality::Medium},
      {500, 129, Quality::Low},    {500, 130, Quality::Medium}, {300, 127, Quality::Worst},
  };
  for (const Case& c : cases) {
    // Without the reset the tier found for the first row would answer for the later ones too.
    QualityManager::Reset();
    QualityManager::SetMemoryProbe([&] { return c.memory; });
    QualityManager::SetGraphicsMemoryProbe([&] { return c.graphics; });
    EXPECT_EQ(QualityManager::CurrentQuality(), c.tier) << c.memory << " " << c.graphics;
    EXPECT_TRUE(QualityManager::hasInit);
  }
}

TEST_F(QualityManagerTest, DetectedOnceAndLoggedWithTheFigures) {
  EXPECT_FALSE(QualityManager::hasInit);
  EXPECT_EQ(QualityManager::CurrentQuality(), Quality::High);
  // 100 would mean Worst if the probe were asked again.
  QualityManager::SetMemoryProbe([] { return 100; });
  EXPECT_EQ(QualityManager::CurrentQuality(), Quality::High);  // kept for the run
  EXPECT_TRUE(sv::Debug::Contains("Quality :High"));
  EXPECT_TRUE(sv::Debug::Contains("Mem: 2048"));
  EXPECT_TRUE(sv::Debug::Contains("Graphic Mem :512"));
  for (const sv::LogLine& line : sv::Debug::Lines()) {
    EXPECT_EQ(line.level, sv::LogLevel::Info) << line.text;  // shown by default
  }
}

TEST_F(QualityManagerTest, WeakModelsAreWorstWhateverTheMemory) {
  auto host = AttachHost();
  for (const char* model : {"GT-P5110", "XT910", "Galaxy Nexus", "GT-P3110"}) {
    host->texts["getModel"] = model;
    QualityManager::Reset();
    EXPECT_EQ(QualityManager::CurrentQuality(), Quality::Worst) << model;
  }
  host->texts["getModel"] = "Galaxy Nexus 2";  // the names must match exactly
  QualityManager::Reset();
  // One character too many and the model no longer counts as weak, so the memory figures decide
  // again.
  EXPECT_EQ(QualityManager::CurrentQuality(), Quality::High);
}

TEST_F(QualityManagerTest, AForcedTierAndTheScreenWidthRule) {
  ASSERT_EQ(QualityManager::ParseQuality("low"), Quality::Low);
  // An unknown name gives an empty result, not a default tier.
  EXPECT_FALSE(QualityManager::ParseQuality("ultra"));
  QualityManager::ForceQuality(Quality::Worst);
  // Detection must leave a forced tier alone, though the fixture's figures alone would give High.
  QualityManager::DetectQuality();
  EXPECT_EQ(QualityManager::CurrentQuality(), Quality::Worst);

  // Each pair sits on one side of a limit: Medium begins at a width of 800 and High at 1000.
  for (auto [width, tier] : {std::pair{799, Quality::Low}, std::pair{800, Quality::Medium},
                             std::pair{999, Quality::Medium}, std::pair{1000, Quality::High}}) {
    sv::Screen::SetSize(width, 600);
    QualityManager::P();
    EXPECT_EQ(QualityManager::CurrentQuality(), tier) << width;
  }
  EXPECT_TRUE(sv::Debug::Contains("[Set Quality] High"));
}

}  // namespace
}  // namespace baseball::testing
