/*
 * Checks the level's countdown: its text, its start on the tap, its hold while paused, and how
 * running out of time and winning shut each other out. The tests read and write timeToDisplay, the
 * same field the running clock takes time from, which spares them a wait of 50 seconds. Enter()
 * and then TapToStart() must come first, since the clock stands still until the tap.
 */
#include "hub/ChainProgress.h"
#include "hub/MainCanvasScript.h"
#include "hub/pairdrop/GameOver.h"
#include "hub/pairdrop/PairDropLevels.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/hub/pairdrop/PairDropFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

bool Shown(const char* name) { return sv::GameObject::Find(name) != nullptr; }

TEST(PairDropClockText, ShowsMinutesAndSecondsTwoDigitsEach) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Part seconds are dropped, not rounded: 59.99 stays at 59 and 3599.5 does not reach the hour. A
  // last frame that overshoots zero, as -0.02 does, still reads 00:00.
  const Case cases[] = {{65, "01:05"},  {0, "00:00"},       {59.99f, "00:59"}, {9.5f, "00:09"},
                        {600, "10:00"}, {3599.5f, "59:59"}, {-0.02f, "00:00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelHandlermatchpair::ClockText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(PairDropTest, TheClockWaitsForTheTapThenCountsDown) {
  Enter();
  const std::string atStart = handler().timeText->text();
  EXPECT_EQ(atStart, "00:50");
  t.StepSeconds(3);
  EXPECT_EQ(handler().timeText->text(), atStart);

  TapToStart();
  t.StepSeconds(2);
  // About 48 s are left, but frame times add up to slightly over 2 s, and anything below 48 reads
  // as 47.
  EXPECT_EQ(handler().timeText->text(), "00:47");
  EXPECT_NEAR(level().timeToDisplay, 48, 0.1f);
}

TEST_F(PairDropTest, PauseHoldsTheClockUntilResumed) {
  Enter();
  TapToStart();
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "PauseButton"));
  EXPECT_EQ(sv::Time::timeScale(), 0);
  const float left = level().timeToDisplay;
  t.StepSeconds(2);
  // Exact equality, because frames go on running at time scale 0 and none of them may take
  // anything off the clock.
  EXPECT_EQ(level().timeToDisplay, left);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "ResumeButton"));
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_FALSE(Shown("PausePanel"));
  t.StepSeconds(1);
  EXPECT_LT(level().timeToDisplay, left - 0.9f);
}

TEST_F(PairDropTest, AtZeroTheFailPanelShowsOnceAndTheClockReadsZero) {
  Enter();
  TapToStart();
  RunOutOfTime();
  EXPECT_TRUE(FailShowing());
  EXPECT_FALSE(WinShowing());
  EXPECT_EQ(handler().timeText->text(), "00:00");
  EXPECT_EQ(level().timeToDisplay, 0);
  EXPECT_FALSE(GameOver::isGameOver);
  EXPECT_TRUE(Shown("GameOverCollider"));
  EXPECT_EQ(ChainProgress::LevelNumber(), 1);

  // Hiding the panel by hand shows that it comes up once: a clock still acting at zero would bring
  // it back within the second.
  MainCanvasScript::instance->LevelFailed->SetActive(false);
  t.StepSeconds(1);
  EXPECT_FALSE(FailShowing());
}

TEST_F(PairDropTest, TimeRunningOutWhileTheWinPanelShowsShowsNoFailPanel) {
  Enter();
  TapToStart();
  // The panel is switched on directly, with no pair matched, so the clock is still running and
  // does reach zero under it.
  MainCanvasScript::instance->LevelComplete->SetActive(true);
  RunOutOfTime();
  EXPECT_FALSE(FailShowing());
  // The collider shows that the end of time was handled and the fail panel alone was held back.
  EXPECT_TRUE(Shown("GameOverCollider"));
}

TEST_F(PairDropTest, WinningStopsTheClock) {
  Enter();
  TapToStart();
  PlayAllPairs();
  ASSERT_TRUE(t.StepUntil([this] { return WinShowing(); }, 2));
  EXPECT_TRUE(Shown("Confatii"));
  const float left = level().timeToDisplay;
  // With 0.5 s left, a clock still running would pass zero during the 2 s below and change the
  // value.
  level().timeToDisplay = 0.5f;
  t.StepSeconds(2);
  EXPECT_EQ(level().timeToDisplay, 0.5f);
  EXPECT_FALSE(FailShowing());
  EXPECT_GT(left, 0);
}

// Time ran out while the last pair was still on its way to the collector: the attempt stays
// lost, and the win panel does not come up over the fail panel nor count the level.
TEST_F(PairDropTest, ALastPairStillOnItsWayWhenTimeRunsOutLeavesTheLevelLost) {
  Enter();
  TapToStart();
  const auto& kinds = PairDropLevels::All()[0].pairs;
  // Stops one short of the end, leaving the last kind's pair for the steps below.
  for (size_t k = 0; k + 1 < kinds.size(); ++k) {
    for (sv::GameObject* toy : Toys(PairToys::Name(kinds[k]))) DropOnZone(*toy);
  }
  auto last = Toys(PairToys::Name(kinds.back()));
  DropOnZone(*last[0]);
  // Without settling, the call returns at the release, before the pair can be matched and carried
  // off.
  DropOnZone(*last[1], false);
  // The count reaches 0 at the match, ahead of the win panel; time has to run out in that gap.
  ASSERT_TRUE(t.StepUntil([this] { return level().counter == 0; }, 2));
  RunOutOfTime();
  ASSERT_TRUE(FailShowing());
  t.StepSeconds(2);
  EXPECT_FALSE(WinShowing());
  EXPECT_TRUE(FailShowing());
  EXPECT_EQ(ChainProgress::LevelNumber(), 1);
}

}  // namespace
}  // namespace hub::test
