/*
 * Checks the score-keeping of a shoot-out of ten alternating kicks, with no scene or ball. Whose
 * turn it is, the result and the wall all follow from the number of kicks recorded so far.
 */
#include "sports/soccer/ShootOutMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace soccer {
namespace {

// Plays the kicks in order: 'G' a goal, '-' no goal.
ShootOutMatch Play(const std::string& kicks) {
  // Every character but 'G' is recorded as a miss.
  ShootOutMatch match;
  for (char k : kicks) match.Record(k == 'G');
  return match;
}

TEST(ShootOutMatch, GoalsCountForThePlayerOnEvenKicksAndTheComputerOnOddOnes) {
  const ShootOutMatch match = Play("G-GG-G");
  EXPECT_EQ(match.GoalsMe(), 2);  // kicks 0 and 2
  EXPECT_EQ(match.GoalsAI(), 2);  // kicks 3 and 5
  // Six kicks make three full rounds, so the fourth is under way.
  EXPECT_EQ(match.Turn(), 4);
  EXPECT_TRUE(match.PlayerKicks());
  EXPECT_FALSE(match.Finished());
}

// A win needs strictly more goals than the computer; equal scores, 0:0 included, are a "Duel".
TEST(ShootOutMatch, EndsAfterFiveKicksEachWithTheResult) {
  struct Case {
    const char* kicks;
    bool won;
    const char* text;
  } cases[] = {
      {"G-G-G-G-G-", true, "You Won"},
      {"G-------G-", true, "You Won"},
      {"GG--------", false, "Duel"},
      {"----------", false, "Duel"},
      {"-G-G------", false, "You Lose"},
  };
  for (const auto& c : cases) {
    const ShootOutMatch match = Play(c.kicks);
    EXPECT_TRUE(match.Finished()) << c.kicks;
    EXPECT_EQ(match.PlayerWon(), c.won) << c.kicks;
    EXPECT_EQ(match.ResultText(), c.text) << c.kicks;
  }
  // At 5:0 after nine kicks the match is decided but goes on, as it does not end early.
  EXPECT_FALSE(Play("G-G-G-G-G").Finished()) << "the computer's last kick is still due";
  EXPECT_FALSE(Play("G-G-G-G-G").PlayerWon()) << "no win before the last kick";
}

TEST(ShootOutMatch, KicksAfterTheEndAreNotCounted) {
  ShootOutMatch match = Play("----------");
  // An eleventh kick would fall to the player, so a counted goal would show in GoalsMe.
  match.Record(true);
  EXPECT_EQ(match.Count(), 10);
  EXPECT_EQ(match.GoalsMe(), 0);
  match.Restart();
  EXPECT_EQ(match.Count(), 0);
  EXPECT_FALSE(match.Finished());
}

TEST(ShootOutMatch, AWallStandsOnKicksTwoAndThreeOfEveryFour) {
  ShootOutMatch match;
  std::string walls;
  // The wall is read before its kick is recorded, so character i belongs to kick i. Each side
  // faces it on every second kick of its own.
  for (int i = 0; i < 8; ++i, match.Record(false)) walls += match.WallStands() ? 'W' : '.';
  EXPECT_EQ(walls, "..WW..WW");
}

}  // namespace
}  // namespace soccer
