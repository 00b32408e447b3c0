/*
 * Books single plays through the rules engine and checks which task events come out. The fixture
 * subscribes to the task event before each test and keeps what it hears, while a component in a
 * loaded scene tells the rules whether the user is batting. Each test sets the count or the bases
 * first, because the events are judged from them.
 */
#include <tuple>
#include <vector>

#include "baseball/foundation/common/ETask.h"
#include "baseball/foundation/common/MatchPlayView.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "tests/baseball/match/rules/RulesFixture.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

using R = EHitResult;
using Event = std::tuple<ETask, int, int, int>;

// The match as the task rules read it: who bats, in a running scene.
class FakeMatch : public sv::Component, public MatchPlayView {
 public:
  static constexpr std::string_view kClassName = "FakeMatch";
  bool IsUserBatting() const override { return userBats; }
  int StrikePitchTypeCount() const override { return 0; }
  bool WasPitchAStrike() const override { return false; }
  void Awake() override { Attach(*this, *this); }
  void OnDestroy() override { Detach(*this); }

  // Static because the scene creates the component and the tests hold no pointer to it. The value
  // outlives a test, so a test that depends on it sets it first.
  static inline bool userBats = true;
};

// The user's career is wired in; every task event that a booked play raises is recorded.
class LevelCountersTest : public RulesTest {
 protected:
  void SetUp() override {
    scene.LoadScene("match", [](sv::Scene&) {
      sv::GameObject::Create("GameplayManager")->AddComponent<FakeMatch>();
    });
    MyLevelDataAndDailyTask::OnTaskEvent.Subscribe(this, [this](ETask kind, int n, int a, int b) {
      events.emplace_back(kind, n, a, b);
    });
    sim.links.career = &career;
  }
  // The handler captures this fixture, so a subscription left behind could call into a destroyed
  // object.
  void TearDown() override { MyLevelDataAndDailyTask::OnTaskEvent.Unsubscribe(this); }

  // The default -2 accepts any event of the kind; another value must equal a, the third tuple
  // field.
  bool Raised(ETask kind, int p1 = -2) const {
    for (const auto& [k, n, a, b] : events) {
      if (k == kind && (p1 == -2 || a == p1)) return true;
    }
    return false;
  }
  void Book(R result) {
    // Cleared per play, so a false Raised after a second booking is not spoiled by the first.
    events.clear();
    sim.hitResult = result;
    sim.UpdateGameStatusAtEndOfPlay();
  }

  sv::test::TestApp scene;
  MyTeamData career;
  std::vector<Event> events;
};

TEST_F(LevelCountersTest, TheCountAndTheBasesReachTheTaskRules) {
  FakeMatch::userBats = true;
  board().Strikes = 2;
  Book(R::Foul);
  EXPECT_TRUE(Raised(ETask::BehaviorIn2Strike)) << "a foul with two strikes still counts";
  EXPECT_FALSE(Raised(ETask::BehaviorInFallOut));
  board().Strikes = 0;
  board().Balls = 3;
  Book(R::Single);
  EXPECT_TRUE(Raised(ETask::BehaviorInFallOut));
  EXPECT_FALSE(Raised(ETask::BehaviorIn2Strike));
}

TEST_F(LevelCountersTest, PitchingTasksSeeTheBasesAndTheDoublePlayAfterThePlay) {
  FakeMatch::userBats = false;
  Bases(8002, 8003, 8004);
  Book(R::Strikeout);
  EXPECT_TRUE(Raised(ETask::StrikeOutInBasesLoaded));
  Bases(8002, -1, -1);
  Book(R::GroundOutPossibleDP);
  EXPECT_TRUE(Raised(ETask::Behavior, 18)) << "the double play line";
  // With first base empty the same result yields a single out, so code 18 must not appear.
  Bases(-1, 8003, -1);
  Book(R::GroundOutPossibleDP);
  EXPECT_FALSE(Raised(ETask::Behavior, 18)) << "one out only";
  Bases(8002, 8003, -1);
  Book(R::Strikeout);
  EXPECT_FALSE(Raised(ETask::StrikeOutInBasesLoaded));
}

TEST_F(LevelCountersTest, AComputerGameFeedsNoCareer) {
  sim.links.career = nullptr;
  Book(R::HomeRun);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace baseball::testing
