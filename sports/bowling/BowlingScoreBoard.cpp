/*
 * Keeps the score of one player's game and fills a score sheet from it. A throw goes through add,
 * which stores the pins, writes the box and any totals the throw has settled, and then moves on to
 * the next box and frame. Throws and boxes count from 0, frames from 1. Results go either into
 * kept strings, which active and deactive exchange with the labels, or, in the single mode,
 * straight into the labels. Both ways set the same marks for filled boxes and totals, and the
 * marks decide which labels are shown.
 */
#include "sports/bowling/BowlingScoreBoard.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace bowling {
namespace {

// Null is accepted here, and the helpers below skip unset labels, so a board without a sheet still
// keeps score.
void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowLabel(const sv::Ref<sv::Text>& label, bool shown) {
  if (label) Show(label->gameObject(), shown);
}

bool LabelShown(const sv::Ref<sv::Text>& label) {
  return label && label->gameObject()->activeSelf();
}

// A label's kept state: its text is read back only while it is shown.
void KeepLabel(const sv::Ref<sv::Text>& label, bool& shown, std::string& text) {
  // A missing label leaves the caller's mark and text alone. Otherwise the label's visibility
  // replaces the mark, even when that clears it.
  if (!label) return;
  shown = LabelShown(label);
  if (shown) text = label->text();
}

void WriteLabel(const sv::Ref<sv::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

BowlingScoreBoard::BowlingScoreBoard(ScoreSheetLabels labels) : labels_(std::move(labels)) {
  gui_text_score_text.fill("0");
  gui_total_score_text.fill("0");
}

// The order matters: the throw is stored first because adjustScoreBoard reads it back, and the
// frame moves on last because box and frame must still be those of this throw. Throws beyond the
// last box are ignored.
void BowlingScoreBoard::add(int pins) {
  if (itsCurrentThrow >= kBoxes) return;
  itsThrows[itsCurrentThrow++] = pins;
  itsScore += pins;
  adjustScoreBoard(pins, Into::Kept);
  advanceFrame(pins);
}

// The second ball is tested first, so 0 followed by 10 closes the frame as a spare rather than
// counting as a strike. A strike in frames 1 to 9 skips the unused second box, for example from
// box 0 to box 2; from frame 10 on, the boxes are filled one by one.
void BowlingScoreBoard::advanceFrame(int pins) {
  if (!firstThrowInFrame) {
    firstThrowInFrame = true;
    ++itsCurrentFrame;
    ++gui_text_score_index;
  } else if (pins == 10) {
    gui_text_score_index += itsCurrentFrame <= 9 ? 2 : 1;
    ++itsCurrentFrame;
  } else {
    firstThrowInFrame = false;
    ++gui_text_score_index;
  }
  // The frame number indexes the status array, so it must not run past the last status.
  itsCurrentFrame = std::min(itsCurrentFrame, kStatusFrames);
}

// A total is written once its bonus balls are known. After two strikes and a 4, the first ball of
// frame 3 settles frame 1 at 10 + 10 + 4 = 24. After 7 and 3, a 5 settles frame 1 at 15. A strike
// followed by 3 and 4 is settled on the second ball at 17.
void BowlingScoreBoard::adjustScoreBoard(int pins, Into into) {
  const int frame = itsCurrentFrame;
  const int box = gui_text_score_index;
  const std::string digits = std::to_string(scoreForThrow(itsCurrentThrow - 1));
  int& status = gui_total_score_status[frame - 1];
  if (firstThrowInFrame) {
    if (pins == 10) status = STRIKE;
    showBox(box, pins == 10 ? "X" : digits, into);
    if (frame >= 3 && frameStatus(frame - 2) == STRIKE && frameStatus(frame - 1) == STRIKE) {
      showTotal(frame - 3, scoreForFrame(frame - 2), into);
    }
    if (frame >= 2 && frameStatus(frame - 1) == SPARE) {
      showTotal(frame - 2, scoreForFrame(frame - 1), into);
    }
    return;
  }
  if (frame >= 2 && frameStatus(frame - 1) == STRIKE) {
    showTotal(frame - 2, scoreForFrame(frame - 1), into);
  }
  if (spare(itsCurrentThrow - 1)) {
    status = SPARE;
    showBox(box, "/", into);
    return;
  }
  status = NORMAL;
  showBox(box, digits, into);
  // Frames past kFrames supply bonus balls for the last one and have no total of their own.
  if (frame <= kFrames) showTotal(frame - 1, scoreForFrame(frame), into);
}

void BowlingScoreBoard::showBox(int box, const std::string& text, Into into) {
  if (box >= kBoxes) return;
  gui_text_score_active_status[box] = true;
  if (into == Into::Kept) {
    gui_text_score_text[box] = text;
  } else {
    WriteLabel(labels_.boxes[box], text);
    ShowLabel(labels_.boxes[box], true);
  }
}

void BowlingScoreBoard::showTotal(int index, int score, Into into) {
  score_total = score;
  if (index >= kFrames) return;
  gui_total_score_active_status[index] = true;
  const std::string text = std::to_string(score);
  if (into == Into::Kept) {
    gui_total_score_text[index] = text;
  } else {
    WriteLabel(labels_.totals[index], text);
    ShowLabel(labels_.totals[index], true);
    WriteLabel(labels_.total, text);
  }
}

void BowlingScoreBoard::reset() {
  itsScore = 0;
  itsThrows.fill(0);
  itsCurrentThrow = 0;
  itsCurrentFrame = 1;
  firstThrowInFrame = true;
  gui_text_score_index = 0;
  gui_total_score_status.fill(NORMAL);
  gutterCount = 0;
  resetScoreBoard();
}

// The kept strings stay as they were, but with the marks cleared their labels remain hidden until
// a new throw fills them. Clearing the totals also makes finished false again.
void BowlingScoreBoard::resetScoreBoard() {
  for (int box = 0; box < kBoxes; ++box) ShowLabel(labels_.boxes[box], false);
  for (int frame = 0; frame < kFrames; ++frame) ShowLabel(labels_.totals[frame], false);
  gui_text_score_active_status.fill(false);
  gui_total_score_active_status.fill(false);
  WriteLabel(labels_.total, "0");
  score_total = 0;
  gui_text_score_index = 0;
}

void BowlingScoreBoard::showLabels(bool withKeptTexts) {
  for (int box = 0; box < kBoxes; ++box) {
    ShowLabel(labels_.boxes[box], gui_text_score_active_status[box]);
    if (withKeptTexts && gui_text_score_active_status[box]) {
      WriteLabel(labels_.boxes[box], gui_text_score_text[box]);
    }
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    ShowLabel(labels_.totals[frame], gui_total_score_active_status[frame]);
    if (withKeptTexts) WriteLabel(labels_.totals[frame], gui_total_score_text[frame]);
  }
  if (withKeptTexts) WriteLabel(labels_.total, std::to_string(score_total));
  ShowLabel(labels_.total, true);
  Show(labels_.background.get(), true);
}

// With keepTexts the labels are the source: their visibility and text overwrite the kept state
// before they are hidden. Reading must come first, since a hidden label would be kept as unfilled.
void BowlingScoreBoard::hideLabels(bool keepTexts) {
  for (int box = 0; box < kBoxes; ++box) {
    if (keepTexts) {
      bool shown = gui_text_score_active_status[box];
      KeepLabel(labels_.boxes[box], shown, gui_text_score_text[box]);
      gui_text_score_active_status[box] = shown;
    }
    ShowLabel(labels_.boxes[box], false);
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    if (keepTexts) {
      bool shown = gui_total_score_active_status[frame];
      KeepLabel(labels_.totals[frame], shown, gui_total_score_text[frame]);
      gui_total_score_active_status[frame] = shown;
    }
    ShowLabel(labels_.totals[frame], false);
  }
  ShowLabel(labels_.total, false);
  Show(labels_.background.get(), false);
}

void BowlingScoreBoard::active() { showLabels(true); }

void BowlingScoreBoard::deactive() { hideLabels(true); }

// A frame with another status ends the run, so strike, strike, spare, strike gives 2 for strikes.
// Bonus frames past kFrames have a status too and are included.
int BowlingScoreBoard::longestRun(int status) const {
  int longest = 0, run = 0;
  for (int frameStatus : gui_total_score_status) {
    run = frameStatus == status ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

int BowlingScoreBoard::getStrikeCount() const {
  return static_cast<int>(std::count(gui_total_score_status.begin(), gui_total_score_status.end(), STRIKE));
}

int BowlingScoreBoard::getSpareCount() const {
  return static_cast<int>(std::count(gui_total_score_status.begin(), gui_total_score_status.end(), SPARE));
}

int BowlingScoreBoard::getConsecutiveStrike() const { return longestRun(STRIKE); }

int BowlingScoreBoard::getConsecutiveSpare() const { return longestRun(SPARE); }

// Out-of-range throws count as 0, which lets scoreForFrame look ahead past the last box.
int BowlingScoreBoard::scoreForThrow(int ball) const {
  return ball >= 0 && ball < kBoxes ? itsThrows[ball] : 0;
}

bool BowlingScoreBoard::strike(int ball) const { return scoreForThrow(ball) == 10; }

// Adds two neighbouring throws without knowing the frames, so a 4 and a 6 from different frames
// would match too. Ask it only about the second ball of a frame, as adjustScoreBoard does.
bool BowlingScoreBoard::spare(int ball) const {
  return ball >= 1 && ball < kBoxes && itsThrows[ball - 1] + itsThrows[ball] == 10;
}

bool BowlingScoreBoard::lastStrike() const {
  return itsCurrentThrow >= 2 && strike(itsCurrentThrow - 2);
}

bool BowlingScoreBoard::justStrike() const {
  return itsCurrentThrow >= 1 && strike(itsCurrentThrow - 1);
}

bool BowlingScoreBoard::justTurkey() const {
  return itsCurrentThrow >= 3 && strike(itsCurrentThrow - 1) && strike(itsCurrentThrow - 2) &&
         strike(itsCurrentThrow - 3);
}

// Replays the game from the first throw and returns the running total up to the frame. For 10, 7,
// 3, 5, frame 1 gives 10 + 7 + 3 = 20 and uses one throw; frame 2 adds 10 + 5, making 35. Throws
// still to come count as 0, so the result is final only once the bonus balls are in.
int BowlingScoreBoard::scoreForFrame(int frame) const {
  int ball = 0, sum = 0;
  for (int f = 0; f < frame; ++f) {
    const int first = scoreForThrow(ball), second = scoreForThrow(ball + 1);
    if (first == 10) {
      sum += 10 + second + scoreForThrow(ball + 2);
      ball += 1;
    } else if (first + second == 10) {
      sum += 10 + scoreForThrow(ball + 2);
      ball += 2;
    } else {
      sum += first + second;
      ball += 2;
    }
  }
  return sum;
}

// The last total is marked only when its bonus balls are in, so a strike or spare in the last
// frame keeps the game open.
bool BowlingScoreBoard::finished() const { return gui_total_score_active_status[kFrames - 1]; }

ScoreBoardSingleMode::ScoreBoardSingleMode(ScoreSheetLabels labels)
    : BowlingScoreBoard(std::move(labels)) {}

// The labels already hold the current texts in this mode, so only their visibility is restored
// from the marks.
void ScoreBoardSingleMode::active() { showLabels(false); }

void ScoreBoardSingleMode::deactive() { hideLabels(false); }

// Records no throw and moves no frame; it writes the latest stored throw at the current box and
// frame, this time into the labels.
void ScoreBoardSingleMode::adjustScoreBoard(int pins) {
  BowlingScoreBoard::adjustScoreBoard(pins, Into::Labels);
}

}  // namespace bowling
