/*
 * Fills the batter's card and shows just the option buttons the caller allows. Each button method
 * hands its stored callback to Answer, so one press settles the dialog.
 */
#include "baseball/screen/DialogBatterInfo.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/GameData.h"

namespace baseball {
namespace {

// Looks the runner up among the batters; a missing app, storage or player gives 0, so the label
// still gets a number.
int RunnerSpeed(int playerId) {
  const AppManager* app = AppManager::instance.get();
  if (!app || !app->StorageManager) return 0;
  const PlayerData* runner = app->StorageManager->BatterDataList.getByID(playerId);
  return runner ? runner->SpeedRating : 0;
}

}  // namespace

void DialogBatterInfo::Setup(const PlayerData& pitcher, const PlayerData& batter,
                             const TeamData& team, const GameData& game, bool isBunt,
                             std::function<void()> bunt, bool isSteal,
                             std::function<void()> steal, bool isPinch,
                             std::function<void()> pinch, std::function<void()> hitBall) {
  SetShown(ButtonBunt, isBunt);
  SetShown(ButtonPinchHit, isPinch);
  SetShown(ButtonSteal, isSteal);
  if (isSteal) {
    // With a runner on first alone this is true and the label reads 1ST; with runners on first and
    // second it is false, and the runner on second is named.
    const bool fromFirst = game.ManOnBase(1) && !game.ManOnBase(2);
    // A steal offer needs a game with a Scoreboard, which is dereferenced here; without the offer
    // it is not touched.
    const ScoreboardData& board = *game.Scoreboard;
    SetLabel(stealBase, fromFirst ? "1ST" : "2ND");
    SetLabel(stealSpeed, "SPEED:" + std::to_string(RunnerSpeed(fromFirst ? board.PlayerOnFirst
                                                                          : board.PlayerOnSecond)));
  }
  Buntaction = std::move(bunt);
  Hitaction = std::move(hitBall);
  Stealaction = std::move(steal);
  Pinchaction = std::move(pinch);
  // sim goes to the card as it stands at this moment, so it has to be set before Setup is called.
  card.Fill(pitcher, batter, team, sim);
}

const sv::MethodTable& DialogBatterInfo::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogBatterInfo>()
                                           .Add("HitAction", &DialogBatterInfo::HitAction)
                                           .Add("BuntAction", &DialogBatterInfo::BuntAction)
                                           .Add("StealAction", &DialogBatterInfo::StealAction)
                                           .Add("PinchAction", &DialogBatterInfo::PinchAction);
  return table;
}

}  // namespace baseball
