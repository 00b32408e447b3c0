#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "sports/tennis/DanceScene.h"
#include "sports/tennis/MatchInfo.h"
#include "sports/tennis/TennisCourtScene.h"
#include "sports/tennis/Tournament.h"
#include "sports/tennis/TournamentScene.h"
#include "tests/support/TestApp.h"

namespace tennis::test {
namespace {

using sv::Prefs;
using T = Tournament;

class TournamentScreenTest : public ::testing::Test {
 protected:
  TournamentScreenTest() {
    TournamentScene::Register();
    sv::SceneManager::Register({-1, TennisCourtScene::kName, [](sv::Scene&) {}});
  }
  // The screen after a match, its result carried in as the match would leave it.
  DanceScene& Enter(bool won, const std::string& score = "") {
    auto& carried = *sv::GameObject::Create(MatchInfo::kObjectName);
    auto& info = *carried.AddComponent<MatchInfo>();
    info.won = won;
    info.scoreText = score;
    sv::Object::DontDestroyOnLoad(&carried);
    t.LoadScene(DanceScene::kSceneName);
    t.Step(2);
    return *sv::GameObject::Find("DanceScene")->GetComponent<DanceScene>();
  }
  static std::string Text(const char* name) {
    return sv::GameObject::Find(name)->GetComponent<sv::Text>()->text();
  }
  static bool Shown(const char* name) { return sv::GameObject::Find(name) != nullptr; }
  static std::string Scene() { return sv::SceneManager::GetActiveScene().name(); }

  sv::test::TestApp t;
};

TEST_F(TournamentScreenTest, AWinCountsOnTheTournamentAndTheBracketShowsTheUserAndTheOpponents) {
  DanceScene& screen = Enter(true, "3 - 1");
  EXPECT_EQ(Text("Title"), "Winner");
  EXPECT_EQ(Text("Score"), "3 - 1");
  EXPECT_EQ(sv::GameObject::Find(MatchInfo::kObjectName), nullptr) << "the carried result is used up";
  EXPECT_EQ(Prefs::GetInt(T::kMatch), 1);
  EXPECT_EQ(Prefs::GetInt(T::kMatchNumber), 1);
  EXPECT_FALSE(Shown("TournamentInfo")) << "the bracket waits for a tap";

  t.Tap({270, 600});
  t.StepSeconds(3);
  EXPECT_EQ(Text("TournamentNumber"), "Tournament #1");
  EXPECT_EQ(Text("TournamentTitle"), "SPRING OPEN");
  EXPECT_EQ(sv::GameObject::Find("Slot0")->GetComponentInChildren<sv::Text>()->text(), "YOU");
  const int second = Prefs::GetInt(T::OpponentKey(Prefs::GetInt(T::kPlayerOpponent)));
  EXPECT_EQ(sv::GameObject::Find("Slot1")->GetComponentInChildren<sv::Text>()->text(),
            "#" + std::to_string(second));
  EXPECT_EQ(second, 1) << "the second opponent wears the outfit after the first";
  EXPECT_TRUE(screen.moveIndicator);
  EXPECT_FALSE(Shown("BonusButton"));
  t.Tap({270, 600});
  t.StepSeconds(1);
  EXPECT_EQ(Scene(), TennisCourtScene::kName) << "a tap on the bracket goes on to the next match";
}

TEST_F(TournamentScreenTest, TheThirdWinShowsTheCupAndTheBonusRound) {
  Prefs::SetInt(T::kMatch, 2);
  Prefs::SetInt(T::kMatchNumber, 2);
  Prefs::SetInt(T::kTournament, 4);
  DanceScene& screen = Enter(true);
  EXPECT_TRUE(screen.wonTournament);
  EXPECT_EQ(Prefs::GetInt(T::kTournament), 5);
  EXPECT_EQ(Prefs::GetInt(T::kMatchNumber), 0);
  t.StepSeconds(4);  // the bar fills and the screen goes on by itself
  EXPECT_TRUE(Shown("BonusButton"));
  EXPECT_TRUE(Shown("SILVER CUP")) << "cup 4 mod 3, counted before this tournament";
  EXPECT_FALSE(Shown("GOLD CUP"));
  EXPECT_FLOAT_EQ(screen.cupGroup->alpha, 1);
  EXPECT_FLOAT_EQ(screen.tournamentGroup->alpha, 0);
}

TEST_F(TournamentScreenTest, ALossAfterTwoWinsTakesThemBackAndLeavesForTheMatch) {
  Prefs::SetInt(T::kMatch, 5);
  Prefs::SetInt(T::kMatchNumber, 2);
  Enter(false);
  EXPECT_EQ(Text("Title"), "Keep trying!");
  EXPECT_EQ(Prefs::GetInt(T::kMatch), 3);
  EXPECT_EQ(Prefs::GetInt(T::kMatchNumber), 0);
  t.Tap({270, 600});
  t.Step(3);
  EXPECT_EQ(Scene(), TennisCourtScene::kName);
}

}  // namespace
}  // namespace tennis::test
