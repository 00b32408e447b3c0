#include <gtest/gtest.h>

#include <vector>

#include "baseball/foundation/save/GameHost.h"
#include "baseball/foundation/save/MySeasonData.h"
#include "platform/log/Debug.h"

namespace baseball::testing {
namespace {

// A host that lets the second team of every automatic game win, counting the games.
class SecondTeamWins : public GameHost {
 public:
  const GameData* ActiveGameData() const override { return nullptr; }
  bool AutoGame(const RosterData&, const RosterData&, int&, int&) const override {
    ++games;
    return false;
  }
  mutable int games = 0;
};

SecondTeamWins* host = nullptr;

class GameHostTest : public ::testing::Test {
 protected:
  void SetUp() override { sv::Debug::ClearLines(); }
  void TearDown() override { GameHost::SetLocator(nullptr); }

  // The play-off's first round with the user (0) in the first pair; seeds the second.
  static MySeasonData SecondRound() {
    MySeasonData season;
    season.finalFirstOrder = {0, 5, 3, 7, 9, 2, 4, 8};
    season.finalOrder.assign(4, 0);
    season.SetFinalSecordArry();
    return season;
  }
};

// The season record plays the computer teams' pairs through the game host, without the root
// above it; with no host the first team of a pair goes on, with an error line.
TEST_F(GameHostTest, TheSeasonPlaysItsPairsThroughTheHost) {
  SecondTeamWins fake;
  host = &fake;
  GameHost::SetLocator([]() -> GameHost* { return host; });
  EXPECT_EQ(SecondRound().finalSecondOrder, (std::vector<int>{0, 7, 2, 8}));
  EXPECT_EQ(fake.games, 3);

  GameHost::SetLocator([]() -> GameHost* { return nullptr; });
  EXPECT_EQ(SecondRound().finalSecondOrder, (std::vector<int>{0, 3, 9, 4}));
  EXPECT_EQ(sv::Debug::Count("MySeasonData: no AppManager to simulate a game"), 3u);
  EXPECT_EQ(fake.games, 3);
}

}  // namespace
}  // namespace baseball::testing
