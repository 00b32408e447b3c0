/*
 * Checks how tennis progress held in Prefs changes as matches are won and lost. Three wins
 * complete a tournament, a loss drops the wins of an unfinished one, and the match count sets
 * outfits when a bracket is drawn. The tests call static Tournament functions and read the results
 * back by key, and the cup display is checked against the same stored tournament number.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/Cup.h"
#include "sports/tennis/Tournament.h"
#include "tests/support/TestApp.h"

namespace tennis::test {
namespace {

using sv::Prefs;
using T = Tournament;

class TournamentTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with a freshly reset app.
  sv::test::TestApp t;
};

TEST_F(TournamentTest, ThreeWinsMakeATournamentAndTheNextWinDrawsANewBracket) {
  EXPECT_FALSE(T::Won());
  EXPECT_FALSE(T::Won());
  EXPECT_EQ(Prefs::GetInt(T::kMatchNumber), 2);
  Prefs::SetInt(T::OpponentKey(1), -5);  // a bracket drawn again would overwrite it
  EXPECT_TRUE(T::Won());
  EXPECT_EQ(Prefs::GetInt(T::kMatchNumber), 0);
  EXPECT_EQ(Prefs::GetInt(T::kTournament), 1);
  EXPECT_EQ(Prefs::GetInt(T::kMatch), 3);
  EXPECT_EQ(Prefs::GetInt(T::OpponentKey(1)), -5) << "one bracket per tournament";
  EXPECT_FALSE(T::Won());
  // The draw uses the match count from before this win: three wins are stored, so the first
  // opponent gets outfit 3.
  EXPECT_EQ(Prefs::GetInt(T::OpponentKey(1)), 3) << "the next tournament's bracket";
}

TEST_F(TournamentTest, ALossTakesBackTheBrokenTournamentsWins) {
  struct Case {
    int winsBefore, match, matchNumber;
  };
  // After 3 wins a tournament is complete: a loss then takes nothing back.
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 0, 0}, Case{3, 3, 0}, Case{5, 3, 0}}) {
    // The cases share one fixture, so wins left from the case before would shift the counts.
    Prefs::DeleteAll();
    for (int i = 0; i < c.winsBefore; ++i) T::Won();
    T::Lost();
    EXPECT_EQ(Prefs::GetInt(T::kMatch), c.match) << c.winsBefore;
    EXPECT_EQ(Prefs::GetInt(T::kMatchNumber), c.matchNumber) << c.winsBefore;
    // Completed tournaments survive the loss: 5 wins are one tournament plus 2 wins, and the loss
    // takes the match count from 5 back to 3.
    EXPECT_EQ(Prefs::GetInt(T::kTournament), c.winsBefore / 3) << c.winsBefore;
  }
}

TEST_F(TournamentTest, TheBracketGivesTheUsersOpponentsTheNextThreeOutfits) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    sv::Random::InitState(seed);
    Prefs::SetInt(T::kMatch, 7);
    T::NewBracket();
    const int second = Prefs::GetInt(T::kPlayerOpponent);
    const int top = Prefs::GetInt(T::kTop), bottom = Prefs::GetInt(T::kBottom);
    ASSERT_TRUE(second == 2 || second == 3);
    ASSERT_TRUE(top == 4 || top == 5);
    ASSERT_TRUE(bottom == 6 || bottom == 7);
    EXPECT_EQ(T::Finalist(), Prefs::GetInt(T::kWinner) == 0 ? top : bottom);
    EXPECT_EQ(Prefs::GetInt(T::OpponentKey(1)), 7);
    EXPECT_EQ(Prefs::GetInt(T::OpponentKey(second)), 8);
    EXPECT_EQ(Prefs::GetInt(T::OpponentKey(T::Finalist())), 9);
    for (int place = 2; place <= 7; ++place) {
      // These two places hold outfits 8 and 9, checked above; the other four places hold random
      // ones.
      if (place == second || place == T::Finalist()) continue;
      const int outfit = Prefs::GetInt(T::OpponentKey(place));
      EXPECT_TRUE(outfit >= 0 && outfit < T::kRandomOutfits) << place;
    }
  }
}

TEST_F(TournamentTest, TheCupOfTheStoredTournamentShows) {
  for (int tournament : {0, 1, 4}) {
    Prefs::SetInt(T::kTournament, tournament);
    auto& holder = *sv::GameObject::Create("Cups");
    std::vector<sv::GameObject*> made;
    for (int i = 0; i < 3; ++i) made.push_back(sv::GameObject::Create("Cup"));
    // The holder is inactive while Cup is added, so the list is filled before Cup becomes active.
    holder.SetActive(false);
    auto& cup = *holder.AddComponent<Cup>();
    for (auto* one : made) cup.cups.push_back(one);
    holder.SetActive(true);
    // The cups repeat after three tournaments: number 4 shows index 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(made[i]->activeSelf(), i == tournament % 3) << tournament;
  }
  auto& empty = *sv::GameObject::Create("NoCups");
  empty.AddComponent<Cup>();  // no cups: nothing shows and nothing fails
}

}  // namespace
}  // namespace tennis::test
