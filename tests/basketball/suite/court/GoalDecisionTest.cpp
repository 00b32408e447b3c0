#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/suite/court/GoalDecision.h"

namespace suite {
namespace {

using Outcome = GoalDecision::Outcome;

// One contact of the ball: a collision by tag, a trigger entry or a stay by name.
struct Contact {
  char kind;  // 'c' collision, 't' trigger, 's' stay
  std::string name;
  float speed = 0;
};

struct Sequence {
  const char* what;
  std::vector<Contact> contacts;
  Outcome last;
  GoalType type;
  int goals, misses;
};

TEST(GoalDecision, ContactSequencesDecideTheShot) {
  const Contact t1{'t', "trigger1"}, t2{'t', "trigger2"}, ring{'c', "ring"}, board{'c', "Board"},
      floor{'c', "Floor"};
  const std::vector<Sequence> cases = {
      {"clean", {t1, t2}, Outcome::GOAL, GoalType::CLEAR, 1, 0},
      {"ring then in", {ring, t1, t2}, Outcome::GOAL, GoalType::NORMAL, 1, 0},
      {"board", {board, t1, t2}, Outcome::GOAL, GoalType::HOOP, 1, 0},
      {"board then ring stays hoop", {board, ring, t1, t2}, Outcome::GOAL, GoalType::HOOP, 1, 0},
      {"ring then board", {ring, board, t1, t2}, Outcome::GOAL, GoalType::HOOP, 1, 0},
      {"trigger2 from below only slows", {t2}, Outcome::NONE, GoalType::CLEAR, 0, 0},
      {"floor in flight", {ring, floor}, Outcome::MISS, GoalType::NORMAL, 0, 1},
      {"floor after a goal", {t1, t2, floor}, Outcome::NONE, GoalType::CLEAR, 1, 0},
      {"second floor bounce", {floor, floor}, Outcome::NONE, GoalType::CLEAR, 0, 1},
      {"bounce back into the net", {t1, t2, t2}, Outcome::NONE, GoalType::CLEAR, 1, 0},
      {"stall on the frame", {ring, {'s', "PlayZone", 0.01f}}, Outcome::MISS, GoalType::NORMAL,
       0, 1},
      {"rolling on the frame", {{'s', "PlayZone", 0.5f}}, Outcome::NONE, GoalType::CLEAR, 0, 0},
      {"stall on other", {{'s', "Rim", 0.0f}}, Outcome::NONE, GoalType::CLEAR, 0, 0},
  };
  for (const auto& c : cases) {
    GoalDecision d;
    d.ShootReset();
    Outcome last = Outcome::NONE;
    int goals = 0, misses = 0;
    for (const auto& contact : c.contacts) {
      bool slow = false;
      last = contact.kind == 'c'   ? d.OnCollision(contact.name)
             : contact.kind == 't' ? d.OnTrigger(contact.name, slow)
                                   : d.OnStay(contact.name, contact.speed);
      EXPECT_EQ(slow, contact.kind == 't' && contact.name == "trigger2") << c.what;
      goals += last == Outcome::GOAL;
      misses += last == Outcome::MISS;
    }
    EXPECT_EQ(last, c.last) << c.what;
    EXPECT_EQ(d.goalType(), c.type) << c.what;
    EXPECT_EQ(goals, c.goals) << c.what;
    EXPECT_EQ(misses, c.misses) << c.what;
  }
}

// A ball resting before its launch, or after its shot ended, never stalls into a miss.
TEST(GoalDecision, StallNeedsAShotInFlight) {
  GoalDecision d;
  EXPECT_EQ(d.OnStay("PlayZone", 0), Outcome::NONE);
  EXPECT_EQ(d.OnCollision("Floor"), Outcome::NONE);
  d.ShootReset();
  EXPECT_EQ(d.OnStay("PlayZone", 0), Outcome::MISS);
  EXPECT_FALSE(d.isShooting());
  EXPECT_EQ(d.OnStay("PlayZone", 0), Outcome::NONE);
  d.ShootReset();
  EXPECT_TRUE(d.isShooting());
  EXPECT_FALSE(d.passed1());
  EXPECT_EQ(d.goalType(), GoalType::CLEAR);
}

// Every shot ends: a ball at rest for a second wherever it lies, or one still in play after
// the longest a shot can last, is a miss; a shot already decided is left alone.
TEST(GoalDecision, AShotAtRestOrInPlayTooLongIsAMiss) {
  constexpr float kStep = 0.01f;
  // Steps at `speed` until the decision; answers the seconds it took (none within `limit`).
  auto until = [&](GoalDecision& d, float speed, float limit) {
    for (float t = kStep; t <= limit + kStep / 2; t += kStep) {
      if (d.OnStep(kStep, speed) == Outcome::MISS) return t;
    }
    return -1.0f;
  };
  GoalDecision d;
  EXPECT_EQ(until(d, 0, 2), -1) << "no shot in flight";
  d.ShootReset();
  EXPECT_EQ(until(d, 5, 0.5f), -1);
  EXPECT_NEAR(until(d, GoalDecision::kRestSpeed / 2, 2), GoalDecision::kRestSeconds, kStep * 1.5f);
  EXPECT_FALSE(d.isShooting());
  EXPECT_EQ(until(d, 0, 2), -1) << "decided already";
  // Moving again starts the rest over.
  d.ShootReset();
  EXPECT_EQ(until(d, 0, GoalDecision::kRestSeconds * 0.9f), -1);
  EXPECT_EQ(d.OnStep(kStep, 1), Outcome::NONE);
  EXPECT_EQ(until(d, 0, GoalDecision::kRestSeconds * 0.9f), -1);
  d.ShootReset();
  EXPECT_NEAR(until(d, 1, 20), GoalDecision::kLongestShot, kStep * 1.5f);
}

}  // namespace
}  // namespace suite
