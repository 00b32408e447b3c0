/*
 * Follows a stage from its first labels to the hand-over to the next game: stored stage numbers
 * are read on entry, a win or a skipped failure raises them, and the next scene is loaded. Other
 * tests check what happens between those points, such as rewards, the goal percentage, the sliding
 * basket and the net's ball slots. Stored values have to be set before the scene is entered, since
 * the stage reads its number, target and time then.
 */
#include "basketball/arcade/ArcadeScene.h"
#include "hub/MainCanvasScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

// One arcade scene with the preference key it stores its stage under, and the key of the other
// scene, which must stay unset.
struct Level {
  int game;
  const char* key;
  const char* otherKey;
};

// Names the case by its key, so the listed test names stay the same from run to run.
void PrintTo(const Level& level, std::ostream* out) { *out << level.key; }

class LevelUpTest : public ArcadeTest, public ::testing::WithParamInterface<Level> {};

TEST_P(LevelUpTest, TheNextButtonRaisesThisScenesOwnStageAndLoadsTheNextGame) {
  const Level level = GetParam();
  Play(level.game);
  ThrowMiddleBall();
  // Two baskets of 3 reach stage 1's target of 6 exactly, so meeting the target is enough to win.
  Basket(3);
  Basket(3);
  ASSERT_TRUE(t.StepUntil(WinShown, 1.5f));
  ASSERT_TRUE(Press("NextButton"));
  t.Step(2);
  EXPECT_EQ(ActiveIndex(), level.game + 1);
  // Nothing was stored before, which counts as stage 1, so the first win writes 2.
  EXPECT_EQ(sv::Prefs::GetInt(level.key, 0), 2);
  EXPECT_FALSE(sv::Prefs::HasKey(level.otherKey)) << "the two scenes keep their stages apart";
  EXPECT_EQ(sv::Prefs::GetInt("LevelName", 0), level.game + 1);
  EXPECT_EQ(sv::Time::timeScale(), 1) << "the next game starts at the normal pace";
}

INSTANTIATE_TEST_SUITE_P(
    BothScenes, LevelUpTest,
    ::testing::Values(Level{ArcadeScene::kStaticGame, "ArcadeBBStatic", "ArcadeBBMultiple"},
                      Level{ArcadeScene::kMultipleGame, "ArcadeBBMultiple", "ArcadeBBStatic"}),
    [](const auto& info) { return std::to_string(info.param.game); });

TEST_F(ArcadeTest, AFailedStageSkippedByAVideoStillRaisesTheStage) {
  sv::Prefs::SetInt("ArcadeBBStatic", 2);
  sv::Prefs::SetInt("LevelName", ArcadeScene::kStaticGame);
  Play(ArcadeScene::kStaticGame);
  EXPECT_EQ(stage().GetStage(), 2);
  // Ended with no points scored, so the failure card comes up instead of the win.
  stage().GameOver();
  ASSERT_TRUE(FailShown());
  // Called directly in place of a video being watched to its end; it has to raise the stage from 2
  // to 3 just as a win would.
  hub::MainCanvasScript::instance->RewardCallback();
  t.Step(2);
  EXPECT_EQ(ActiveIndex(), ArcadeScene::kStaticGame + 1);
  EXPECT_EQ(sv::Prefs::GetInt("ArcadeBBStatic", 0), 3);
}

TEST_F(ArcadeTest, AStoredStageWithoutARowPlaysStageOneWithAWarning) {
  sv::Prefs::SetInt("ArcadeBBStatic", 14);
  Enter(ArcadeScene::kStaticGame);
  // The stage keeps its number 14 although it borrows the target and the seconds of stage 1.
  EXPECT_EQ(stage().GetStage(), 14);
  EXPECT_EQ(stage().targetScore, kTarget);
  EXPECT_EQ(stage().timeLeft, kSeconds);
  EXPECT_TRUE(sv::Debug::Contains("Stage 14 has no row: stage 1 is played"));
}

// A stage stored at the limit plays as the highest stage, with a warning naming the key.
TEST_F(ArcadeTest, AStoredStageAtTheLimitPlaysTheHighestStage) {
  // This is the largest 32-bit int, so adding one to it would overflow. The stage is held at
  // kMaxStage instead.
  sv::Prefs::SetInt("ArcadeBBStatic", 2147483647);
  Enter(ArcadeScene::kStaticGame);
  EXPECT_EQ(stage().GetStage(), Arcade_BSKGameController::kMaxStage);
  // A target worked out past the range of int could come out negative.
  EXPECT_GT(stage().targetScore, 0);
  EXPECT_TRUE(sv::Debug::Contains("\"ArcadeBBStatic\" holds 2147483647"));
}

TEST_F(ArcadeTest, TheLabelsShowAtLeastThreeDigits) {
  EXPECT_EQ(Arcade_BSKGameController::D3(0), "000");
  EXPECT_EQ(Arcade_BSKGameController::D3(7), "007");
  // Three digits are the least, not the most: longer numbers are not cut.
  EXPECT_EQ(Arcade_BSKGameController::D3(1234), "1234");
  Enter(ArcadeScene::kStaticGame);
  EXPECT_EQ(stage().timeText->text(), "003");
  EXPECT_EQ(stage().targetText->text(), "006");
  // The stage number is shown without the padding that the time and the target get.
  EXPECT_EQ(stage().stageText->text(), "1");
}

TEST_F(ArcadeTest, GoalPercentAndPassReward) {
  Play(ArcadeScene::kStaticGame);
  // With no shots yet the result is 0, so the division by the number of shots must not be reached.
  EXPECT_EQ(stage().GetGoalPercent(), 0);
  for (int i = 0; i < 3; ++i) stage().ShootOnce();
  Basket(2);
  Basket(3);
  // Two baskets from three shots are 66.67 percent, and the fraction is dropped, not rounded up.
  EXPECT_EQ(stage().GetGoalPercent(), 66);
  EXPECT_EQ(stage().GetFieldGoalCount(), 2);
  // The basket of 3 is the clean one; the basket of 2 does not count here.
  EXPECT_EQ(stage().GetCleanShotsCount(), 1);
  // One coin for each of the two baskets, plus 10 for the cleared stage.
  EXPECT_EQ(stage().GetPassReward(), 2 + 10);
  EXPECT_EQ(stage().GetTotalReward(), 12);
  EXPECT_EQ(stage().GetNextTarget(), 12);
}

TEST_F(ArcadeTest, TheSlidingBasketTurnsAtEightTenthsEachSide) {
  Play(ArcadeScene::kMultipleGame);
  float lowest = 0, highest = 0;
  int turns = 0;
  float last = stage().basket->localPosition().x;
  float lastStep = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    t.Step();
    const float x = stage().basket->localPosition().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    // A turn is a step whose sign is opposite to that of the last step that moved. Since lastStep
    // starts at 0, the first movement does not count as a turn.
    if ((x - last) * lastStep < 0) ++turns;
    // Frames in which the basket stood still are left out. Storing their zero would hide a turn
    // that came right after one.
    if (x != last) lastStep = x - last;
    last = x;
  }
  // The farthest the basket moves in one 0.02 s step. It turns only after reaching 0.8, so it may
  // pass the limit by up to this much on either side.
  const float step = ArcadeScene::kBasketSpeed * 0.02f;
  EXPECT_GE(highest, 0.8f);
  EXPECT_LE(highest, 0.8f + step);
  EXPECT_LE(lowest, -0.8f);
  EXPECT_GE(lowest, -0.8f - step);
  EXPECT_GE(turns, 2);
  auto* marker = sv::GameObject::Find("B1")->GetComponent<sv::Animator>();
  EXPECT_TRUE(marker->enabled()) << "the markers pulse while the basket slides";
}

TEST_F(ArcadeTest, TheFirstFiveBallsTakeTheNetsFiveSlots) {
  Enter(ArcadeScene::kStaticGame);
  ASSERT_EQ(stage().balls.size(), 6u);
  const auto& slots = stage().net->sphereColliders();
  ASSERT_EQ(slots.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(stage().net->Catches(*stage().balls[i]->GetComponent<sv::SphereCollider>())) << i;
  }
  // There are six balls and five slots, so the last ball gets none and the net does not catch it.
  EXPECT_FALSE(stage().net->Catches(*stage().balls[5]->GetComponent<sv::SphereCollider>()));
  for (const auto& ball : stage().balls) EXPECT_EQ(ball->layer(), 8);
}

TEST_F(ArcadeTest, TheStaticSceneKeepsItsBasketStill) {
  Play(ArcadeScene::kStaticGame);
  t.StepSeconds(2);
  EXPECT_EQ(stage().basket->localPosition().x, 0);
  EXPECT_EQ(sv::GameObject::Find("B1"), nullptr);
}

}  // namespace
}  // namespace arcade::test
