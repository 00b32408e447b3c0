#include <string>
#include <vector>

#include "baseball/field/FieldRulesLink.h"
#include "baseball/field/PlayFollower.h"
#include "tests/baseball/field/DirectorFixture.h"
#include "tests/baseball/field/FakeAtBat.h"

namespace baseball::test {
namespace {

using R = EHitResult;
using sv::Vector3;

constexpr float kPlayBound = 40;  // seconds of game time a play may take

// Every hit result played through real field play: the rules engine launches the batted ball
// and sets the play parameters, the director gives the orders, and the harness does what the
// match states do (tells the runners of a catch or a landing, sends a fielded grounder to a
// base, relays from a base, retrieves an error) until every runner has finished his script.
// Then the rules engine books the play, and the runners standing on the bases must be the ones
// it booked, with as many outs and runs as walked off the field.
class PlayHarness : public DirectorFixture {
 protected:
  void SetUp() override {
    DirectorFixture::SetUp();
    game->HomeTeam = std::make_shared<TeamData>();
    game->VisitingTeam = std::make_shared<TeamData>();
    root.StorageManager = std::make_unique<StorageManager>();
    sim.links.driver = &atBat;
    sim.links.field = &director->RulesLink();
    sim.links.battedBall = &director->RulesLink();
  }

  struct Ending {
    bool finished = false;
    int standing[4] = {0, 0, 0, 0};  // figures standing on first, second, third
    int walkedOff = 0;
  };

  std::vector<Runner*> RunnersInPlay() const {
    std::vector<Runner*> runners{director->Batter.get()};
    if (game->ManOnBase(1)) runners.push_back(director->FirstBaseRunner.get());
    if (game->ManOnBase(2)) runners.push_back(director->SecondBaseRunner.get());
    if (game->ManOnBase(3)) runners.push_back(director->ThirdBaseRunner.get());
    return runners;
  }

  static bool Done(const Runner& r) {
    return r.statesQueue.empty() && r.currentState.state == Task::Idle && r.finishedRunning;
  }

  Ending Play(R result, float angle) {
    follower.Begin();
    PlayBoard::ResetPlay();
    director->Init(EGameStyle::HitBall);
    ball->InitPosition({0, 1, 0});
    sim.hitResult = result;
    sim.DetermineHitBallPhysicsFromHitResultThenLaunchBall(angle);
    director->StartFieldersAfterBallHit();
    director->StartBaserunnersAfterBallHit();
    const std::vector<Runner*> runners = RunnersInPlay();
    Ending end;
    end.finished = app.StepUntil([&] {
      follower.Step(*director, sim, *ball);
      for (Runner* r : runners) {
        if (!Done(*r)) return false;
      }
      return ball->HasBeenCaught() || ball->IsHomeRunOver() || ball->HasLanded();
    }, kPlayBound);
    for (Runner* r : runners) {
      const Vector3 at = r->GetCurrentLocation();
      if (at.x < -20) {
        ++end.walkedOff;
        continue;
      }
      for (int b = 1; b <= 3; ++b) {
        if (Player::OnGround(at - FM::RunnerBasePositions[b]).magnitude() < 2) ++end.standing[b];
      }
    }
    return end;
  }

  testing::FakeAtBat atBat;
  PlayFollower follower;
};

TEST_F(PlayHarness, EveryHitResultPlaysToItsEndWithTheRunnersAndOutsTheRulesBooked) {
  const struct {
    R result;
    float angle;
    bool first, second, third;
    int outs;
  } cases[] = {
      {R::Single, 30, false, false, false, 0},
      {R::Single, 60, true, false, true, 1},
      {R::Double, 45, true, false, false, 0},
      {R::HomeRun, 40, true, true, false, 1},
      {R::Popout, 50, true, false, false, 0},
      {R::Popout, 50, true, true, true, 2},
      {R::Lineout, 35, false, true, false, 1},
      {R::FlyOut, 45, true, false, true, 1},
      {R::FlyOut, 45, true, true, false, 2},
      {R::FlyOutRunnerOnThirdTags, 60, false, false, true, 0},
      {R::GroundOutPossibleDP, 55, true, false, false, 0},
      {R::GroundOutPossibleDP, 55, true, false, true, 1},
      {R::GroundOutPossibleFieldersChoice, 40, true, false, false, 1},
      {R::GroundOutRunnersAdvance, 70, false, true, false, 0},
      {R::ErrorOneBaseOnFlyBall, 45, true, false, false, 0},
      {R::ErrorOneBaseOnGrounderField, 60, false, false, false, 1},
      {R::BuntPopout, 45, false, false, false, 0},
      {R::SingleOnBunt, 45, false, false, false, 0},
      {R::SacrificeBuntRunnersAdvance, 45, true, false, false, 0},
      {R::InfieldSingle, 80, false, false, false, 0},
      {R::InfieldSingleInHole, 20, true, false, false, 0},
      {R::InfieldInGrounderLeadRunnerOut, 50, false, false, true, 0},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(static_cast<int>(c.result)) + " bases " +
                             std::to_string(c.first) + std::to_string(c.second) +
                             std::to_string(c.third) + " outs " + std::to_string(c.outs);
    SetBases(c.first, c.second, c.third, c.outs);
    ScoreboardData& board = *game->Scoreboard;
    board.VisitingTeamScore = 0;
    const Ending end = Play(c.result, c.angle);
    EXPECT_TRUE(end.finished) << name;
    sim.UpdateGameStatusAtEndOfPlay();
    const int outs = board.Outs - c.outs;
    const int runs = board.VisitingTeamScore;
    const bool booked[] = {false, board.PlayerOnFirst != -1, board.PlayerOnSecond != -1,
                           board.PlayerOnThird != -1};
    if (board.Outs >= 3) {
      // The inning is over: nobody is left standing on a base.
      EXPECT_EQ(end.standing[1] + end.standing[2] + end.standing[3], 0) << name;
      continue;
    }
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(end.standing[b], booked[b] ? 1 : 0) << name << " base " << b;
    EXPECT_EQ(end.walkedOff, outs + runs) << name;
  }
}

}  // namespace
}  // namespace baseball::test
