#include <cmath>
#include <limits>

#include "baseball/field/AnimationName.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/match/rules/BaseballSim.h"
#include "platform/time/Time.h"
#include "tests/baseball/field/FigureFixture.h"

namespace baseball::test {
namespace {

using sv::Vector3;
using Type = Player::BallTrackingType;
using State = Player::PlayerState;

class PlayerCatching : public FigureFixture {
 protected:
  // Steps until the fielder reports the ball fielded or caught; whether it did.
  bool UntilReported(float seconds) {
    return app.StepUntil([] { return PlayBoard::bBallFieldedOrCaught; }, seconds);
  }
};

const Vector3 kCentreField(55.56f, 0, 55.56f);
const Vector3 kShortstop(19.44f, 0, 33.61f);

// He plans to stand where the ball comes down to chest height a second before it lands, raises
// his glove once he stands a second before the ball reaches him and takes it then: as the ball
// comes down. A ball he reaches late is taken a moment after it has passed him.
TEST_F(PlayerCatching, AFlyBallToTheFieldersCatchPointIsCaught) {
  const struct { float hang; Vector3 landing; float late; } flies[] = {
      {1.6f, {57, 0, 58}, 0.5f}, {2.5f, {50, 0, 61}, 0.2f}, {3.5f, {62, 0, 52}, 0.1f},
      {5, {48, 0, 48}, 0.1f},    {6, {66, 0, 64}, 0.1f},
  };
  for (const auto& f : flies) {
    PlayBoard::ResetPlay();
    Player& cf = Make(kCentreField, 7);
    Fly({0, 1, 0}, f.landing, f.hang);
    const float launched = sv::Time::time();
    cf.CatchBall(*ball);
    EXPECT_EQ(cf.State(), State::CatchingBall);
    ASSERT_TRUE(UntilReported(f.hang + 1)) << "hang " << f.hang;
    // Reported a tenth of a second after the ball is in the glove.
    const float caught = sv::Time::time() - launched - 0.1f;
    EXPECT_GT(caught, f.hang - 0.3f) << "hang " << f.hang;
    EXPECT_LT(caught, f.hang + f.late) << "hang " << f.hang;
    EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 7);
    EXPECT_TRUE(cf.HasBall());
    EXPECT_TRUE(ball->HasBeenCaught());
    EXPECT_EQ(ball->Owner(), &cf);
    EXPECT_EQ(cf.State(), State::Idle);
    EXPECT_TRUE(cf.isRaised) << "the glove went up, hang " << f.hang;
    cf.StopWhatYoureDoing();  // lets go of the ball and stops tracking it
    sv::Object::Destroy(cf.gameObject());
    app.Step();
  }
}

TEST_F(PlayerCatching, GroundersAreFieldedHardOrSoft) {
  // A hard grounder up the middle passing the shortstop; a slow roller he charges.
  const struct { float angle, speed; bool poorly; } grounders[] = {
      {55, 25, false}, {64, 30, false}, {57, 6, true}};
  FieldingManager::SetFielderDirectionForHardGrounder(kShortstop);
  for (const auto& g : grounders) {
    PlayBoard::ResetPlay();
    Player& ss = Make(kShortstop, 5);
    Roll({0, 0.1f, 0}, FieldingManager::HitDirection(g.angle), g.speed, 50 / g.speed);
    if (g.poorly) ss.FieldSofterGrounderPoorly(*ball);
    else ss.FieldHardGrounder(*ball);
    ASSERT_TRUE(UntilReported(8)) << g.angle;
    EXPECT_EQ(ss.State(), State::HasBallIdle);
    EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 5);
    EXPECT_EQ(ball->Owner(), &ss);
    EXPECT_TRUE(Playing(ss, AnimationName::lowCatch));
    // He reached it in front of the bag, not after it went through.
    EXPECT_LT(Player::OnGround(ss.GetCurrentLocation()).magnitude(), 45);
    ss.StopWhatYoureDoing();
    sv::Object::Destroy(ss.gameObject());
    app.Step();
  }
}

TEST_F(PlayerCatching, AGrounderThatStopsShortOfTheHardGrounderFielderIsFetched) {
  // A roller that dies on the grass well short of where the right fielder waits for it.
  const Vector3 rightField(60, 0, 38);
  FieldingManager::SetFielderDirectionForHardGrounder(rightField);
  PlayBoard::ResetPlay();
  Player& rf = Make(rightField, 8);
  Roll({0, 0.1f, 0}, rightField.normalized(), 8, 5);
  rf.FieldHardGrounder(*ball);
  ASSERT_TRUE(UntilReported(20));
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 8);
  EXPECT_EQ(ball->Owner(), &rf);
}

TEST_F(PlayerCatching, TimeToContactFollowsTheBallsGroundLine) {
  Player& p = Make({0, 0, 0});
  p.ballToCatch = ball;
  p.TrackGroundBall();
  Roll({0, 0.1f, 0}, {1, 0, 0}, 10, 10);
  const float speed = ball->CurrentVelocity().x;
  constexpr float kNever = std::numeric_limits<float>::infinity();
  const struct { Vector3 at; float expected; } cases[] = {
      {{20, 0, 3.99f}, 20 / speed},   // the line passes just inside 4 units
      {{20, 0, 4.01f}, kNever},       // just outside
      {{-0.4f * speed, 0, 2}, 0},     // 0.4 s past the closest approach
      {{-0.6f * speed, 0, 2}, kNever},
      {{0.5f, 0, 0.5f}, 0},           // already at hand
  };
  for (const auto& c : cases) {
    p.transform()->SetPosition(c.at);
    if (std::isinf(c.expected)) EXPECT_TRUE(std::isinf(p.TimeToBallContact())) << c.at.z;
    else EXPECT_NEAR(p.TimeToBallContact(), c.expected, 1e-3f) << c.at.x << "," << c.at.z;
  }
  // A fly ball is timed against the fielder's own run, a tenth early.
  p.transform()->SetPosition({20, 0, 2});
  p.TrackHighBall();
  p.currentDirection = {1, 0, 0};
  p.currentSpeed = speed / 2;
  EXPECT_NEAR(p.TimeToBallContact(), 20 / (speed / 2) - 0.1f, 1e-3f);
  // A rising pop-up is out of reach; nothing to track is never.
  Fly({0, 1, 0}, {10, 0, 10}, 4);
  sv::GameObject::Create("rules")->AddComponent<BaseballSim>()->bBallPopOut = true;
  EXPECT_EQ(p.TimeToBallContact(), 1000);
  p.StopTrackingBall();
  EXPECT_TRUE(std::isinf(p.TimeToBallContact()));
}

TEST_F(PlayerCatching, TheHeightWhereTheBallIsMetSetsTheCatch) {
  Player& p = Make({20, 0, 0});
  p.ballToCatch = ball;
  const struct { float height; Type type; } heights[] = {
      {0.3f, Type::Ground}, {1.0f, Type::StretchMedium}, {2.0f, Type::High}, {3.0f, Type::High},
      {3.4f, Type::StretchMedium}};
  for (const auto& h : heights) {
    ball->InitPosition({0, h.height, 0});
    TrajectoryManager::Path level = {{0, h.height, 0}, {40, h.height, 0}};
    ball->Launch(level, 2);
    EXPECT_EQ(p.DetermineCurrentBallTrackingType(1.0f), h.type) << h.height;
  }
  p.forcedBallTrackingType = Type::Medium;
  EXPECT_EQ(p.DetermineCurrentBallTrackingType(1.0f), Type::Medium);
  // Too high to take unless the height is ignored.
  ball->InitPosition({20, 3.6f, 0.5f});
  p.TrackHighBall();
  EXPECT_FALSE(p.ShouldCatchBall(false));
  EXPECT_TRUE(p.ShouldCatchBall(true));
}

TEST_F(PlayerCatching, TheGloveGoesUpByTheBallsHeightClassAndTime) {
  Player& p = Make({20, 0, 0});
  p.ballToCatch = ball;
  const struct { Type type; float height, speed, time; bool raises; } cases[] = {
      {Type::High, 2, 0.2f, 1.0f, false},  // still running
      {Type::High, 2, 0.1f, 1.0f, true},   {Type::High, 2, 0, 1.2f, false},
      {Type::Ground, 2.9f, 3, 0.49f, true}, {Type::Ground, 3.1f, 3, 0.49f, false},
      {Type::Ground, 0.2f, 3, 0.5f, false}, {Type::Medium, 1, 3, 0.35f, true},
      {Type::StretchMedium, 1, 3, 0.36f, false}, {Type::None, 1, 0, 0, false},
  };
  for (const auto& c : cases) {
    ball->InitPosition({10, c.height, 0});
    p.ballTrackingType = c.type;
    p.currentSpeed = c.speed;
    EXPECT_EQ(p.WantToRaiseHands(c.time), c.raises) << static_cast<int>(c.type) << " " << c.time;
  }
  // Up for a second on a high ball; at least 0.3 s on a grounder however close it is.
  Roll({19.5f, 0.1f, 0}, {1, 0, 0}, 10, 2);
  const struct { Type type; float wait; std::string_view clip; } raises[] = {
      {Type::High, 1.0f, AnimationName::highCatch}, {Type::Ground, 0.3f, AnimationName::lowCatch}};
  for (const auto& r : raises) {
    p.LowerHands();
    p.ballTrackingType = r.type;
    p.RaiseHands();
    EXPECT_TRUE(p.handsRaised && p.isRaised);
    EXPECT_FLOAT_EQ(p.timeTillOkToCatch, r.wait);
    app.Step(4);
    EXPECT_TRUE(Playing(p, r.clip));
  }
}

TEST_F(PlayerCatching, AFlyBallOutOfPlayTakesTheFielderToTheWallNotIntoIt) {
  Player& c = Make(FieldingManager::CatcherPosition, 1);
  // A pop-up over the backstop: he stops 2.5 short of the foul wall on his line to it.
  Fly({0, 1, 0}, {-25, 0, -22}, 4);
  c.CatchBall(*ball);
  const Vector3 way = Player::OnGround(c.goalPos - c.GetCurrentLocation()).normalized();
  const Vector3 wall = FieldingManager::GetWallPosFromPlayerPosition(c.GetCurrentLocation(), way);
  EXPECT_NEAR((Player::OnGround(wall) - c.goalPos).magnitude(), 2.5f, 0.05f);
  EXPECT_GT(c.goalPos.x, wall.x);
}

TEST_F(PlayerCatching, TheCatcherTakesThePitchWithTheClipForItsHeightAndSide) {
  Player& c = Make(FieldingManager::CatcherPosition, 1);
  const struct { float h, v; std::string_view clip; } pitches[] = {
      {2, 2, AnimationName::catchCatcher},          {3, 3, AnimationName::catchCatcherRightUp},
      {3, 1, AnimationName::catchCatcherRightDown}, {1, 1, AnimationName::catchCatcherLeftDown},
      {1, 3, AnimationName::catchCatcherLeftUp},
      {3, 2, AnimationName::catchCatcherLeftUp},  // the wide pitch at middle height
  };
  for (const auto& p : pitches) {
    ball->InitPosition({0, 1, 0});
    c.CatcherCatchBall(p.h, p.v, *ball);
    EXPECT_TRUE(Playing(c, p.clip)) << p.h << "," << p.v;
    EXPECT_FALSE(c.HasBall());
    app.StepSeconds(0.15f);
    EXPECT_EQ(ball->Owner(), &c);
    EXPECT_EQ(c.State(), State::Idle);
    c.ReleaseBall();
  }
  // Without a hand point of his own the ball goes to the one his outfit's model gives.
  auto* mitt = sv::GameObject::Create("mitt", c.transform());
  c.BallCarryingPoint = nullptr;
  c.gameObject()->AddComponent<PlayerOutfit>()->BallCarryingPoint = mitt->transform();
  c.ForceBallToPlayer(*ball);
  EXPECT_EQ(ball->transform()->parent(), mitt->transform());
}

}  // namespace
}  // namespace baseball::test
