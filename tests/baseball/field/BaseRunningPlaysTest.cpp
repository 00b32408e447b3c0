/*
 * Checks which tasks the director queues for the batter and the three runners after a hit, a walk,
 * a steal, an extra base or a wild pitch. Most expectations are scripts themselves: a script
 * queues its tasks on a scratch runner, and both queues are written out as text and compared
 * without stepping the app. Only the last test plays the queues to their end. Each check sets the
 * bases first, then calls Place to put everyone in position with nothing queued, and only then
 * starts the runners.
 */
#include <functional>
#include <string>
#include <utility>

#include "tests/baseball/field/DirectorFixture.h"

namespace baseball::test {
namespace {

using R = EHitResult;
using Script = std::function<void(Runner&)>;

class BaseRunningPlays : public DirectorFixture {
 protected:
  void SetUp() override {
    DirectorFixture::SetUp();
    // A runner apart from the director's own, so scripts can queue tasks on him without touching
    // the play under test.
    scratch = &Make<Runner>({0, 0, 0}, 0, "Scratch");
  }
  // The tasks a script queues, written out one per line.
  // On the scratch runner standing where the scripted runner starts (0 the batter's box).
  std::string Written(const Script& script, int base) {
    // The same scratch runner serves every script, so InitPosition has to leave him with an empty
    // queue; otherwise the text would grow from one script to the next.
    scratch->InitPosition(base);
    script(*scratch);
    return Written(*scratch);
  }
  static std::string Written(const Runner& runner) {
    std::string out;
    for (const auto& t : runner.statesQueue) {
      // A task of state 3 to base 2 at speed 7.5 with no duration and a slide is written "3>2
      // v7.500000 d0.000000 slide". Speed and duration are part of the text, so two runs to the
      // same base at a different pace do not match.
      out += std::to_string(static_cast<int>(t.state)) + ">" + std::to_string(t.targetBase) + " v" +
             std::to_string(t.speed) + " d" + std::to_string(t.duration) + (t.slide ? " slide" : "") +
             (t.stopOnTarget ? " stop" : "") + "\n";
    }
    return out;
  }
  void Place() {
    director->InitPlayerPositions(EGameStyle::HitBall);
    // All three are cleared, on base or not, because the tests also read the runners who are off
    // base and expect them to have no tasks.
    for (Runner* r : {director->FirstBaseRunner.get(), director->SecondBaseRunner.get(),
                      director->ThirdBaseRunner.get()}) {
      r->statesQueue.clear();
    }
    director->Batter->InitPosition(0);
  }
  Runner* scratch = nullptr;
};

// What the dispatch queues first for every runner on base.
void Turn(Runner& r) { r.QueueFaceRunningDirection(false); }
// The common ending for a runner who stays on base. Given the base he already holds, as for the
// line out with a runner on first, it keeps him there.
void Hold(Runner& r, int base, bool fast) {
  r.QueueRunToBase(base, fast, false, true);
  r.QueueFaceHomePlate();
}

TEST_F(BaseRunningPlays, EachResultQueuesItsRunnersScriptsByOutsAndBases) {
  struct Case {
    const char* name;
    R result;
    bool first, second, third;
    int outs;
    Script b, r1, r2, r3;  // empty: no tasks beyond the dispatch's turn (none when off base)
  };
  const Script none;
  // Scripts stand in the order batter, first, second, third. A result appears more than once where
  // the outs or the bases change what is queued: on a double play with none out the runner from
  // third goes on to the bench, but with one out the play makes the third out and his tasks end at
  // home. The last row is a result with no script here: the batter gets nothing and the runner on
  // first only turns.
  const Case cases[] = {
      {"fly out, one out, first and third", R::FlyOut, true, false, true, 1,
       [](Runner& r) { r.AddQueueBatterFlyOut(); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerGoHalf(2); }, none,
       [](Runner& r) { Turn(r); r.AddQueueRunnerGetReadyToTagUpFromBase(3); }},
      {"fly out, runner on third tags", R::FlyOutRunnerOnThirdTags, true, false, true, 1,
       [](Runner& r) { r.AddQueueBatterFlyOut(); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerGoHalf(2); }, none,
       [](Runner& r) {
         Turn(r);
         r.QueueGetReadyToTagUpFromBase(3, true);
         // The wait stands between getting ready and the run, so he cannot leave third before the
         // catch. The last test ends this wait with LetRunnersKnowThatHitBallWasCaughtOnTheFly.
         r.QueueDelayUntilBallCaught();
         r.QueueRunToBase(4, true, true, true);
         r.QueueReturnToBench();
       }},
      {"fly out, two outs", R::FlyOut, true, true, true, 2,
       [](Runner& r) { r.AddQueueBatterFlyOut(); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerBaseToBench(2, 3); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerBaseToBench(3, 4); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerBaseToBench(4, 4); }},
      {"bunt pop-out, two outs", R::BuntPopout, true, true, false, 2,
       [](Runner& r) { r.AddQueueBatterPopOut(); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerBaseToBench(2, 2); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerBaseToBench(3, 3); }, none},
      {"line out, none out", R::Lineout, true, false, false, 0,
       [](Runner& r) { r.AddQueueBatterLineOut(); }, [](Runner& r) { Turn(r); Hold(r, 1, false); },
       none, none},
      {"double play, none out, first and third", R::GroundOutPossibleDP, true, false, true, 0,
       [](Runner& r) {
         // The batter is one of the two outs, so he runs to first without stopping there and goes
         // on to the bench.
         r.QueueDelayUntilSwingEnd(); r.QueueFaceRunningDirection(false);
         r.QueueRunToBase(1, false, false, false); r.QueueReturnToBench();
       },
       [](Runner& r) { Turn(r); r.QueueRunToBase(2, false, true, true); r.QueueDelay(2); r.QueueReturnToBench(); },
       none,
       [](Runner& r) { Turn(r); r.QueueRunToBase(4, false, false, true); r.QueueReturnToBench(); }},
      {"double play, one out: the runner from third stays home", R::GroundOutPossibleDP, true, false, true, 1,
       [](Runner& r) {
         r.QueueDelayUntilSwingEnd(); r.QueueFaceRunningDirection(false);
         r.QueueRunToBase(1, false, false, false); r.QueueReturnToBench();
       },
       [](Runner& r) { Turn(r); r.QueueRunToBase(2, false, true, true); r.QueueDelay(2); r.QueueReturnToBench(); },
       none, [](Runner& r) { Turn(r); r.QueueRunToBase(4, false, false, true); }},
      {"fielder's choice, one out", R::GroundOutPossibleFieldersChoice, true, true, false, 1,
       [](Runner& r) {
         // With a runner on first the out is made on him at second, so the batter reaches first
         // and stays.
         r.QueueDelayUntilSwingEnd(); r.QueueFaceRunningDirection(false);
         r.QueueRunToBaseWithSuperAcceleration(1, false, true); Hold(r, 1, false);
       },
       [](Runner& r) { Turn(r); r.QueueRunToBase(2, false, true, true); r.QueueDelay(1); r.QueueReturnToBench(); },
       [](Runner& r) { Turn(r); Hold(r, 3, true); }, none},
      {"fielder's choice, first empty, two outs", R::GroundOutPossibleFieldersChoice, false, true, true, 2,
       [](Runner& r) {
         // With first empty the batter is the one put out: he runs a little slower than usual and
         // leaves for the bench.
         r.QueueDelayUntilSwingEnd(); r.QueueFaceRunningDirection(false);
         r.QueueBatterRunToBaseALittleSlowerThanNormal(); r.QueueReturnToBench();
       },
       none, [](Runner& r) { Turn(r); Hold(r, 3, true); },
       [](Runner& r) { Turn(r); r.QueueRunToBase(4, true, false, true); }},
      {"infield in, the lead runner from second is out", R::InfieldInGrounderLeadRunnerOut, true, true, false, 0,
       [](Runner& r) { r.AddQueueBatterBase(1); }, [](Runner& r) { Turn(r); Hold(r, 2, true); },
       [](Runner& r) { Turn(r); r.QueueRunToBase(3, false, true, true); r.QueueDelay(1); r.QueueReturnToBench(); },
       none},
      {"error on a fly, two outs", R::ErrorOneBaseOnFlyBall, true, false, true, 2,
       [](Runner& r) { r.AddQueueBatterBase(1); },
       [](Runner& r) {
         // The runner rounds second, goes a little way toward third, waits there until the ball
         // drops in and only then comes back to hold second.
         Turn(r); r.QueueRunToBaseWithRounding(2, true, false, false); r.QueueRunToBase(2, true, false, false);
         r.QueueGoALittleBitTowardBase(3, true); r.QueueDelayUntilBallDropsIn(); Hold(r, 2, false);
       },
       none,
       [](Runner& r) {
         Turn(r); r.QueueRunToBaseWithRounding(4, true, false, true); r.QueueRunToBase(4, true, false, true);
         r.QueueReturnToBench();
       }},
      {"infield single", R::InfieldSingleInHole, false, true, true, 0,
       [](Runner& r) { r.AddQueueBatterBase(1); }, none, [](Runner& r) { Turn(r); Hold(r, 3, true); },
       [](Runner& r) { Turn(r); r.QueueRunToBase(4, true, false, true); r.QueueReturnToBench(); }},
      {"double", R::Double, true, false, false, 0, [](Runner& r) { r.AddQueueBatterBase(2); },
       [](Runner& r) { Turn(r); r.AddQueueRunnerDouble(2); }, none, none},
      {"no script", R::Walk, true, false, false, 0, none, [](Runner& r) { Turn(r); }, none, none},
  };
  for (const Case& c : cases) {
    SetBases(c.first, c.second, c.third, c.outs);
    Place();
    sim.hitResult = c.result;
    director->StartBaserunnersAfterBallHit();
    // An empty script stands for an empty queue. The batter's script is written from base 0 and,
    // below, that of runner i from base i + 1, so the scratch runner starts where the real one
    // stands.
    EXPECT_EQ(Written(*director->Batter), c.b ? Written(c.b, 0) : "") << c.name << ": batter";
    const Script* scripts[] = {&c.r1, &c.r2, &c.r3};
    Runner* runners[] = {director->FirstBaseRunner.get(), director->SecondBaseRunner.get(),
                         director->ThirdBaseRunner.get()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Written(*runners[i]), *scripts[i] ? Written(*scripts[i], i + 1) : "") << c.name << ": R" << i + 1;
    }
  }
}

TEST_F(BaseRunningPlays, AWalkMovesOnlyTheForcedRunners) {
  // A runner is forced only when every base behind him is taken. With first and third taken, the
  // runner on third gets no tasks at all. With the bases full everyone moves up one and the runner
  // from third goes home and off. With first empty nobody is forced, and the runners on second and
  // third are sent to the bases they already hold.
  const struct { bool first, second, third; Script r1, r2, r3; } cases[] = {
      {true, false, true, [](Runner& r) { Turn(r); Hold(r, 2, false); }, {}, {}},
      {true, true, true, [](Runner& r) { Turn(r); Hold(r, 2, false); }, [](Runner& r) { Turn(r); Hold(r, 3, false); },
       [](Runner& r) { Turn(r); r.QueueRunToBase(4, false, false, false); r.QueueReturnToBench(); }},
      {false, true, true, {}, [](Runner& r) { Turn(r); Hold(r, 2, false); }, [](Runner& r) { Turn(r); Hold(r, 3, false); }},
  };
  for (const auto& c : cases) {
    SetBases(c.first, c.second, c.third);
    Place();
    // The 1.4 comes back as the batter's delay between the end of his swing and his turn toward
    // first.
    director->StartBaserunnersAfterWalk(true, 1.4f);
    EXPECT_EQ(Written(*director->Batter), Written([](Runner& r) {
      r.QueueDelayUntilSwingEnd(); r.QueueDelay(1.4f); r.QueueFaceRunningDirection(false);
      r.QueueRunToBase(1, false, false, true); r.QueueFacePitchingRubber();
    }, 0));
    EXPECT_EQ(Written(*director->FirstBaseRunner), c.r1 ? Written(c.r1, 1) : "");
    EXPECT_EQ(Written(*director->SecondBaseRunner), c.r2 ? Written(c.r2, 2) : "");
    EXPECT_EQ(Written(*director->ThirdBaseRunner), c.r3 ? Written(c.r3, 3) : "");
  }
}

TEST_F(BaseRunningPlays, StealsExtraBasesAndWildPitchesSendTheRightRunner) {
  SetBases(true, true, false);
  Place();
  // With first and second taken it is the lead runner who goes, and the runner on first is left
  // without tasks.
  director->StartBaserunnerOnSteal(false);  // the runner on second is thrown out at third
  EXPECT_EQ(Written(*director->SecondBaseRunner), Written([](Runner& r) {
    Turn(r); r.QueueDelay(1); r.QueueRunToBase(3, false, true, true); r.QueueDelay(1); r.QueueReturnToBench();
  }, 2));
  EXPECT_EQ(Written(*director->FirstBaseRunner), "");
  SetBases(true, false, false);
  Place();
  director->StartBaserunnerOnSteal(true);
  // A runner who makes it stays on second and celebrates, where the one thrown out above waits and
  // goes to the bench.
  EXPECT_EQ(Written(*director->FirstBaseRunner), Written([](Runner& r) {
    Turn(r); r.QueueRunToBase(2, false, true, true); r.QueueFaceHomePlate(); r.QueueDelay(1); r.QueueCelebrate();
  }, 1));
  // After a double the runner from first stands on third (two bases gained): he is sent home.
  SetBases(false, true, true);
  Place();
  // The runner now on third began on base 3 minus the bases gained. Here that is 3 - 2 = 1, so the
  // tasks go to FirstBaseRunner although the bases are set with first empty.
  director->StartBaserunnerGoingForExtraBase(2, false);
  EXPECT_EQ(Written(*director->FirstBaseRunner), Written([](Runner& r) {
    r.QueueFaceRunningDirection(false); r.QueueRunToBase(4, false, true, true); r.QueueDelay(1.25f);
    r.QueueReturnToBench();
  }, 1));
  EXPECT_EQ(Written(*director->ThirdBaseRunner), "");
  // One base gained: the runner on third came from second; none: he stood on third already.
  for (const auto& [gained, sent] :
       {std::pair{1, director->SecondBaseRunner.get()}, std::pair{0, director->ThirdBaseRunner.get()}}) {
    SetBases(false, true, true);
    Place();
    director->StartBaserunnerGoingForExtraBase(gained, false);
    for (Runner* r : {director->FirstBaseRunner.get(), director->SecondBaseRunner.get(),
                      director->ThirdBaseRunner.get()}) {
      // Holds both ways: the runner who is sent must have tasks and the other two must have none.
      EXPECT_EQ(Written(*r).empty(), r != sent) << gained << " gained, " << r->gameObject()->name();
    }
  }
  SetBases(true, false, true);
  Place();
  // Both runners move up one base on the same pitch. The one from third scores and goes off, while
  // the one from first stays on second and faces the plate.
  director->StartBaserunnersOnWildPitchOrPassedBall();
  EXPECT_EQ(Written(*director->FirstBaseRunner), Written([](Runner& r) {
    Turn(r); r.QueueRunToBaseWithSuperAcceleration(2, false, true); r.QueueFaceHomePlate();
  }, 1));
  EXPECT_EQ(Written(*director->SecondBaseRunner), "");
  EXPECT_EQ(Written(*director->ThirdBaseRunner), Written([](Runner& r) {
    Turn(r); r.QueueRunToBaseWithSuperAcceleration(4, true, true); r.QueueDelay(1); r.QueueReturnToBench();
  }, 3));
}

TEST_F(BaseRunningPlays, AFlyOutPlaysOutWithTheRunnersBackOrHomeAfterTheCatch) {
  // One out, runners on first and third, the runner on third tags: after the catch the runner
  // from first is back on first and the one from third has scored and walked off.
  SetBases(true, false, true, 1);
  Place();
  sim.hitResult = R::FlyOutRunnerOnThirdTags;
  director->StartBaserunnersAfterBallHit();
  // Gives the runners time to start their tasks before the catch is announced, so the runner on
  // third is tested waiting for it.
  app.StepSeconds(2);
  // Without this call the runner on third would stay in his wait for the catch, and the StepUntil
  // below would run out.
  director->LetRunnersKnowThatHitBallWasCaughtOnTheFly();
  Runner& r1 = *director->FirstBaseRunner;
  Runner& r3 = *director->ThirdBaseRunner;
  // An empty queue is not enough, since the last task may still be under way in currentState; both
  // runners have to be idle as well.
  ASSERT_TRUE(app.StepUntil([&] { return r1.statesQueue.empty() && r3.statesQueue.empty() &&
                                         r1.currentState.state == Task::Idle && r3.currentState.state == Task::Idle; }, 25));
  EXPECT_LT(Player::OnGround(r1.GetCurrentLocation() - FM::RunnerBasePositions[1]).magnitude(), 1.5f);
  EXPECT_LT(r3.GetCurrentLocation().x, -20);  // off toward the bench
  // Index 4 is home, the same number the scripts use as the target for a runner who scores.
  EXPECT_TRUE(FM::currentManOnBase[4]);
}

}  // namespace
}  // namespace baseball::test
