#include "hub/ChainProgress.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/PairDropLevels.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "tests/hub/pairdrop/PairDropFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;
using Pairs = GameManagermatchpair;

void Press(sv::test::TestApp& t, const char* button) {
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, button)) << button;
}

// Each layout is won by matching its pairs well within its clock; next then stores the next
// layout (the first again after the last) and hands over to game 4.
TEST_F(PairDropTest, EveryLayoutIsWonInItsTimeAndNextMovesOnWrappingAfterTheLast) {
  const int layouts = static_cast<int>(PairDropLevels::All().size());
  ASSERT_GE(layouts, 6);
  for (int layout = 0; layout < layouts; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    Prefs::DeleteAll();
    Prefs::SetInt(Pairs::kLevelNo, layout + 1);
    Enter(layout);
    EXPECT_EQ(gm().shownLevelNo(), layout + 1);
    EXPECT_EQ(level().counter, static_cast<int>(PairDropLevels::All()[layout].pairs.size()));
    TapToStart();
    PlayAllPairs();
    ASSERT_TRUE(t.StepUntil([this] { return WinShowing(); }, 2));
    EXPECT_GT(level().timeToDisplay, 0);
    EXPECT_FALSE(FailShowing());
    EXPECT_EQ(ChainProgress::LevelNumber(), 2);

    Press(t, "NextButton");
    const bool last = layout == layouts - 1;
    EXPECT_EQ(Prefs::GetInt(Pairs::kLevelsUnlocked, -1), last ? 0 : layout + 1);
    EXPECT_EQ(Prefs::GetInt(Pairs::kLevelNo, -1), last ? 1 : layout + 2);
    EXPECT_EQ(Prefs::GetInt(ChainProgress::kLevelName, -1), 4);
    EXPECT_EQ(ActiveIndex(), 4);
  }
}

TEST_F(PairDropTest, NextDoesNothingAfterALostAttempt) {
  Enter(2);
  TapToStart();
  RunOutOfTime();
  ASSERT_TRUE(FailShowing());
  EXPECT_TRUE(t.Call("GameManagermatchpair.Next"));
  t.Step();
  EXPECT_EQ(ActiveIndex(), 3);
  EXPECT_EQ(Prefs::GetInt(Pairs::kLevelsUnlocked, -1), 2);
  EXPECT_EQ(Prefs::GetInt(Pairs::kLevelNo, -1), -1);
}

// A watched video skips the failed layout as if it had been won, and the chain moves on to
// the next game: the reward is not spent on a hand-off that goes nowhere.
TEST_F(PairDropTest, AWatchedVideoSkipsALostLevelToTheNextGame) {
  Enter(2);
  TapToStart();
  RunOutOfTime();
  ASSERT_TRUE(FailShowing());
  Press(t, "SkipButton");
  WatchVideo();
  EXPECT_EQ(ChainProgress::LevelNumber(), 2);
  EXPECT_EQ(Prefs::GetInt(Pairs::kLevelsUnlocked, -1), 3);
  EXPECT_EQ(Prefs::GetInt(Pairs::kLevelNo, -1), 2);
  EXPECT_EQ(Prefs::GetInt(ChainProgress::kLevelName, -1), 4);
  EXPECT_EQ(ActiveIndex(), 4);
}

TEST_F(PairDropTest, AStoredLayoutThatDoesNotExistPlaysTheFirst) {
  Enter(42);
  EXPECT_EQ(handler().levelsUnlocked, 0);
  EXPECT_TRUE(level().levelNO->activeSelf());
  EXPECT_EQ(level().levelNO->name(), "Level 1");
  EXPECT_TRUE(sv::Debug::Contains("\"LevelsUnlocked\" holds layout 42 of 6: showing layout 0"));
}

TEST_F(PairDropTest, TheLabelsShowTheStoredLevelAndStars) {
  Prefs::SetInt(Pairs::kLevelNo, 7);
  Prefs::SetInt(Pairs::kStar, 12);
  Enter();
  EXPECT_EQ(gm().levelText->text(), "Level 7");
  EXPECT_EQ(gm().starText->text(), " 12");
}

}  // namespace
}  // namespace hub::test
