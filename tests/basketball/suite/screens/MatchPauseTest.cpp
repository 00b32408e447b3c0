/*
 * Plays a championship match up to its pause panel and leaves through QuitButton, taking one
 * picture while playing and one while paused. CSMatchCore::share tells whether a championship
 * exists: it has to be set once play has begun and empty after the quit, when the menu scene is
 * active.
 */
#include <gtest/gtest.h>

#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/screens/CourtHud.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/basketball/suite/MatchCourtFixture.h"
#include "tests/hub/ballpump/CasualGame.h"
#include "tests/support/ui/UiHelpers.h"

namespace suite {
namespace {

using MatchPause = MatchCourtFixture;

// A championship match's pause, opened by the match screen's PAUSE: the clock runs on, and its
// quit ends the championship.
TEST_F(MatchPause, QuittingAChampionshipMatchEndsTheChampionship) {
  sv::Screen::SetSize(720, 1280);
  hub::test::Picture picture;
  picture.Open(720, 1280);
  // The core is added to SuiteGlobal's object in an earlier scene, so it has to outlive the change
  // to the court for the quit to have a championship to end.
  t.LoadScene("Before", [](sv::Scene&) { CSMatchCore::Add(SuiteGlobal::Ensure()); });
  t.Step();
  Load(ControllerMode::Tourament);
  Playing();
  ASSERT_TRUE(CSMatchCore::share);
  picture.Shoot(t, "suite_match_playing.png");
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "MatchPauseButton"));
  picture.Shoot(t, "suite_match_pause.png");
  EXPECT_TRUE(Showing("MatchPausePanel"));
  EXPECT_TRUE(match()->IsPause());
  EXPECT_EQ(sv::Time::timeScale(), 1);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "QuitButton"));
  t.Step(3);
  EXPECT_FALSE(CSMatchCore::share);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), SceneNames::kMenuScene);
}

}  // namespace
}  // namespace suite
