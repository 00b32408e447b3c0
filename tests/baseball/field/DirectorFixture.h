#pragma once
#include <memory>

#include "baseball/field/Batter.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "tests/baseball/field/FigureFixture.h"

namespace baseball::test {

// The fielding director on the drawn ballpark with nine fielders at their straightaway spots,
// a runner on every base, the batter at the plate, and a game record whose bases and outs a
// test sets.
class DirectorFixture : public FigureFixture {
 protected:
  using FM = FieldingManager;
  using P = FM::DefensePosition;
  using State = Player::PlayerState;
  using Task = Runner::RunnerState;

  void SetUp() override {
    FigureFixture::SetUp();
    PlayBoard::isHitAndRun = false;
    game->Scoreboard = std::make_shared<ScoreboardData>();
    SetBases(false, false, false);
    root.ActiveGame = game;
    sim.links.app = &root;
    director = sv::GameObject::Create("Director")->AddComponent<FM>();
    director->app = &root;
    director->sim = &sim;
    director->Ball = ball;
    for (int i = 0; i < FM::kPositionCount; ++i) {
      director->defendingPlayers.push_back(&Make(FM::TeamDefensePositions[0][i], i));
    }
    director->FirstBaseRunner = &MakeRunner(1);
    director->SecondBaseRunner = &MakeRunner(2);
    director->ThirdBaseRunner = &MakeRunner(3);
    director->Batter = &Make<Batter>(FM::BatterRightHandedPosition, 0, "Batter");
    director->Batter->isBatter = true;
    PlayBoard::batter = director->Batter;
  }

  Runner& MakeRunner(int base) {
    Runner& runner = Make<Runner>(FM::LeadingPositions[base], 0, "Runner");
    runner.InitPosition(base);
    return runner;
  }

  void SetBases(bool first, bool second, bool third, int outs = 0) {
    ScoreboardData& board = *game->Scoreboard;
    board.PlayerOnFirst = first ? 11 : -1;
    board.PlayerOnSecond = second ? 12 : -1;
    board.PlayerOnThird = third ? 13 : -1;
    board.Outs = outs;
  }

  Player& Fielder(P position) const { return *director->defendingPlayers[static_cast<int>(position)]; }
  // Puts a fielder `distance` units from a base, out toward `away`.
  void PlaceNear(P position, int base, float distance, const sv::Vector3& away) {
    const sv::Vector3& at = FM::BasePositions[base];
    Fielder(position).InitPosition(at + Player::OnGround(away - at).normalized() * distance);
  }

  AppManager root;
  BaseballSim sim;
  std::shared_ptr<GameData> game = std::make_shared<GameData>();
  FM* director = nullptr;
};

}  // namespace baseball::test
