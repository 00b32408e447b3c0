/*
 * Checks the stage and ball tables and the configuration that reads them, along with the coins and
 * switches it saves. ConfigTest builds a scene with nothing but Arcade_BSKGameConfig, so its
 * expectations rest on the tables found by that component. The parser is tested apart from it, on
 * texts written in the test, to show that a bad row is dropped without losing the good ones around
 * it.
 */
#include <gtest/gtest.h>

#include "basketball/arcade/ArcadeTables.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/TestApp.h"

namespace arcade::test {
namespace {

// The configuration of a bare scene on the tree's own tables.
class ConfigTest : public ::testing::Test {
 protected:
  // The component is added while the scene is being built, so its instance is there when a test
  // body starts.
  ConfigTest() {
    t.LoadScene("config", [](sv::Scene&) {
      sv::GameObject::Create("GameConfig")->AddComponent<Arcade_BSKGameConfig>();
    });
  }
  Arcade_BSKGameConfig& config() { return *Arcade_BSKGameConfig::s_Instance; }

  sv::test::TestApp t;
};

TEST_F(ConfigTest, TheAuthoredTablesHoldTwentyStagesThatGetHarderAndTwentyBalls) {
  ASSERT_EQ(config().stages.size(), 20u);
  ASSERT_EQ(config().balls.size(), 20u);
  for (int id = 1; id <= 20; ++id) {
    const auto stage = config().GetStageConfigById(id);
    ASSERT_TRUE(stage) << id;
    EXPECT_GE(stage->time, 1);
    ASSERT_NE(config().GetBallDataWithId(id), nullptr) << id;
    // Stage 1 has no stage before it to be compared with.
    if (id == 1) continue;
    const auto before = config().GetStageConfigById(id - 1);
    EXPECT_GT(stage->target, before->target) << id;
    EXPECT_GE(stage->time, before->time) << id;
    // Points per second must rise as well, because a higher target alone could be offset by more
    // time. The casts avoid integer division, which would make close rates equal.
    EXPECT_GT(static_cast<float>(stage->target) / stage->time,
              static_cast<float>(before->target) / before->time) << id;
  }
  EXPECT_EQ(config().GetBallDataWithId(1)->price, 0);
  EXPECT_EQ(config().GetBallDataWithId(21), nullptr);
}

TEST_F(ConfigTest, StagesPastTwentyAreStageFiveWithFiftyMorePointsAStage) {
  const StageConfig five = *config().GetStageConfigById(5);
  // The extra is 50 for each stage past five, not past twenty: stage 21 gives 16 × 50 = 800, stage
  // 22 gives 850 and stage 25 gives 20 × 50 = 1000.
  for (const auto& [id, more] : {std::pair{21, 800}, std::pair{22, 850}, std::pair{25, 1000}}) {
    const auto stage = config().GetStageConfigById(id);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->target, five.target + more) << id;
    EXPECT_EQ(stage->time, five.time);
    EXPECT_EQ(stage->passReward, five.passReward);
    // A stage made this way carries id 0, so its number cannot be read back from it.
    EXPECT_EQ(stage->id, 0);
  }
  EXPECT_FALSE(config().GetStageConfigById(0));
}

TEST_F(ConfigTest, WakingOwnsBallOneAndTheSwitchesAreWrittenOnWhenFirstRead) {
  EXPECT_TRUE(config().HasBall(1));
  EXPECT_FALSE(config().HasBall(2));
  EXPECT_EQ(config().GetInUsingBall(), 1);
  // This must come before IsBMGOn(), because reading the switch is what writes the key with its
  // default of 1.
  EXPECT_FALSE(sv::Prefs::HasKey("Music"));
  EXPECT_TRUE(config().IsBMGOn());
  EXPECT_EQ(sv::Prefs::GetInt("Music", 0), 1);
  config().SaveAudioPrefs(0);
  EXPECT_FALSE(config().IsAudioOn());
}

TEST_F(ConfigTest, CoinsNeverGoBelowZero) {
  config().AddCoin(30);
  config().AddCoin(-10);
  EXPECT_EQ(config().GetCoin(), 20);
  // 20 less 50 would be -30, and the balance stops at 0. The amount is cut off, not refused.
  config().AddCoin(-50);
  EXPECT_EQ(config().GetCoin(), 0);
}

TEST_F(ConfigTest, ABallInUseWithoutASkinWearsBallOnesWithAWarning) {
  // Three skins cover balls 1 to 3. Ball 3 takes index 2, while ball 9 lies past the end and falls
  // back to index 0.
  for (int i = 0; i < 3; ++i) config().ballMaterials.push_back(std::make_shared<sv::Material>());
  config().UsingBall(3);
  EXPECT_EQ(config().GetBallMaterial(), config().ballMaterials[2]);
  config().UsingBall(9);
  EXPECT_EQ(config().GetBallMaterial(), config().ballMaterials[0]);
  EXPECT_TRUE(sv::Debug::Contains("Ball_Using 9 has no skin"));
}

TEST(ArcadeTables, BrokenTextsAndRowsAreLoggedAndSkipped) {
  // Rows are counted in the log below, so lines left from earlier have to go first.
  sv::Debug::ClearLines();
  EXPECT_TRUE(ArcadeTables::ParseStages("not json").empty());
  EXPECT_TRUE(ArcadeTables::ParseStages("{\"Other\": []}").empty());
  // Five rows, of which two survive: the first, and the last in spite of its extra fifth value.
  // The others fail for a text in place of the target, for too few values, and for being an object
  // instead of a list; each adds one log line.
  const auto stages =
      ArcadeTables::ParseStages("{\"StageData\": [[1, 6, 30, 10], [2, \"x\", 30, 10], [3, 8], "
                                "{\"id\": 4}, [5, 22, 34, 14, 99]]}");
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0].target, 6);
  EXPECT_EQ(stages[1].id, 5);
  EXPECT_EQ(sv::Debug::Count("StageData row"), 3u);
  // The second row has a number where the image name belongs, so one ball is left.
  const auto balls = ArcadeTables::ParseBalls("{\"BallsData\": [[1, \"ball_1\", 0], [2, 5, 100]]}");
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0].image, "ball_1");
}

}  // namespace
}  // namespace arcade::test
