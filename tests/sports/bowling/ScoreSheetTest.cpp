/*
 * Checks the bowling score sheet, first as pure scoring and then through real text labels. Throws
 * go in one at a time as pin counts; the sheet works out the marks in 21 boxes and the running
 * totals of ten frames, and keeps a total back until the throws it depends on are known. The
 * helpers print a sheet as one string, so a whole game is compared at a glance. The label tests
 * show that results reach the screen only when the sheet is made active, except through the single
 * mode's own update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BowlingScoreBoard.h"
#include "tests/support/TestApp.h"

namespace bowling {
namespace {

using Board = BowlingScoreBoard;

// The board has no labels here, so only the texts it keeps can be read.
BowlingScoreBoard Played(const std::vector<int>& throws) {
  BowlingScoreBoard board;
  for (int pins : throws) board.add(pins);
  return board;
}

std::vector<int> Repeat(int pins, int times, std::vector<int> then = {}) {
  // The vector constructor takes the count first and the value second, the reverse of this
  // function's parameters.
  std::vector<int> throws(times, pins);
  throws.insert(throws.end(), then.begin(), then.end());
  return throws;
}

// The throw boxes frame by frame, "." for a box not shown.
std::string Boxes(const Board& board) {
  std::string sheet;
  for (int box = 0; box < Board::kBoxes; ++box) {
    // A space goes before each even box from 2 to 18. Box 20 is even too, but stays joined to the
    // tenth frame's other two.
    if (box > 0 && box % 2 == 0 && box < 19) sheet += ' ';
    sheet += board.boxShown(box) ? board.boxText(box) : ".";
  }
  return sheet;
}

// The frame totals, "-" for a total not shown yet.
std::string Totals(const Board& board) {
  std::string totals;
  for (int frame = 0; frame < Board::kFrames; ++frame) {
    if (frame > 0) totals += ' ';
    totals += board.totalShown(frame) ? board.totalText(frame) : "-";
  }
  return totals;
}

TEST(ScoreSheet, BoxesAndTotalsOfGames) {
  struct Case {
    const char* name;
    std::vector<int> throws;
    const char* boxes;
    const char* totals;
    int total;
    bool finished;
  };
  // A strike before the tenth frame leaves its second box unused, hence "X.". Its total waits for
  // two more throws: after 10, 10, 3 only frame 1 is known, 10 + 10 + 3 = 23. The next 4 settles
  // two frames at once, 23 + 17 = 40 and 40 + 7 = 47. The game total follows the last frame shown,
  // so it is 0 while the first frame waits.
  const Case cases[] = {
      {"twelve strikes", Repeat(10, 12), "X. X. X. X. X. X. X. X. X. XXX",
       "30 60 90 120 150 180 210 240 270 300", 300, true},
      {"two strikes wait", {10, 10}, "X. X. .. .. .. .. .. .. .. ...", "- - - - - - - - - -", 0,
       false},
      {"strike-strike shown at frame 3", {10, 10, 3}, "X. X. 3. .. .. .. .. .. .. ...",
       "23 - - - - - - - - -", 23, false},
      {"then the open frame", {10, 10, 3, 4}, "X. X. 34 .. .. .. .. .. .. ...",
       "23 40 47 - - - - - - -", 47, false},
      {"a spare waits", {7, 3}, "7/ .. .. .. .. .. .. .. .. ...", "- - - - - - - - - -", 0, false},
      {"a spare shown at the next throw", {7, 3, 4}, "7/ 4. .. .. .. .. .. .. .. ...",
       "14 - - - - - - - - -", 14, false},
      {"an open frame at once", {3, 4}, "34 .. .. .. .. .. .. .. .. ...", "7 - - - - - - - - -", 7,
       false},
      {"gutters", Repeat(0, 20), "00 00 00 00 00 00 00 00 00 00.", "0 0 0 0 0 0 0 0 0 0", 0, true},
      {"tenth spare and a bonus", Repeat(0, 18, {5, 5, 7}), "00 00 00 00 00 00 00 00 00 5/7",
       "0 0 0 0 0 0 0 0 0 17", 17, true},
      {"tenth strike and an open bonus", Repeat(0, 18, {10, 7, 2}),
       "00 00 00 00 00 00 00 00 00 X72", "0 0 0 0 0 0 0 0 0 19", 19, true},
      {"tenth strike and a spare bonus", Repeat(0, 18, {10, 7, 3}),
       "00 00 00 00 00 00 00 00 00 X7/", "0 0 0 0 0 0 0 0 0 20", 20, true},
      {"tenth strike, bonus strike", Repeat(0, 18, {10, 10, 4}),
       "00 00 00 00 00 00 00 00 00 XX4", "0 0 0 0 0 0 0 0 0 24", 24, true},
      {"all spares", Repeat(5, 21), "5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/5",
       "15 30 45 60 75 90 105 120 135 150", 150, true},
      {"ninth strike, tenth open", Repeat(0, 16, {10, 3, 4}), "00 00 00 00 00 00 00 00 X. 34.",
       "0 0 0 0 0 0 0 0 17 24", 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Board board = Played(c.throws);
    EXPECT_EQ(Boxes(board), c.boxes);
    EXPECT_EQ(Totals(board), c.totals);
    EXPECT_EQ(board.getTotalScore(), c.total);
    EXPECT_EQ(board.finished(), c.finished);
  }
}

TEST(ScoreSheet, ThrowsPastTheTwentyOneSlotsAreIgnored) {
  // Eighteen gutter balls and a tenth frame of three throws use up all 21 slots, so the extra 10
  // changes neither the score nor the pin sum.
  Board full = Played(Repeat(0, 18, {5, 5, 7}));
  full.add(10);
  EXPECT_EQ(full.throwsRecorded(), 21);
  EXPECT_EQ(full.getTotalScore(), 17);
  EXPECT_EQ(full.pinsTotal(), 17);

  // A caller that goes on after a perfect game fills the spare slots but writes no box or total
  // past the sheet.
  const Board perfect = Played(Repeat(10, 30));
  EXPECT_EQ(perfect.throwsRecorded(), 21);
  EXPECT_EQ(Totals(perfect), "30 60 90 120 150 180 210 240 270 300");
}

TEST(ScoreSheet, CountsAndRuns) {
  // X, 7/, X, X, X, 9/, 8/, 00, 3 4, X 7 2.
  const Board board = Played({10, 7, 3, 10, 10, 10, 9, 1, 8, 2, 0, 0, 3, 4, 10, 7, 2});
  // The frames add up as 20, 20, 30, 29, 20, 18, 10, 0, 7 and 19, making 173. The runs are the
  // longest of the game, not the latest: the three strikes of frames 3 to 5 count although a lone
  // strike ends it.
  EXPECT_EQ(board.getStrikeCount(), 5);
  EXPECT_EQ(board.getSpareCount(), 3);
  EXPECT_EQ(board.getConsecutiveStrike(), 3);
  EXPECT_EQ(board.getConsecutiveSpare(), 2);
  EXPECT_EQ(board.getTotalScore(), 173);
}

TEST(ScoreSheet, ResetStartsANewGameOnTheSameSheet) {
  // A finished perfect game is the hardest start for reset, as strikes, totals and frame number
  // are all at their highest.
  Board board = Played(Repeat(10, 12));
  board.addGutterCount();
  board.reset();
  EXPECT_EQ(board.getStrikeCount(), 0) << "a new game counts its own strikes";
  EXPECT_EQ(board.getGutterCount(), 0);
  EXPECT_EQ(board.currentFrame(), 1);
  board.add(3);
  board.add(4);
  EXPECT_EQ(Boxes(board), "34 .. .. .. .. .. .. .. .. ...");
  EXPECT_EQ(board.getTotalScore(), 7);
}

TEST(ScoreSheet, StrikeAndTurkeyQueries) {
  EXPECT_FALSE(Played({}).justStrike());
  // justStrike looks at the latest throw's pins alone, so a 10 after a 3 counts although it is no
  // legal frame. lastStrike looks one throw further back.
  EXPECT_TRUE(Played({3, 10}).justStrike());
  EXPECT_TRUE(Played({10, 3}).lastStrike());
  EXPECT_FALSE(Played({10, 10}).justTurkey());
  EXPECT_TRUE(Played({10, 10, 10}).justTurkey());
  // Throw indices run from 0 to 20; one outside them scores 0 rather than reading past the slots.
  EXPECT_EQ(Played({4}).scoreForThrow(21), 0);
  EXPECT_EQ(Played({4}).scoreForThrow(-1), 0);
}

// A sheet over real labels: one text per box and total, the game total and a background.
class ScoreSheetLabelsTest : public ::testing::Test {
 protected:
  ScoreSheetLabelsTest() {
    app_.LoadScene("sheet", [this](sv::Scene&) {
      for (int box = 0; box < Board::kBoxes; ++box) labels_.boxes[box] = Label("box");
      for (int frame = 0; frame < Board::kFrames; ++frame) labels_.totals[frame] = Label("sum");
      labels_.total = Label("total");
      labels_.background = sv::GameObject::Create("sheet");
    });
  }
  static sv::Text* Label(const std::string& name) {
    return sv::GameObject::Create(name)->AddComponent<sv::Text>();
  }
  bool Shown(const sv::Ref<sv::Text>& label) const { return label->gameObject()->activeSelf(); }

  sv::test::TestApp app_;
  ScoreSheetLabels labels_;
};

TEST_F(ScoreSheetLabelsTest, TheSheetReachesItsLabelsThroughActive) {
  Board board(labels_);
  board.resetScoreBoard();
  // Frame 1 makes 10 + 7 + 3 = 20 and the spare 10 + 4 = 14, so the second total is 34. The third
  // frame has one throw and shows no total yet.
  for (int pins : {10, 7, 3, 4}) board.add(pins);
  EXPECT_FALSE(Shown(labels_.boxes[0])) << "the texts are kept until the sheet is shown";
  board.active();
  EXPECT_EQ(labels_.boxes[0]->text(), "X");
  EXPECT_FALSE(Shown(labels_.boxes[1]));
  EXPECT_EQ(labels_.boxes[3]->text(), "/");
  EXPECT_EQ(labels_.totals[1]->text(), "34");
  EXPECT_FALSE(Shown(labels_.totals[2]));
  EXPECT_EQ(labels_.total->text(), "34");
  EXPECT_TRUE(labels_.background->activeSelf());

  // Another player's turn writes over the labels; hiding and showing the sheet brings it back.
  board.deactive();
  EXPECT_FALSE(Shown(labels_.boxes[0]));
  EXPECT_FALSE(labels_.background->activeSelf());
  labels_.boxes[0]->SetText("7");
  // active() writes the kept texts again, so the 7 put there in the meantime gives way to the X.
  board.active();
  EXPECT_EQ(labels_.boxes[0]->text(), "X");
}

TEST_F(ScoreSheetLabelsTest, TheSingleSheetsOwnShowingIsNotWhatAddUses) {
  ScoreBoardSingleMode single(labels_);
  single.resetScoreBoard();
  single.add(3);
  single.add(4);
  single.active();
  EXPECT_TRUE(Shown(labels_.boxes[0]));
  EXPECT_EQ(labels_.boxes[0]->text(), "") << "add wrote the kept texts, which its active() skips";
  // active() is not virtual: the type the sheet is held as decides which version runs. The cast
  // picks the base version, which copies the kept texts into the labels.
  static_cast<Board&>(single).active();
  EXPECT_EQ(labels_.boxes[0]->text(), "3") << "held as a BowlingScoreBoard it shows them";

  // Its own update writes straight into the labels.
  ScoreBoardSingleMode direct(labels_);
  direct.adjustScoreBoard(10);
  EXPECT_EQ(labels_.boxes[0]->text(), "X");
  EXPECT_TRUE(Shown(labels_.boxes[0]));
}

}  // namespace
}  // namespace bowling
