/*
 * Shows the game-over and stage-cleared cards by switching their objects on over a playing stage,
 * then checks their texts, the stored coins and best score, and the pace of time. Points come
 * first, because a card takes its figures from the stage when it is shown.
 */
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKOverLayer.h"
#include "basketball/arcade/Arcade_BSKPassLayer.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

// The stage's own cards, which a chained level never shows: here they are shown as a button
// of another scene would.
class CardsTest : public ArcadeTest {
 protected:
  // Each basket is worth 2 points, so Score(4) makes 8.
  void Score(int baskets) {
    for (int i = 0; i < baskets; ++i) Basket(2);
  }
  Arcade_BSKOverLayer& over() { return *stage().overLayer->GetComponent<Arcade_BSKOverLayer>(); }
};

TEST_F(CardsTest, AScoreEqualToTheBestShowsTheNewRecordBadge) {
  sv::Prefs::SetInt("Best_Score", 8);
  Play(ArcadeScene::kStaticGame);
  Score(4);
  stage().overLayer->SetActive(true);
  // Four baskets make 8, equal to the stored best, and a tie earns the badge.
  EXPECT_TRUE(over().recoredImage->activeSelf());
  EXPECT_EQ(over().bestText->text(), "8");
  EXPECT_EQ(sv::Time::timeScale(), 0);
  stage().overLayer->SetActive(false);
  // Hiding the card undoes the stop it made and brings back the arcade's pace of 1.4, not 1.
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1.4f);
  Score(1);
  // A fifth basket makes 10, one short of the new best of 11, so the badge goes and the stored
  // best is kept.
  sv::Prefs::SetInt("Best_Score", 11);
  stage().overLayer->SetActive(true);
  EXPECT_FALSE(over().recoredImage->activeSelf());
  EXPECT_EQ(sv::Prefs::GetInt("Best_Score", 0), 11);
}

TEST_F(CardsTest, DoubleUpWithoutAVideoSaysSoAndTheMessageGoesAway) {
  Play(ArcadeScene::kStaticGame);
  sv::HostBridge::Send("Arcade_GameSDKManager", "OnMessageCheckVideo", "false");
  t.Step();
  stage().overLayer->SetActive(true);
  over().DoubleUpBtnCallback();
  t.Step();
  sv::GameObject* message = sv::GameObject::Find("ArcadeMessageDialog(Clone)");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<Arcade_MessageDialog>()->message->text(), "Videos not available!");
  t.StepSeconds(0.7f);
  EXPECT_EQ(sv::GameObject::Find("ArcadeMessageDialog(Clone)"), nullptr)
      << "at a stopped time the message goes as soon as it has slid in";
}

TEST_F(CardsTest, TheStageClearedCardPaysTheBasketsAndThePassReward) {
  Play(ArcadeScene::kStaticGame);
  Score(7);
  stage().passLayer->SetActive(true);
  auto& pass = *stage().passLayer->GetComponent<Arcade_BSKPassLayer>();
  // Seven baskets pay one coin each and the cleared stage pays 10 more, which gives 17. The score
  // is 7 times 2, or 14. The target shown is 12, while stage 1 itself asks for 6.
  EXPECT_EQ(pass.rewardText->text(), "17");
  EXPECT_EQ(pass.scoreText->text(), "14");
  EXPECT_EQ(pass.targetText->text(), "12");
  EXPECT_EQ(sv::Prefs::GetInt("Coin", 0), 17);
}

}  // namespace
}  // namespace arcade::test
