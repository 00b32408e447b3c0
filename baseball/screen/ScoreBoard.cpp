/*
 * Copies a game's state into the score board's labels and indicator objects. The overload without
 * arguments finds the app's active game and hands it to the other, which does all the writing.
 * Nothing is watched or remembered, so a change in the game shows only after the next call.
 */
#include "baseball/screen/ScoreBoard.h"

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/screen/DialogParts.h"

namespace baseball {
namespace {

std::string TeamName(const TeamData& team) {
  return team.RosterData && team.RosterData->Name ? *team.RosterData->Name : "";
}

}  // namespace

void ScoreBoard::UpdateScoreBoard() {
  const AppManager* app = AppManager::instance.get();
  if (app && app->ActiveGame && app->ActiveGame->Scoreboard) UpdateScoreBoard(*app->ActiveGame);
}

// Expects Scoreboard, both teams and the pitching team to be set.
void ScoreBoard::UpdateScoreBoard(const GameData& game) {
  const ScoreboardData& board = *game.Scoreboard;
  SetLabel(VTeamName, TeamName(*game.VisitingTeam));
  SetLabel(HTeamName, TeamName(*game.HomeTeam));
  SetLabel(VTeamScore, std::to_string(board.VisitingTeamScore));
  SetLabel(HTeamScore, std::to_string(board.HomeTeamScore));
  SetLabel(Inning, Utils::Ordinalize(board.Inning));
  SetLabel(BallsAndStrikes, std::to_string(board.Balls) + "-" + std::to_string(board.Strikes));
  // Labels are written even on a hidden board, but the indicators change only while it is active
  // in the hierarchy.
  if (gameObject()->activeInHierarchy()) {
    const bool top = board.InningHalf == EInningHalf::Top;
    SetShown(TopInningIndicator, top);
    SetShown(BottomInningIndicator, !top);
    SetShown(FirstBaseActive, game.ManOnBase(1));
    SetShown(SecondBaseActive, game.ManOnBase(2));
    SetShown(ThirdBaseActive, game.ManOnBase(3));
  }
  static const char* const kOuts[] = {"No Outs", "1 Out", "2 Outs", "3 Outs"};
  // A count outside 0 to 3 leaves the previous text.
  if (board.Outs >= 0 && board.Outs <= 3) SetLabel(Outs, kOuts[board.Outs]);
  SetLabel(pitchesNum, std::to_string(game.PitchingTeam()->pitchesNum));
}

}  // namespace baseball
