/*
 * Runs the screen after a match, which shows the result, stores the tournament's progress and lets
 * the winner dance. Enter leaves the result on an object that survives the scene change, and the
 * screen uses it up; progress counters that matter to a test are set in Prefs before that. From
 * there a tap or waiting leads on to the bracket, the cup or the next match. Further tests look at
 * the two figures on the stage, at their animations and at the colours of their shirts in a drawn
 * picture.
 */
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
    // The court is an empty scene here, so leaving for the next match can be checked by the
    // scene's name without building a court.
    sv::SceneManager::Register({-1, TennisCourtScene::kName, [](sv::Scene&) {}});
  }
  // The screen after a match, its result carried in as the match would leave it.
  DanceScene& Enter(bool won, const std::string& score = "") {
    auto& carried = *sv::GameObject::Create(MatchInfo::kObjectName);
    auto& info = *carried.AddComponent<MatchInfo>();
    info.won = won;
    info.scoreText = score;
    // Without this the scene change would destroy the object, and the result with it, before the
    // new screen could read it.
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
  // Found in two steps: kPlayerOpponent holds the number of the current opponent, and the key made
  // from it holds the outfit, which the bracket shows after a # sign.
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
  // Two wins are already stored, so the coming one is the third and closes the tournament: the
  // count of tournaments goes from 4 to 5 and the match number back to 0.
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
  // The cup and the bracket are two groups on one screen, so the change is complete only when one
  // is fully visible and the other fully faded.
  EXPECT_FLOAT_EQ(screen.cupGroup->alpha, 1);
  EXPECT_FLOAT_EQ(screen.tournamentGroup->alpha, 0);
}

TEST_F(TournamentScreenTest, ALossAfterTwoWinsTakesThemBackAndLeavesForTheMatch) {
  // Two of the five counted matches were won in this tournament. The loss takes both back, leaving
  // 3, and the tournament starts again at match 0.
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

#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/TennisDances.h"
#include "sports/tennis/TennisPlayer.h"

namespace tennis::test {
namespace {

// The figure of that name on the stage: still, its dust off, dancing by the screen's set.
template <class F>
sv::Animator& StageFigure(const char* name) {
  sv::GameObject* figure = sv::GameObject::Find(name);
  EXPECT_TRUE(figure);
  // The match component is still on the figure but must be disabled, or it would go on acting as
  // if a match were being played.
  auto* self = figure->GetComponent<F>();
  EXPECT_TRUE(self && !self->enabled()) << name << " keeps its match behaviour";
  if (self->moveParticles) EXPECT_FALSE(self->moveParticles->isPlaying());
  auto* dancer = figure->GetComponentInChildren<sv::Animator>();
  EXPECT_TRUE(dancer);
  return *dancer;
}

TEST_F(TournamentScreenTest, TheWinnerOfTheMatchDancesAndTheOtherStands) {
  // Both results are tried in turn, so each figure is seen once as the winner and once as the
  // loser.
  for (bool won : {true, false}) {
    DanceScene& screen = Enter(won);
    sv::Animator& player = StageFigure<TennisPlayer>("Player");
    sv::Animator& opponent = StageFigure<Opponent>("Opponent");
    EXPECT_EQ(screen.player.get(), &player);
    EXPECT_EQ(screen.opponent.get(), &opponent);
    EXPECT_FALSE(sv::GameObject::Find("RangeCircle")) << "the reach ring stays on the court";
    // Gives the animators time to get from their starting state into the dance or the idle pose.
    t.StepSeconds(0.5f);
    sv::Animator& winner = won ? player : opponent;
    sv::Animator& loser = won ? opponent : player;
    const std::string dance = winner.GetCurrentAnimatorStateInfo(0).name;
    // rfind with position 0 can only match at the start of the name, so 0 means that the name
    // begins with Dance.
    EXPECT_EQ(dance.rfind("Dance", 0), 0u) << "the winner dances, not " << dance;
    // The number of the dance is kept in the animator as a float. The state being played must be
    // the one named after it, so 2 goes with Dance2.
    const int type = static_cast<int>(winner.GetFloat(TennisDances::kType));
    EXPECT_EQ(dance, "Dance" + std::to_string(type));
    EXPECT_GE(type, 1);
    EXPECT_LE(type, TennisDances::kCount);
    EXPECT_TRUE(loser.GetCurrentAnimatorStateInfo(0).IsName(TennisDances::kIdle));
  }
}

}  // namespace
}  // namespace tennis::test

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "tests/hub/ballpump/CasualGame.h"

namespace tennis::test {
namespace {

// Ranges and not exact colours, because light and shade change the shirt's colour from pixel to
// pixel.
bool PlayerBlue(sv::Color32 p) { return p.b > 150 && p.r < 80 && p.g < 110; }
bool OpponentRed(sv::Color32 p) { return p.r > 150 && p.g < 70 && p.b < 70; }

// The part of a 720 x 1280 picture around where a figure's chest is drawn.
sv::Rect Chest(const char* figure) {
  // Takes the point 1.1 above the figure's position, projects it through the main camera and puts
  // a square of 160 pixels around it. The left edge is held at 0, so a figure near that border
  // does not give a square that starts outside the picture.
  const sv::Vector3 world =
      sv::GameObject::Find(figure)->transform()->position() + sv::Vector3{0, 1.1f, 0};
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
  return {std::max(0.0f, at.x - 80), at.y - 80, 160, 160};
}

// After a loss the opponent dances beside the player, both in their match clothes.
TEST_F(TournamentScreenTest, BothPlayersAreDrawnOnTheStage) {
  // The screen gets the same size as the picture before the scene is entered, because the chest
  // squares come from the camera in screen pixels and are then used on the picture.
  sv::Screen::SetSize(720, 1280);
  hub::test::Picture picture;
  picture.Open(720, 1280);
  Enter(false, "1 - 3");
  t.StepSeconds(0.6f);
  picture.Shoot(t, "tennis_tournament_dance.png");
  // The square holds 25600 pixels, so 1500 is about 6 percent: enough to tell a shirt from stray
  // pixels, and low enough to allow for the pose of the dance.
  EXPECT_GT(picture.Count(Chest("Player"), PlayerBlue), 1500) << "the player's shirt";
  EXPECT_GT(picture.Count(Chest("Opponent"), OpponentRed), 1500) << "the opponent's shirt";
}

}  // namespace
}  // namespace tennis::test
