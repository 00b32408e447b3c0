/*
 * Feeds the goal rules with contacts in a fixed order and checks what they decide, without any
 * physics. ShootReset puts a shot in flight; the collisions, triggers and stays after it return an
 * outcome for each contact and shape the goal type as they go. A goal or a miss is decided once
 * for a shot, so later contacts of the same shot give NONE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/suite/GoalDecision.h"

namespace suite {
namespace {

using Outcome = GoalDecision::Outcome;

// One contact of the ball: a collision by tag, a trigger entry or a stay by name.
struct Contact {
  char kind;  // 'c' collision, 't' trigger, 's' stay
  std::string name;
  // Read for stays alone; collisions and triggers are passed on by name without it.
  float speed = 0;
};

// last is the outcome of the final contact, while goals and misses are totals over the whole
// sequence. Both are needed: a goal followed by the floor ends in NONE and still counts one goal.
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
  // Touching the board makes the type HOOP whether the ring comes before or after it, and the ring
  // alone makes it NORMAL. The second trigger scores after the first, not alone. A stay counts as
  // a stall on "PlayZone" at a speed of 0.01, but not at 0.5, and not on "Rim" even at 0.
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
    // A fresh decision for each case, so no flags carry over from the one before.
    GoalDecision d;
    d.ShootReset();
    Outcome last = Outcome::NONE;
    int goals = 0, misses = 0;
    for (const auto& contact : c.contacts) {
      // Cleared for each contact, since OnTrigger is the call that can set it. It is expected for
      // every touch of the second trigger, even one that scores nothing.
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
  // No ShootReset yet, so neither a stall nor the floor can count as a miss.
  GoalDecision d;
  EXPECT_EQ(d.OnStay("PlayZone", 0), Outcome::NONE);
  EXPECT_EQ(d.OnCollision("Floor"), Outcome::NONE);
  d.ShootReset();
  // The same stay that gave NONE before the reset is now a miss. It also ends the shot, so
  // repeating it gives NONE again.
  EXPECT_EQ(d.OnStay("PlayZone", 0), Outcome::MISS);
  EXPECT_FALSE(d.isShooting());
  EXPECT_EQ(d.OnStay("PlayZone", 0), Outcome::NONE);
  // A new reset starts the next shot with the first trigger not passed and the type back at CLEAR.
  d.ShootReset();
  EXPECT_TRUE(d.isShooting());
  EXPECT_FALSE(d.passed1());
  EXPECT_EQ(d.goalType(), GoalType::CLEAR);
}

}  // namespace
}  // namespace suite
