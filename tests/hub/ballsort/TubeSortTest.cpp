/*
 * Plays the tube sort through its scene with taps, and checks what a player would notice as well
 * as the state behind it. A first tap lifts a tube's top ball, a second drops it on a tube with
 * room, and a drop that completes the set leads to the stars, the win panel, the payment and the
 * next scene. Most steps use TapTube, which waits out the pause between taps. Where a test must
 * look inside that pause, it taps the screen directly.
 */
#include "hub/ChainProgress.h"
#include "hub/ballsort/TubeSortScene.h"
#include "hub/ballsort/Wallet.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/hub/ballsort/TubeSortFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;

TEST_F(TubeSortTest, FirstFrameSetsGravityShowsCoinsAndHintsUntilTheFirstTap) {
  // A different gravity is set first, so the check below can pass only if the scene sets its own.
  sv::Physics::SetGravity({0, -1, 0});
  Prefs::SetInt(Wallet::kCoins, 120);
  Enter(0);
  EXPECT_EQ(sv::Physics::gravity(), sv::Vector3(0, -9.81f, 0));
  EXPECT_EQ(game().coinsText->text(), "120");
  EXPECT_EQ(game().currentScene, 7);
  EXPECT_TRUE(game().TutorialText->activeSelf());

  TapTube(1);
  EXPECT_FALSE(game().TutorialText->activeSelf());
  EXPECT_EQ(sv::Haptics::manager()->count(sv::HapticPulse::HeavyImpact), 1);
}

// Layout 0 is "RRR", "BBBB", "YYYY", "R": one move wins.
TEST_F(TubeSortTest, TheWinningDropShowsTheWinPanelAndPaysOnce) {
  Enter(0);
  // Lifts the only ball of the last tube, which leaves that tube empty as the win requires.
  TapTube(3);
  EXPECT_TRUE(game().Ballon);
  EXPECT_EQ(game().Removed->transform()->position(),
            Tube(3).Selecteposition->transform()->position());
  EXPECT_EQ(Kinds(3), "");
  EXPECT_FALSE(Won());

  TapTube(0);
  // TapTube waits only for the tap pause, which ends before the panel is due, so the win is
  // decided but not yet shown.
  EXPECT_FALSE(Won()) << "the last ball lands and the stars burst first";
  EXPECT_TRUE(game().decided());
  EXPECT_TRUE(game().particlework->activeSelf());
  EXPECT_TRUE(game().stars->isPlaying());
  EXPECT_TRUE(sv::Debug::Contains("3      empty 1"));
  TapTube(0);  // taps meanwhile change nothing
  t.StepSeconds(SortingBallVertical::kWinPanelDelay);
  EXPECT_TRUE(Won());
  EXPECT_FALSE(game().Ballon);
  // Four balls still in the tube show that the extra tap lifted nothing.
  EXPECT_EQ(Kinds(0), "RRRR");
  EXPECT_EQ(Tube(0).Thistubeobj.back()->transform()->position(),
            Tube(0).placeHolder4->transform()->position());

  t.StepSeconds(2);
  // The two extra seconds leave time for a second payment to show, and the total is still that of
  // one.
  EXPECT_EQ(Prefs::GetInt(Wallet::kCoins), 50);
  EXPECT_EQ(game().coinsText->text(), "50");  // the counter follows the payment
  EXPECT_EQ(ChainProgress::LevelNumber(), 2);
}

// A ball's moves are near-instant; the streak it leaves shows where it went, then fades.
TEST_F(TubeSortTest, AMovedBallLeavesAFadingStreakFromTubeToTube) {
  Enter(0);
  sv::GameObject& ball = *Tube(0).Thistubeobj.back();
  auto* streak = ball.GetComponent<sv::TrailRenderer>();
  ASSERT_NE(streak, nullptr);
  // Read before the lift, since the streak should begin at the ball's resting place.
  const sv::Vector3 from = ball.transform()->position();
  TapTube(0);
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(Tube(3).transform()->position());
  // A plain tap instead of TapTube, so that the streak is looked at three frames after the drop,
  // before it fades.
  t.Tap({at.x, at.y});
  t.Step(3);
  ASSERT_GE(streak->positionCount(), 2);
  EXPECT_LT(sv::Vector3::Distance(streak->GetPosition(0), from), 0.5f) << "it starts where the ball was";
  // Point 0 is the oldest one: near the old place and far from the ball means that the streak
  // spans the whole way.
  EXPECT_GT(sv::Vector3::Distance(streak->GetPosition(0), ball.transform()->position()), 1.0f);
  t.StepSeconds(1);
  EXPECT_LE(streak->positionCount(), 1) << "nothing left to draw once the ball rests";
}

// Layout 1 is "RRRR", "YYY", "BBBY", "B".
// A drop by name, as a script's call makes it, checks the tube as a tap does.
TEST_F(TubeSortTest, ADropByNameNeedsALiftedBallAndRoomInTheTube) {
  Enter(0);
  TapTube(3);
  TapTube(0);
  EXPECT_EQ(Kinds(0), "RRRR");
  EXPECT_FALSE(game().Removed) << "the dropped ball is no longer the lifted one";
  // Nothing is lifted now, so the drop must leave the full tube as it is.
  EXPECT_TRUE(t.Call("TubeCollider.Animdown"));
  EXPECT_EQ(Kinds(0), "RRRR");

  // Loading again brings back the first layout, with its single ball in tube 3 to lift.
  Enter(0);
  TapTube(3);
  ASSERT_TRUE(game().Removed);
  // Calls the drop directly, so the tube's own check for room has to refuse it.
  Tube(1).Animdown();  // "BBBB" is full
  t.StepSeconds(0.5f);
  EXPECT_EQ(Kinds(1), "BBBB");
  EXPECT_TRUE(game().Removed) << "the ball is still lifted";
}

TEST_F(TubeSortTest, AFullTubeRefusesTheBallAndAnyKindStacksOnATubeWithRoom) {
  Enter(1);
  TapTube(3);
  ASSERT_TRUE(game().Ballon);

  const sv::Vector3 rest = Tube(0).transform()->position();
  // Keeps the largest distance over 20 frames, because the shake ends where it began and a single
  // look at the end would show nothing.
  float jolt = 0;
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(rest);
  t.Tap({at.x, at.y});  // full: the ball stays lifted, and the tube says no
  ASSERT_NE(Tube(0).GetComponent<sv::AudioSource>(), nullptr);
  EXPECT_TRUE(Tube(0).GetComponent<sv::AudioSource>()->isPlaying()) << "the buzz";
  for (int frame = 0; frame < 20; ++frame) {
    t.Step();
    jolt = std::max(jolt, sv::Vector3::Distance(Tube(0).transform()->position(), rest));
  }
  EXPECT_GT(jolt, 0.03f) << "the shake";
  // The tube must be back at exactly its old position, or repeated refusals would move it bit by
  // bit.
  EXPECT_EQ(Tube(0).transform()->position(), rest);
  EXPECT_TRUE(game().Ballon);
  EXPECT_EQ(Kinds(0), "RRRR");
  EXPECT_EQ(game().Removed->transform()->position(),
            Tube(3).Selecteposition->transform()->position());

  TapTube(1);  // a blue ball on the yellows: the drop only needs room
  EXPECT_FALSE(game().Ballon);
  EXPECT_EQ(Kinds(1), "YYYB");
  EXPECT_FALSE(Won());

  TapTube(3);  // empty, nothing lifted: nothing to do
  EXPECT_FALSE(game().Ballon);
  EXPECT_EQ(Kinds(3), "");
}

TEST_F(TubeSortTest, TheLiftedBallMayGoBackAndTapsDuringThePauseAreIgnored) {
  Enter(1);
  TapTube(2);
  // The second tap on the same tube is a drop like any other, since lifting the ball made room for
  // it.
  TapTube(2);
  EXPECT_EQ(Kinds(2), "BBBY");
  EXPECT_FALSE(game().Ballon);

  const auto screen = [this](int tube) {
    const sv::Vector3 at =
        sv::Camera::main()->WorldToScreenPoint(Tube(tube).transform()->position());
    return sv::Vector2{at.x, at.y};
  };
  t.Tap(screen(2));  // lifts the yellow ball
  // Tube 3 has room, so only the pause can keep the ball from landing there.
  t.Tap(screen(3));  // lands while every tube is paused
  t.StepSeconds(TubeCollider::kTapPause);
  // Checked after the pause has run out, which shows that the early tap was dropped and not kept
  // for later.
  EXPECT_EQ(Kinds(2), "BBB");
  EXPECT_EQ(Kinds(3), "B");
  EXPECT_TRUE(game().Ballon);
}

TEST_F(TubeSortTest, NextHandsOverToTheFollowingGameAndMovesTheLayoutOn) {
  Enter(0);
  Move(3, 0);
  // The button belongs to the win panel, so the panel has to be up before the press.
  t.StepSeconds(SortingBallVertical::kWinPanelDelay);
  ASSERT_TRUE(Won());
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(ActiveIndex(), kNextIndex);
  EXPECT_EQ(ChainProgress::StoredGame(), kNextIndex);
  EXPECT_EQ(Prefs::GetInt(TubeSortScene::Levels().key()), 1);
}

TEST_F(TubeSortTest, TheLayoutKeyWrapsAfterTheLastLayoutAndADamagedOneReadsAsTheFirst) {
  const int last = static_cast<int>(TubeSortScene::Levels().all().size()) - 1;
  // The number in the key before the load, the layout then seen, and the number in the key after
  // moving on.
  struct Case {
    int stored;
    int shown;
    int after;
  };
  // A number past the end or below 0 shows layout 0, and moving on then stores 1, counted from the
  // layout shown and not from the bad number.
  const Case cases[] = {
      {0, 0, 1}, {last - 1, last - 1, last}, {last, last, 0}, {last + 5, 0, 1}, {-3, 0, 1}};
  for (const Case& c : cases) {
    Enter(c.stored);
    for (int i = 0; i < static_cast<int>(TubeSortScene::Levels().all()[c.shown].size()); ++i) {
      EXPECT_EQ(Kinds(i), TubeSortScene::Levels().all()[c.shown][i]) << "stored " << c.stored;
    }
    game().next();
    t.Step();
    EXPECT_EQ(Prefs::GetInt(TubeSortScene::Levels().key()), c.after) << "stored " << c.stored;
  }
  // The number out of range is also reported in the log, with the key's name.
  EXPECT_TRUE(sv::Debug::Contains("\"BallSortLevel\" holds " + std::to_string(last + 5)));
}

TEST_F(TubeSortTest, ReloadAndTheBallPumpButtonLoadWhatTheyName) {
  sv::SceneManager::Register({1, "BallPump", [](sv::Scene&) {}});
  Enter(0);
  game().Reload();
  t.Step();
  EXPECT_EQ(ActiveIndex(), kNextIndex);
  // Unlike next, Reload leaves the layout number where it was.
  EXPECT_EQ(Prefs::GetInt(TubeSortScene::Levels().key()), 0);

  Enter(0);
  // Time is slowed first, so the check for 1 shows that leaving this way brings back normal speed.
  sv::Time::SetTimeScale(0.25f);
  game().nextscene();
  t.Step();
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "BallPump");
  EXPECT_EQ(sv::Time::timeScale(), 1);
}

}  // namespace
}  // namespace hub::test
