/*
 * Shows the result of a single-player game and keeps the best score for its mode. Each time the
 * screen is enabled it reads the controller's score and player counts, updates the stored record
 * if it was beaten, fills the texts and opens the button menu; disabling it closes that menu
 * again.
 */
#include "basketball/suite/screens/ModeResultScreen.h"

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/SingleStats.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

// Accepts null, so a layout may leave out some of the texts.
void Show(sv::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void ModeResultScreen::OnEnable() {
  if (!_controller) return;
  const SingleModelController& c = *_controller;
  const int score = c.GetScore();
  // Stays 0 when there is no GlobalData. With a record of 40, a score of 55 is stored and shown as
  // the best, while 30 or 40 writes nothing and shows 40.
  int best = 0;
  if (GlobalData* data = GlobalData::share.get()) {
    best = data->GetSingleRecord(c._singleType);
    if (best < score) {
      data->SingleRecordFlush(c._singleType, score);
      best = score;
    }
  }
  const GamePlayer& p = c._player;
  Show(_scoreText.get(), std::to_string(score));
  Show(_highScoreText.get(), std::to_string(best));
  Show(_shotsText.get(), std::to_string(p.Shots));
  Show(_goalsText.get(), std::to_string(p.Goals));
  Show(_clearGoalsText.get(), std::to_string(p.ClearGoals));
  Show(_successText.get(), std::to_string(SingleStats::Accuracy(p.Goals, p.Shots)) + "%");
  Show(_maxCombsText.get(), std::to_string(p.MaxCombs));
  if (_buttonManager) _buttonManager->OpenPanel(_menu.get());
}

// Undoes the OpenPanel at the end of OnEnable, so the buttons do not outlast the result.
void ModeResultScreen::OnDisable() {
  if (_buttonManager) _buttonManager->CloseCurrent();
}

void ModeResultScreen::Home() { CourtHud::BackToMenu(); }

void ModeResultScreen::Restart() {
  if (_controller) _controller->StartGame();
}

const sv::MethodTable& ModeResultScreen::Methods() const {
  using M = ModeResultScreen;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("Home", &M::Home).Add("Restart", &M::Restart);
  return table;
}

}  // namespace suite
