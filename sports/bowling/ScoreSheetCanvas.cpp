/*
 * Builds the full game's score sheet and its result panel, and gives the lane a reference to each
 * piece it has to change later. Make first runs MakeSheet, which calls MakeFrame once per frame,
 * then MakeResult, which ends by adding the rating prompt. The helpers share no state except the
 * lane, whose fields they fill, so the lane's text pointers are set once Make has returned.
 * Buttons are tied to the lane by name.
 */
#include "sports/bowling/ScoreSheetCanvas.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/RateContent.h"

namespace bowling {
namespace {

using hub::CanvasKit;
using hub::CasualStage;

// Five cells of 104 take 520 of the sheet's 532 units. Downwards, the 214 units hold a margin of
// 6, a row of 80, a gap of 6, a second row of 80 and 42 left for the game total, so a change to
// one height has to be balanced in the others.
constexpr float kCellWidth = 104;
constexpr float kCellHeight = 80;
constexpr float kSheetHeight = 214;
constexpr float kSheetTop = 468;
constexpr int kBoxFont = 30;
constexpr int kTotalFont = 32;

// Starts at "0" and is as wide as a cell's pitch; MakeFrame stores the address of the returned
// text in the lane.
sv::Text& Label(const std::string& name, sv::Transform& parent, sv::Vector2 at, int font) {
  return CasualStage::Hint(name, parent, "0", {kCellWidth, 40}, at, font);
}

// Frame `frame` (0 to 9): a cell with its number, its throw boxes and its running total.
void MakeFrame(sv::Transform& sheet, BowlingGameController& lane, int frame) {
  // Columns run from x = -208 (frames 0 and 5) to 208 (frames 4 and 9). The integer division picks
  // the row: y = 61 for frames 0 to 4 and -25 for frames 5 to 9.
  const float x = -2 * kCellWidth + (frame % 5) * kCellWidth;
  const float y = kSheetHeight / 2 - 6 - kCellHeight / 2 - (frame / 5) * (kCellHeight + 6);
  auto& cell = CanvasKit::Box("frame" + std::to_string(frame + 1), sheet, {kCellWidth - 6, kCellHeight},
                              {x, y});
  CanvasKit::Fill(cell, {0, 0, 0, 0.35f}, false);
  CasualStage::Hint("number", *cell.transform(), std::to_string(frame + 1), {30, 20},
                    {-kCellWidth / 2 + 16, kCellHeight / 2 - 11}, 14);
  // The tenth frame can have a third throw, so its boxes stand closer to fit the cell: at -28, 0
  // and 28 instead of -18 and 18.
  const int boxes = frame == 9 ? 3 : 2;
  const float step = boxes == 3 ? 28 : 36;
  for (int i = 0; i < boxes; ++i) {
    // Two boxes per frame give frame 9 the indexes 18, 19 and 20. The third box collides with no
    // other frame because the last frame alone has one, which makes 21 boxes in all.
    const int box = frame * 2 + i;
    const float bx = (i - (boxes - 1) / 2.0f) * step;
    // Indexes count from 0 but object names from 1, so index 20 is "GUI_TEXT_box_21".
    lane.scoreSheet.boxes[box] =
        &Label("GUI_TEXT_box_" + std::to_string(box + 1), *cell.transform(), {bx, 12}, kBoxFont);
  }
  lane.scoreSheet.totals[frame] = &Label("GUI_TEXT_total_" + std::to_string(frame + 1),
                                         *cell.transform(), {0, -20}, kTotalFont);
}

// The sheet is placed by its top edge: with the top at 468 and a height of 214, its centre lies at
// y = 361.
void MakeSheet(sv::Transform& canvas, BowlingGameController& lane) {
  auto& sheet = CanvasKit::Box("gui_texture_scoreboard", canvas, {532, kSheetHeight},
                               {0, kSheetTop - kSheetHeight / 2});
  CanvasKit::Fill(sheet, {0.05f, 0.07f, 0.14f, 0.8f}, false);
  lane.scoreSheet.background = sheet.gameObject();
  for (int frame = 0; frame < 10; ++frame) MakeFrame(*sheet.transform(), lane, frame);
  CasualStage::Hint("TotalCaption", *sheet.transform(), "TOTAL", {120, 40}, {-60, -kSheetHeight / 2 + 20}, 26);
  lane.scoreSheet.total =
      &CasualStage::Hint("totalScore", *sheet.transform(), "0", {120, 44}, {50, -kSheetHeight / 2 + 20}, 38);
}

// Over the result panel's buttons, so it is answered before they can be pressed, and below its
// final score, which stays in sight.
void MakeRatePrompt(sv::Transform& panel, BowlingGameController& lane) {
  // Spans y = -218 to -28 in the panel. That covers all three buttons, which lie between -192 and
  // -35, and stops just under the score digits, whose boxes end at -21. Moving either group means
  // checking these figures again.
  auto& prompt = CanvasKit::Box("GUI_TEXTURE_rate_parent", panel, {460, 190}, {0, -123});
  CanvasKit::Fill(prompt, {0.1f, 0.12f, 0.22f, 1}, true);
  auto& question = CasualStage::Hint("GUI_TEXT_rate_content", *prompt.transform(), "", {440, 80},
                                     {0, 48}, 26);
  question.gameObject()->AddComponent<RateContent>();
  CanvasKit::MakeButton("GUI_TEXTURE_rate_ok", *prompt.transform(), "RATE", {0.2f, 0.65f, 0.3f, 1},
                        {190, 64}, {-105, -45}, lane, "rateOk");
  CanvasKit::MakeButton("GUI_TEXTURE_rate_no", *prompt.transform(), "NO",
                        {0.45f, 0.45f, 0.5f, 1}, {190, 64}, {105, -45}, lane, "rateNo");
  // The prompt starts hidden, and the lane keeps the object so that it can switch it on when the
  // prompt is due.
  lane.ratePrompt = prompt.gameObject();
  prompt.gameObject()->SetActive(false);
}

// Fills in the lane's result fields for both kinds of ending: singleResult with its digits, and
// the winner and player messages. The panel is not hidden here, so its visibility is left to the
// caller.
void MakeResult(sv::Transform& canvas, BowlingGameController& lane) {
  auto& panel = CanvasKit::Box("GUI_TEXTURE_bg_gameover", canvas, {480, 440}, {0, -70});
  CanvasKit::Fill(panel, {0.04f, 0.05f, 0.1f, 0.92f}, true);
  sv::Transform& at = *panel.transform();
  CasualStage::Hint("GameOverTitle", at, "GAME OVER", {440, 70}, {0, 160}, 56);
  auto& single = CanvasKit::Box("singleResult", at, {440, 160}, {0, 60});
  lane.singleResult = single.gameObject();
  CasualStage::Hint("FinalCaption", *single.transform(), "FINAL SCORE", {440, 40}, {0, 36}, 28);
  // Units in the label ending in 3, hundreds in the one ending in 1.
  for (int digit = 0; digit < 3; ++digit) {
    // Index 0 is the rightmost digit. A score of 145 has its 5 in index 0 at x = 56, its 4 in
    // index 1 at 0 and its 1 in index 2 at -56.
    lane.gui_text_final_score[digit] =
        &CasualStage::Hint("GUI_TEXT_SCORE_" + std::to_string(3 - digit), *single.transform(), "0",
                           {60, 90}, {56.0f - digit * 56, -36}, 84);
  }
  lane.GUI_Text_winner_message =
      &CasualStage::Hint("GUI_Text_winner_message", at, "", {440, 40}, {0, 112}, 28);
  // The two player messages take up the same area as singleResult. They start empty, and text in
  // them while singleResult is showing would overlap the score.
  lane.GUI_Text_player_one_message =
      &CasualStage::Hint("GUI_Text_player_one_message", at, "", {210, 116}, {-110, 34}, 19);
  lane.GUI_Text_player_two_message =
      &CasualStage::Hint("GUI_Text_player_two_message", at, "", {210, 116}, {110, 34}, 19);
  const sv::Color blue{0.2f, 0.45f, 0.85f, 1};
  CanvasKit::MakeButton("GUI_TEXTURE_button_nextround", at, "PLAY AGAIN", {0.2f, 0.65f, 0.3f, 1},
                        {400, 70}, {0, -70}, lane, "playAgain");
  CanvasKit::MakeButton("GUI_TEXTURE_button_mainmenu", at, "MAIN MENU", blue, {190, 64},
                        {-105, -160}, lane, "mainMenu");
  lane.statisticsButton = CanvasKit::MakeButton("GUI_TEXTURE_button_statistics", at, "STATISTICS",
                                                blue, {190, 64}, {105, -160}, lane, "statistics")
                              .gameObject();
  lane.gui_texture_score_background = panel.gameObject();
  // Added after the buttons so that the prompt is the panel's last child and lies over them.
  MakeRatePrompt(at, lane);
}

}  // namespace

void ScoreSheetCanvas::Make(sv::Transform& canvas, BowlingGameController& lane) {
  MakeSheet(canvas, lane);
  MakeResult(canvas, lane);
}

}  // namespace bowling
