/*
 * Ends a half inning in two stages. Entering only raises the finish flag and starts a delay, so
 * bases and outs stay on the scoreboard until EndHalfInning runs. Leaving lowers the flag, moves
 * the scoreboard to the next half and saves.
 */
#include "baseball/match/ShowEndOfInningState.h"

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/MatchFlow.h"

namespace baseball {

void ShowEndOfInningState::DoBeforeEntering() {
  driver().isFinish = true;
  match.control->SetTransition(kDelay, [this] { EndHalfInning(); });
}

void ShowEndOfInningState::EndHalfInning() {
  rules().CreditTeamPitcherWithInningPitchedForFatigueComputation();
  MatchFlow::ClearBasesAndOuts(Board());
  driver().ShowEndOfInning();
}

void ShowEndOfInningState::DoBeforeLeaving() {
  driver().isFinish = false;
  ScoreboardData& board = Board();
  // The half still names the side that just batted: leaving the top of the 3rd gives the bottom of
  // the 3rd, leaving the bottom gives the top of the 4th.
  if (board.InningHalf == EInningHalf::Top) {
    field().TransitionClothes(GlobeData::UniformHomeID, GlobeData::UniformVisitingID);
    board.InningHalf = EInningHalf::Bottom;
  } else {
    field().TransitionClothes(GlobeData::UniformVisitingID, GlobeData::UniformHomeID);
    board.Inning += 1;
    board.InningHalf = EInningHalf::Top;
    Career().InningsPlayed += 1;
  }
  AppManager::instance->StoreManager->Save();
}

}  // namespace baseball
