/*
 * Plays free-kick levels and checks the kicks left, the bottles, the goal judge, the wall, the
 * camera and the hand-over to the next game. Most tests swipe through the fixture as a player
 * would; where an exact path or speed matters, they place the ball's body and call the judge
 * themselves. Verdicts arrive through a static event, subscribed with the test as key and removed
 * before the captured locals go out of scope. After a swipe, UntilNextTurn has to pass before the
 * next kick.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "hub/ChainProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdsSystem.h"
#include "platform/ui/Text.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/DemoShoot.h"
#include "sports/soccer/FreeKickLayouts.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/Pole.h"
#include "sports/soccer/Wall.h"
#include "sports/soccer/WallRules.h"
#include "tests/sports/soccer/FreeKickFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace soccer::test {
namespace {

TEST_F(FreeKickTest, ASwipedKickBreaksTheBottleWinsLevelZeroAndHandsOverToTheNextGame) {
  Enter(0);
  ASSERT_EQ(manager().bottlecCount, 1);
  int shots = 0, goals = 0;
  // Subscribed before the kick so that no verdict is missed. The two counters tell one goal apart
  // from a goal reported twice.
  GoalDetermine::EventFinishShoot.Subscribe(this, [&](bool goal, Area) {
    ++shots;
    goals += goal;
  });
  KickToward(Bottle(0));
  ASSERT_TRUE(kicker()._isShoot) << "the swipe kicked";
  ASSERT_TRUE(t.StepUntil([&] { return WinShown(); }, 4)) << "the bottle broke";
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(goals, 1) << "the bottle stood in the goal";
  EXPECT_EQ(manager().bottlecCount, 0);
  // One broken bottle pays kCoinsPerBottle once, which the label shows as 20.
  EXPECT_EQ(sv::Prefs::GetInt(FootballManager::kCoinsKey), FootballManager::kCoinsPerBottle);
  EXPECT_EQ(manager().coinsText->text(), "20");
  EXPECT_EQ(manager().bottlesText->text(), "0");
  EXPECT_TRUE(manager().parrticlework->activeSelf());
  EXPECT_FALSE(kicker().enabled()) << "no more kicks once won";
  EXPECT_FALSE(FailShown());

  t.StepSeconds(2);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(ActiveIndex(), kNextGame);
  EXPECT_EQ(sv::Prefs::GetInt(ShootAI::kLevelKey), 1);
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelName), kNextGame);
}

TEST_F(FreeKickTest, TheOpeningTurnIsFreeAndTheSeventhMissFailsLevelZero) {
  Enter(0);
  EXPECT_EQ(kicker().TargetBalls, 7);
  EXPECT_EQ(kicker().TargetBallsText->text(), "7");
  // A kick is taken off when the following turn is prepared, not when the ball leaves. After the
  // first miss 6 are left; the seventh leaves 0, and only then does the fail panel show.
  for (int kick = 1; kick <= 7; ++kick) {
    Miss();
    ASSERT_TRUE(kicker()._isShoot) << "kick " << kick;
    EXPECT_FALSE(FailShown()) << "kick " << kick << " is in flight";
    // The seventh pass has no next turn to wait for and ends on the fail panel, which this wait
    // accepts too.
    ASSERT_TRUE(UntilNextTurn()) << "kick " << kick;
    EXPECT_EQ(kicker().TargetBalls, 7 - kick);
    EXPECT_EQ(kicker().TargetBallsText->text(), std::to_string(7 - kick));
  }
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(WinShown());
  EXPECT_FALSE(kicker().enabled());
  EXPECT_EQ(manager().bottlecCount, 1);
  EXPECT_FALSE(kicker().TutorialText->activeSelf()) << "the hint goes after the first kick";
}

TEST_F(FreeKickTest, LevelThreeFailsAfterItsFiveKicks) {
  Enter(3);  // five kicks, two bottles high on stands
  ASSERT_EQ(kicker().TargetBalls, 5);
  ASSERT_EQ(manager().bottlecCount, 2);
  for (int kick = 0; kick < 5; ++kick) {
    Miss();
    ASSERT_TRUE(UntilNextTurn());
  }
  EXPECT_TRUE(FailShown()) << "high bottles stand after five low kicks";
  EXPECT_FALSE(WinShown());
}

TEST_F(FreeKickTest, AWinOnTheLastKickKeepsTheFailPanelAway) {
  Enter(0);
  // The wall would stand from the second turn on; without it the last kick has a clear way to the
  // bottle.
  DemoShoot::share->SetIsWallKick(false);
  // Six misses out of seven kicks leave exactly one.
  for (int kick = 0; kick < 6; ++kick) {
    Miss();
    ASSERT_TRUE(UntilNextTurn());
  }
  ASSERT_EQ(kicker().TargetBalls, 1);
  KickToward(Bottle(0));
  ASSERT_TRUE(t.StepUntil([&] { return WinShown(); }, 4));
  // Long enough for the turn after the winning kick to be prepared. That takes the count from 1 to
  // 0, the point at which the level would otherwise fail.
  t.StepSeconds(3);
  EXPECT_EQ(kicker().TargetBalls, 0) << "the next turn came with no kicks left";
  EXPECT_FALSE(FailShown()) << "the win panel was already showing";
  EXPECT_TRUE(WinShown());
}

TEST_F(FreeKickTest, TheWallStandsFromTheSecondTurnFacingTheBall) {
  Enter(0);
  EXPECT_TRUE(Wall::share->_bodies.empty()) << "no wall on the opening turn";
  Miss();
  ASSERT_TRUE(UntilNextTurn());
  const sv::Vector3 ball = kicker().transform()->position();
  const auto& standing = Wall::share->_bodies;
  // The number of defenders depends on the ball's angle, so it is worked out from the spot this
  // turn has drawn instead of being fixed.
  ASSERT_EQ(static_cast<int>(standing.size()), WallRules::FigureCount(WallRules::Angle(ball)));
  for (const auto& body : standing) {
    EXPECT_TRUE(body->activeSelf());
    // The goal line lies at z 0 and the ball at negative z, so adding the distance puts the wall
    // on the goal's side of the ball.
    EXPECT_NEAR(body->transform()->position().z, ball.z + WallRules::kDistance, 1e-3f);
    const sv::Vector3 facing = body->transform()->forward();
    EXPECT_LT(facing.z, -0.9f) << "the defenders face the kicker";
  }
  // The second set of figures stays hidden even while the wall stands.
  for (const auto& body : Wall::share->_bodiesEditor) EXPECT_FALSE(body->activeSelf());
  DemoShoot::share->SetIsWallKick(false);
  for (const auto* list : {&Wall::share->_bodies, &Wall::share->_bodiesEditor}) {
    for (const auto& body : *list) EXPECT_FALSE(body->activeSelf()) << "no wall wanted";
  }
}

TEST_F(FreeKickTest, TheJudgeTellsOncePerShotGoalOrNot) {
  Enter(0);
  DemoShoot::share->SetIsWallKick(false);
  struct Case {
    const char* what;
    sv::Vector3 aim;
    bool goal;
  } cases[] = {{"into the net", {2.8f, 0, 0.5f}, true},
               {"wide of the post", {8, 0, 0}, false},
               {"into the keeper", {0, 0, -0.6f}, false}};
  for (const auto& c : cases) {
    std::vector<std::pair<bool, Area>> calls;
    GoalDetermine::EventFinishShoot.Subscribe(this, [&](bool goal, Area area) {
      calls.emplace_back(goal, area);
    });
    // Each turn moves the ball to a new spot; putting it back at (0, -18) gives every aim the same
    // line.
    kicker().reset(0, -18);
    KickToward(c.aim);
    ASSERT_TRUE(UntilNextTurn()) << c.what;
    GoalDetermine::EventFinishShoot.Unsubscribe(this);
    // Catches a missing verdict as well as a second one, and keeps calls[0] valid.
    ASSERT_EQ(calls.size(), 1u) << c.what;
    EXPECT_EQ(calls[0].first, c.goal) << c.what;
    EXPECT_EQ(calls[0].second, c.goal ? Area::Normal : Area::None) << c.what;
  }
}

// A ball that rings off a post and goes in is reported in that post's own area.
TEST_F(FreeKickTest, AGoalOffAPostIsReportedInThatPostsArea) {
  Enter(0);
  for (const char* post : {"PoleLeft", "PoleRight"}) {
    // Read from the post itself, so the loop does not fix which area belongs to which side.
    const Area own = sv::GameObject::Find(post)->GetComponent<Pole>()->_myPole;
    std::vector<std::pair<bool, Area>> calls;
    GoalDetermine::EventFinishShoot.Subscribe(this, [&](bool goal, Area area) {
      calls.emplace_back(goal, area);
    });
    GoalDetermine& judge = *GoalDetermine::share;
    // The order matters: the shot is opened first, the post is hit during it, and only then is the
    // ball placed in the goal.
    judge.eventShoot();
    judge.hitPole(own, sv::GameObject::Find(post)->transform()->position());
    sv::Rigidbody& ball = *kicker()._ball;
    // A kinematic ball stays where it is put, past the goal line and above the ground, while the
    // judge looks at it.
    ball.SetIsKinematic(true);
    ball.transform()->SetPosition({0.5f, 1, 0.6f});
    t.Step(2);
    GoalDetermine::EventFinishShoot.Unsubscribe(this);
    ASSERT_EQ(calls.size(), 1u) << post;
    EXPECT_TRUE(calls[0].first) << post;
    EXPECT_EQ(calls[0].second, own) << post;
    ball.SetIsKinematic(false);
  }
  // Without this the loop would also pass if both posts named the same area.
  EXPECT_NE(sv::GameObject::Find("PoleLeft")->GetComponent<Pole>()->_myPole,
            sv::GameObject::Find("PoleRight")->GetComponent<Pole>()->_myPole);
}

TEST_F(FreeKickTest, TheCameraStandsBehindTheBallAndFollowsTheScreensOrientation) {
  Enter(0);
  kicker().reset(-0.5f, -16);
  // Called after the ball has moved, because the camera takes its place from the ball's position.
  CameraManager::share->reset();
  sv::Camera& camera = *sv::Camera::main();
  const sv::Vector3 eye = camera.transform()->position();
  EXPECT_NEAR(eye.y, 1.7f, 1e-4f);
  // Adding 0.5 and 16 takes away the ball's own position (-0.5, -16), which leaves the camera's
  // distance across the ground.
  EXPECT_NEAR(sv::Vector2(eye.x + 0.5f, eye.z + 16).magnitude(), 5, 1e-3f);
  EXPECT_LT(eye.z, -16) << "behind the ball, away from the goal";
  EXPECT_EQ(camera.fieldOfView, 40) << "portrait";
  const float least = kicker().minDistance;
  sv::Screen::SetSize(1280, 720);
  t.Step();
  EXPECT_EQ(camera.fieldOfView, 30) << "landscape";
  // The shortest swipe grows with the screen's height, 100 px at 960, so a height of 720 gives 75.
  EXPECT_NEAR(kicker().minDistance, 720 * 100 / 960.0f, 1e-3f);
  EXPECT_NE(kicker().minDistance, least);
}

// In portrait and in landscape the player reads the bottles left and the hint, and swipes from
// a ball that lies whole above the ad banner.
TEST_F(FreeKickTest, TheBottlesLeftTheHintAndTheBallShowAboveTheBanner) {
  for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    // Set before Enter, so the scene is loaded at this size.
    sv::Screen::SetSize(width, height);
    Enter(0);
    const float banner = sv::AdsSystem::BannerRect(sv::BannerPosition::Bottom).yMax();
    EXPECT_EQ(manager().bottlesText->text(), "1") << width;
    ASSERT_TRUE(kicker().TutorialText->activeInHierarchy());
    const auto hint = sv::test::UiHelpers::ScreenCenter(*kicker().TutorialText);
    ASSERT_TRUE(hint);
    EXPECT_GT(hint->y, banner + 15) << width;
    const sv::Vector3 ball = kicker().transform()->position();
    const sv::Vector3 foot = sv::Camera::main()->WorldToScreenPoint({ball.x, 0, ball.z});
    EXPECT_GT(foot.y, banner + 10) << width << ": the ball and its shadow clear the banner";
  }
}

// Before the goal line a ball drifting wide is given up after a second once it is outside its
// corridor: 10 either side of the goal's centre line for a ball going faster than 2, 4 for a
// slower one. Past the line only a ball above the ground is in the goal.
TEST_F(FreeKickTest, TheJudgeGivesUpAWideBallByItsSpeedsCorridorAndScoresOnlyAboveTheGround) {
  Enter(2);  // ten kicks: room for every case
  GoalDetermine& judge = *GoalDetermine::share;
  int told = 0;
  bool goal = false;
  GoalDetermine::EventFinishShoot.Subscribe(this, [&](bool isGoal, Area) {
    ++told;
    goal = isGoal;
  });
  const struct {
    float x, speed;
    bool givenUp;
  } wide[] = {{6, 1.4f, true}, {6, 5, false}, {3, 1.4f, false}, {11, 5, true}};
  // At x 6 the ball is outside the slow corridor of 4 but inside the fast one of 10, so only the
  // speed of 1.4 is given up there. At 3 it starts inside both, and at 11 it is outside both.
  for (const auto& c : wide) {
    told = 0;
    judge.eventShoot();
    // Split evenly between sideways and forward: a speed of 5 becomes about 3.54 each way.
    const float v = c.speed / std::sqrt(2.0f);
    kicker()._ball->SetPosition({c.x, 0.11f, -12});
    kicker()._ball->SetVelocity({v, 0, v});
    // Just over the second the judge waits.
    t.StepSeconds(1.15f);
    EXPECT_EQ(told, c.givenUp ? 1 : 0) << "x " << c.x << ", speed " << c.speed;
    if (told) EXPECT_FALSE(goal);
    // Closes a shot that was not given up, so that it cannot report during the next case.
    judge.reset();
    t.StepSeconds(2);  // the next turn is prepared before the next case
  }
  told = 0;
  judge.eventShoot();
  // Held still past the goal line at a height of -0.3, so that height alone decides the verdict.
  kicker()._ball->SetIsKinematic(true);
  kicker()._ball->SetPosition({0.5f, -0.3f, 0.5f});
  t.StepSeconds(1.15f);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(goal) << "under the ground is not in the goal";
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
}

TEST_F(FreeKickTest, TwoBottlesBrokenByOneBallEachCountOnceHalfASecondAfterTheirOwnHit) {
  Enter(6);
  ASSERT_EQ(manager().bottlecCount, 6);
  // A ball rolled across the goal mouth, through the two bottles on the grass on the left
  // (x -2.1 and -3.1), a tenth of a second apart.
  auto& ball = *kicker()._ball;
  const sv::Vector3 start{-1.5f, 0.3f, FreeKickLayouts::kBottleDepth};
  ball.SetPosition(start);
  // The kicker's own transform is moved along with the body, so both start from the same point.
  kicker().transform()->SetPosition(start);
  // At 10 units a second from x -1.5 the ball reaches -2.1 after about 0.06 s and -3.1 after about
  // 0.16 s. Half a second later each is counted, at about 0.56 s and 0.66 s, so the count is read
  // at 0.4, 0.58 and 0.78 s.
  ball.SetVelocity({-10, 0, 0});
  t.StepSeconds(0.4f);
  EXPECT_EQ(manager().bottlecCount, 6) << "both shattered, neither counted yet";
  sv::Transform* far = manager().Levels[6]->transform()->GetChild(0)->Find("Intact");
  // The second bottle's whole form is already hidden although the count has not moved.
  EXPECT_FALSE(far->gameObject()->activeSelf());
  t.StepSeconds(0.18f);
  EXPECT_EQ(manager().bottlecCount, 5);
  t.StepSeconds(0.2f);
  EXPECT_EQ(manager().bottlecCount, 4);
  t.StepSeconds(2);
  EXPECT_EQ(manager().bottlecCount, 4) << "each bottle counts once";
  EXPECT_EQ(sv::Prefs::GetInt(FootballManager::kCoinsKey), 2 * FootballManager::kCoinsPerBottle);
  EXPECT_FALSE(WinShown());
}

TEST_F(FreeKickTest, SpotsLieInTheirRangesAndFarSpotsKickFaster) {
  Enter(0);
  for (int turn = 0; turn < 30; ++turn) {
    // The qualified name runs the base class's reset itself, past any override, and draws a new
    // spot each time.
    kicker().Shoot::reset();
    const sv::Vector3 ball = kicker().transform()->position();
    EXPECT_LE(std::abs(ball.x), KickRules::kDistanceMaxX + 1e-4f);
    // Spots lie before the goal line at negative z, so the sign is turned to compare distances.
    EXPECT_GE(-ball.z, KickRules::kDistanceMinZ - 1e-4f);
    EXPECT_LE(-ball.z, KickRules::kDistanceMaxZ + 1e-4f);
    const float distance = sv::Vector3{ball.x, 0, ball.z}.magnitude();
    EXPECT_NEAR(kicker()._zVelocity, KickRules::SpeedAt(distance), 1e-3f);
  }
}

TEST_F(FreeKickTest, AStoredLevelOutsideTheLayoutsIsWrappedWithAWarning) {
  Enter(12);
  // There are seven layouts, numbered 0 to 6, so 12 wraps to 12 - 7 = 5.
  EXPECT_EQ(manager().levelCount, 5);
  EXPECT_TRUE(manager().Levels[5]->activeSelf());
  EXPECT_FALSE(manager().Levels[0]->activeSelf());
  EXPECT_EQ(manager().bottlecCount, 4);
  EXPECT_TRUE(sv::Debug::Contains("FootBallShoot 12 has no layout"));
}

TEST_F(FreeKickTest, TheLastLevelHandsOverAndStartsTheLevelsOver) {
  // Level 6 is the last layout, so moving on stores 0 and not 7.
  Enter(6);
  manager().next();
  t.Step();
  EXPECT_EQ(ActiveIndex(), kNextGame);
  EXPECT_EQ(sv::Prefs::GetInt(ShootAI::kLevelKey), 0);
}

TEST(FreeKickLayouts, EachTabledLevelStandsAsManyBottlesAsTheTableCounts) {
  const auto& levels = FreeKickLayouts::Levels();
  ASSERT_EQ(levels.size(), static_cast<size_t>(KickRules::kTabledBottleLevels));
  for (size_t i = 0; i < levels.size(); ++i) {
    // Layouts and bottle counts are kept in separate tables; a bottle added to one has to be added
    // to the other.
    EXPECT_EQ(static_cast<int>(levels[i].size()), KickRules::BottlesFor(static_cast<int>(i), -1))
        << "level " << i;
  }
}

}  // namespace
}  // namespace soccer::test
