#pragma once
#include <array>
#include <string>

#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Text;
}  // namespace sv

namespace bowling {

// The labels a score sheet writes into: two throw boxes per frame for frames 1 to 9 and three
// for the tenth, a running total under each frame, the game total and the sheet's background.
// Any of them may be absent (a headless sheet keeps only its texts).
struct ScoreSheetLabels {
  std::array<sv::Ref<sv::Text>, 21> boxes;
  std::array<sv::Ref<sv::Text>, 10> totals;
  sv::Ref<sv::GameObject> background;
  sv::Ref<sv::Text> total;
};

// The score sheet of one player's ten-frame game. Throws are recorded in order; a strike's or a
// spare's frame total is written only once the throws it counts have been made. The texts and
// shown flags of the boxes are kept here and reach the labels through `active()`.
class BowlingScoreBoard {
 public:
  static constexpr int NORMAL = 0;
  static constexpr int STRIKE = 1;
  static constexpr int SPARE = 2;
  static constexpr int kBoxes = 21;
  static constexpr int kFrames = 10;
  // Frames 11 and 12 hold the tenth frame's bonus throws.
  static constexpr int kStatusFrames = 12;

  explicit BowlingScoreBoard(ScoreSheetLabels labels = {});

  // Records a throw of `pins`. A throw past the 21 slots of a ten-frame game is ignored.
  void add(int pins);
  void reset();
  void resetScoreBoard();
  void active();
  void deactive();

  int getStrikeCount() const;
  int getSpareCount() const;
  int getConsecutiveStrike() const;
  int getConsecutiveSpare() const;
  void addGutterCount() { ++gutterCount; }
  int getGutterCount() const { return gutterCount; }
  int getTotalScore() const { return score_total; }
  int scoreForThrow(int ball) const;
  bool strike(int ball) const;
  bool spare(int ball) const;
  bool lastStrike() const;
  bool justStrike() const;
  bool justTurkey() const;
  int scoreForFrame(int frame) const;
  // The game is over: the tenth frame and the bonus throws it earned are recorded.
  bool finished() const;

  const std::string& boxText(int box) const { return gui_text_score_text[box]; }
  bool boxShown(int box) const { return gui_text_score_active_status[box]; }
  const std::string& totalText(int frame) const { return gui_total_score_text[frame]; }
  bool totalShown(int frame) const { return gui_total_score_active_status[frame]; }
  int frameStatus(int frame) const { return gui_total_score_status[frame - 1]; }
  int currentFrame() const { return itsCurrentFrame; }
  // The next throw opens a frame.
  bool firstThrow() const { return firstThrowInFrame; }
  int throwsRecorded() const { return itsCurrentThrow; }
  int pinsTotal() const { return itsScore; }

 protected:
  // Where the sheet update writes a box's or a total's text.
  enum class Into { Kept, Labels };
  void adjustScoreBoard(int pins, Into into);
  void showBox(int box, const std::string& text, Into into);
  void showTotal(int index, int score, Into into);
  void showLabels(bool withKeptTexts);
  void hideLabels(bool keepTexts);

  ScoreSheetLabels labels_;
  std::array<std::string, kBoxes> gui_text_score_text;
  std::array<bool, kBoxes> gui_text_score_active_status{};
  int gui_text_score_index = 0;
  std::array<std::string, kFrames> gui_total_score_text;
  std::array<bool, kFrames> gui_total_score_active_status{};
  std::array<int, kStatusFrames> gui_total_score_status{};
  int gutterCount = 0;
  int score_total = 0;
  int itsScore = 0;
  std::array<int, kBoxes> itsThrows{};
  int itsCurrentThrow = 0;
  int itsCurrentFrame = 1;
  bool firstThrowInFrame = true;

 private:
  void advanceFrame(int pins);
  int longestRun(int status) const;
};

// The single-player sheet: its update writes straight into the labels, and its `active()` and
// `deactive()` only show and hide the labels by their flags. These hide the base versions and
// do not override them: `add`, and whoever holds the sheet as a `BowlingScoreBoard`, use the
// base ones.
class ScoreBoardSingleMode : public BowlingScoreBoard {
 public:
  explicit ScoreBoardSingleMode(ScoreSheetLabels labels = {});
  void active();
  void deactive();
  void adjustScoreBoard(int pins);
};

}  // namespace bowling
