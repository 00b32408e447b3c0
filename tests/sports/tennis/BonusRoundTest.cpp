#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "sports/tennis/DanceScene.h"
#include "sports/tennis/TennisTarget.h"
#include "sports/tennis/TournamentScene.h"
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

// The "Bonus" scene as the tournament screen opens it.
class BonusSceneTest : public CourtTest {
 protected:
  BonusSceneTest() {
    TournamentScene::Register();
    sv::SceneManager::Register({0, "Home", [](sv::Scene&) {}});
  }
  void EnterBonusScene() {
    ASSERT_TRUE(t.LoadScene(DanceScene::kBonusScene));
    t.Step(2);
  }
};

// The target is a board of rings over the opponent's head, in the picture.
TEST_F(BonusSceneTest, TheTargetIsDrawnOverTheOpponent) {
  EnterBonusScene();
  auto* target = opponent().gameObject()->GetComponentInChildren<TennisTarget>();
  ASSERT_NE(target, nullptr);
  const auto rings = target->gameObject()->GetComponentsInChildren<sv::MeshRenderer>(false);
  EXPECT_EQ(rings.size(), 3u);
  const sv::Vector3 on = sv::Camera::main()->WorldToScreenPoint(target->transform()->position());
  EXPECT_GT(on.z, 0) << "in front of the camera";
  EXPECT_TRUE(sv::Rect(0, 0, sv::Screen::width(), sv::Screen::height()).Contains({on.x, on.y}));
}

// The first point lost ends the round: the pay-out shows its diamonds over the court before
// the round goes home.
TEST_F(BonusSceneTest, TheRoundsEndShowsItsPayOutBeforeGoingHome) {
  EnterBonusScene();
  EXPECT_FALSE(Shown("BonusPopup"));
  EXPECT_FALSE(Shown("DiamondsLabel"));
  manager().LosePoint();
  t.Step();
  EXPECT_TRUE(Shown("BonusPopup"));
  EXPECT_EQ(manager().bonuspopupLabel->text(), "+0");
  t.StepSeconds(1);
  EXPECT_EQ(ActiveIndex(), -1) << "still on the court";
  EXPECT_TRUE(Shown("BonusPopup"));
  ASSERT_TRUE(t.StepUntil([&] { return ActiveIndex() == 0; }, 1));
}

// A target broken while the round closes pays nothing more: the pay-out stands as shown.
TEST_F(BonusTest, NothingCountsOnceTheRoundIsPaidOut) {
  EnterBonus(0, 5);
  ShotAtTheOpponent();
  manager().LosePoint();
  ShotAtTheOpponent();
  EXPECT_EQ(manager().bonusDiamonds, 1);
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kDiamondsKey), 5);
}

}  // namespace
}  // namespace tennis::test
