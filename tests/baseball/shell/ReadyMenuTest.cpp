#include <gtest/gtest.h>

#include <deque>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/shell/DialogAutoLoading.h"
#include "baseball/shell/KickMenu.h"
#include "baseball/shell/ReadyMenu.h"
#include "platform/core/SceneManager.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class ReadyMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameManager::Install();
    LoadPastTutorial();
  }
  ReadyMenu& ready() { return static_cast<ReadyMenu&>(*shell().readyMenu); }
  // Every draw of the ready menu comes from `draws`, in order.
  void Script(std::deque<int> draws) {
    ready().randomInt = [queue = std::make_shared<std::deque<int>>(std::move(draws))](int lo, int) {
      if (queue->empty()) return lo;
      const int next = queue->front();
      queue->pop_front();
      return next;
    };
  }
  void Open(EMatchType type) {
    Wait(1.1f);
    switch (type) {
      case EMatchType::QuickGame: shell().QuickGamePressed(); break;
      case EMatchType::LeagueGame: shell().SeasonGameReadyPressed(); break;
      case EMatchType::CupGame: shell().CupGameReadyPressed(); break;
    }
    Wait(0.5f);
  }
  bool UserHome() { return ready().game->HomeTeam->RosterData == career().rosterData; }
  static void RegisterMatch() {
    sv::SceneManager::Register({-1, "main", [](sv::Scene&) {}});
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, &LoadingSceneBuilder::Build});
  }
};

TEST_F(ReadyMenuTest, ThePlayMenusQuickGameOpensTheReadyMenuWithBothTeams) {
  shell().KickPressed();
  Wait(1.1f);
  Script({1});
  Tap(At("KickMenu", "QUICK GAME/startGame/Play"));
  Wait(0.5f);
  ASSERT_TRUE(Active(&ready()));
  ASSERT_TRUE(ready().game);
  EXPECT_EQ(Text(ready().matchType), "Quick Game");
  EXPECT_TRUE(UserHome());
  EXPECT_EQ(Text(ready().homeName), GlobeData::UserName);
  EXPECT_EQ(Text(ready().visitName), *ready().r2->Name);
  EXPECT_EQ(Text(ready().homeBat), std::to_string(static_cast<int>(ready().r1->GetAvgBat())));
  EXPECT_EQ(Text(ready().visitPitch), std::to_string(static_cast<int>(ready().r2->GetAvgPitch())));
  EXPECT_FALSE(Text(ready().card1.name).empty());
  EXPECT_FALSE(Text(ready().card2.labelArm).empty());
}

}  // namespace
}  // namespace baseball::testing
