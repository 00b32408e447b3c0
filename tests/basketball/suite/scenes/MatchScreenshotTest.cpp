/*
 * Renders a match, a championship result and the bracket, then checks each picture by counting
 * pixels of one colour inside fixed rectangles. The fixture sets the screen size before a test
 * loads its scenes, and the matches are played through the helpers it inherits. Most counts are
 * lower bounds well under the full area, so small drawing changes pass while a missing element
 * fails.
 */
#include <gtest/gtest.h>

#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "platform/core/Screen.h"
#include "platform/prefs/Prefs.h"
#include "tests/basketball/suite/MatchCourtFixture.h"
#include "tests/hub/ballpump/CasualGame.h"

namespace suite {
namespace {

// The rectangles in the tests are x, y, width and height in pixels of this screen, with y counted
// upwards, so another size would need new rectangles.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

bool White(sv::Color32 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
// The limit on blue keeps white text from counting as gold.
bool Gold(sv::Color32 p) { return p.r > 220 && p.g > 180 && p.g < 230 && p.b < 110; }
bool Box(sv::Color32 p) { return p.r < 45 && p.g < 50 && p.b > 35 && p.b < 70; }

class MatchPicture : public MatchCourtFixture {
 protected:
  MatchPicture() {
    sv::Screen::SetSize(kWidth, kHeight);
    picture.Open(kWidth, kHeight);
  }
  hub::test::Picture picture;
};

// In play both sides' scores and the clock stand over the court, the user's points pop up
// after a goal; the championship's result shows the won sets' cups under its gold title.
TEST_F(MatchPicture, MatchInPlayThenTheChampionshipResult) {
  Load(ControllerMode::Classic, 30);
  Playing();
  t.StepSeconds(1);
  Goal(true, GoalType::CLEAR);
  Goal(false);
  picture.Shoot(t, "suite_match_in_play.png");
  EXPECT_GT(picture.Count({60, 1110, 600, 90}, White), 1500) << "both scores";
  EXPECT_GT(picture.Count({300, 1130, 120, 80}, Gold), 300) << "the clock";
  EXPECT_GT(picture.Count({50, 780, 400, 200}, Gold), 800) << "the user's points";

  // The championship state must exist before its match loads, since the match takes its players
  // from it.
  t.LoadScene("Menu", [](sv::Scene&) { CSMatchCore::Add(SuiteGlobal::Ensure()); });
  t.Step(2);
  Load(ControllerMode::Tourament);
  for (int set = 0; set < 2; ++set) {
    ASSERT_TRUE(t.StepUntil([] { return Showing("RoundPanel"); }, 8));
    Playing();
    // Each set goes to the user by 2 + 3 = 5 points to 2, so two sets decide the match and no
    // third follows.
    Goal(true);
    Goal(true, GoalType::CLEAR);
    Goal(false);
    ToTimeOut();
  }
  ASSERT_TRUE(t.StepUntil([] { return Showing("CSGameOverLayer"); }, 6));
  picture.Shoot(t, "suite_championship_result.png");
  EXPECT_GT(picture.Count({200, 930, 320, 80}, Gold), 1500) << "VICTORY";
  EXPECT_GT(picture.Count({90, 600, 60, 180}, Gold), 3000) << "the user's two cups";
  // This strip mirrors the user's across the middle of the screen (x 90 to 150 against 570 to
  // 630); the bound leaves room for a few stray gold pixels.
  EXPECT_LT(picture.Count({570, 520, 60, 260}, Gold), 200) << "no cup for the computer";
}

// The bracket after the draw: four quarter-final boxes, two semi-final boxes and the final, the
// words under them.
TEST_F(MatchPicture, Bracket) {
  sv::Prefs::SetInt("Coin_Count", 1000);
  t.LoadScene("Menu", [](sv::Scene&) { CSMatchCore::Add(SuiteGlobal::Ensure()); });
  t.Step(2);
  // The menu to open is chosen before the scene loads, so that it comes up on the bracket.
  MainMenuManager::share->currentMenu = MenuType::CSMath;
  ASSERT_TRUE(t.LoadScene(SceneNames::kMenuScene));
  t.Step(3);
  ASSERT_TRUE(Showing("Bracket"));
  picture.Shoot(t, "suite_championship_bracket.png");
  // The strip holds 640 x 220 = 140800 pixels, so the boxes must fill a little over a third of it.
  EXPECT_GT(picture.Count({40, 850, 640, 220}, Box), 50000) << "the quarter-final boxes";
  EXPECT_GT(picture.Count({40, 690, 640, 90}, Box), 25000) << "the semi-final boxes";
  EXPECT_GT(picture.Count({210, 540, 300, 90}, Box), 12000) << "the final's box";
  EXPECT_GT(picture.Count({80, 240, 560, 300}, White), 3000) << "the words";
  EXPECT_EQ(picture.Count({40, 280, 640, 40}, Box) > 0, true) << "the dialog under the final";
}

}  // namespace
}  // namespace suite
