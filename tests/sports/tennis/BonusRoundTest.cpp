#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/TennisTarget.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

// The court played as a bonus round: the opponent carries a target and every return breaks it.
class BonusTest : public CourtTest {
 protected:
  BonusTest() { sv::SceneManager::Register({0, "Home", [](sv::Scene&) {}}); }

  void EnterBonus(int bonusMax, int maxTargets) {
    sv::Prefs::SetInt(TennisGameManager::kBonusMaxKey, bonusMax);
    sv::Prefs::SetInt(TennisGameManager::kDiamondsKey, 4);
    Enter(3);
    manager().bonus = true;
    manager().maxBonusTargets = maxTargets;
    auto& target = *sv::GameObject::Create("Target", opponent().transform());
    target_ = target.AddComponent<TennisTarget>();
  }
  // A ball the player sends straight at the opponent, which returns it; the return is taken
  // out of play, as if the player had sent it back again.
  void ShotAtTheOpponent() {
    const int hits = target_->hits;
    Throw({opponent().transform()->position().x, 1.2f, 0.4f}, {0, 0, 4}, true);
    ASSERT_TRUE(t.StepUntil([&] { return target_->hits > hits; }, 1));
    if (TennisGameManager::instance && ball()) ball()->Retire();
    t.StepSeconds(1.1f);
  }

  sv::Ref<TennisTarget> target_;
};

TEST_F(BonusTest, TheRoundEndsAtItsThirdTargetAndPaysItOut) {
  EnterBonus(0, 5);
  for (int i = 0; i < 3; ++i) ShotAtTheOpponent();
  ASSERT_TRUE(target_) << "still in the round";
  EXPECT_EQ(target_->hits, 3);
  EXPECT_EQ(manager().bonusDiamonds, 3);
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kDiamondsKey), 7);
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kBonusMaxKey), 1) << "grows below 5 - 3";
  ASSERT_TRUE(t.StepUntil([&] { return ActiveIndex() == 0; }, 3)) << "back to the home scene";
}

TEST_F(BonusTest, TheGrowthStopsAtItsBoundAndTheFirstPointEndsTheRound) {
  EnterBonus(2, 5);
  ShotAtTheOpponent();
  manager().LosePoint();
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kDiamondsKey), 5);
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kBonusMaxKey), 2);
  ASSERT_TRUE(t.StepUntil([&] { return ActiveIndex() == 0; }, 3));
}

}  // namespace
}  // namespace tennis::test
