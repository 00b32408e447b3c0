/*
 * Checks delayed tasks that belong to an object: they run once when their time has come, can be
 * cancelled by owner, and die with their owner. Time moves only by stepping the test app.
 */
#include "sports/soccer/RunAfter.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/support/TestApp.h"

namespace soccer {
namespace {

class RunAfterTest : public ::testing::Test {
 protected:
  // The app is a member, so it is already built when this body loads an empty scene for the test.
  RunAfterTest() { t.LoadScene("Empty", [](sv::Scene&) {}); }
  sv::test::TestApp t;
};

TEST_F(RunAfterTest, ATaskRunsOnceAfterItsDelayAndTakesItsObjectAway) {
  auto& owner = *sv::GameObject::Create("Owner");
  int runs = 0;
  RunAfter::runAfter(owner, [&] { ++runs; }, 0.5f);
  EXPECT_EQ(RunAfter::pending(owner), 1u);
  EXPECT_NE(sv::GameObject::Find("RunAfter"), nullptr);
  // The steps end at 0.4 s and about 0.6 s, on either side of the 0.5 s delay. The further second
  // shows that the task does not repeat.
  t.StepSeconds(0.4f);
  EXPECT_EQ(runs, 0);
  t.StepSeconds(0.2f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(RunAfter::pending(owner), 0u);
  t.StepSeconds(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(sv::GameObject::Find("RunAfter"), nullptr);
}

TEST_F(RunAfterTest, RemovingAnOwnersTasksCancelsAllOfThemAndNoOtherOwners) {
  auto& owner = *sv::GameObject::Create("Owner");
  auto& other = *sv::GameObject::Create("Other");
  int mine = 0, theirs = 0;
  RunAfter::runAfter(owner, [&] { ++mine; }, 0.5f);
  RunAfter::runAfter(owner, [&] { ++mine; }, 1);
  // This task has the same delay as one of the removed ones, so cancelling by time instead of by
  // owner would show.
  RunAfter::runAfter(other, [&] { ++theirs; }, 0.5f);
  EXPECT_EQ(RunAfter::pending(owner), 2u);
  RunAfter::removeTasks(owner);
  EXPECT_EQ(RunAfter::pending(owner), 0u);
  t.StepSeconds(2);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(theirs, 1);
}

TEST_F(RunAfterTest, TasksOfAnOwnerThatIsGoneAreDroppedWithIt) {
  auto* owner = sv::GameObject::Create("Owner");
  auto& other = *sv::GameObject::Create("Other");
  int runs = 0;
  RunAfter::runAfter(*owner, [&] { ++runs; }, 1);
  sv::Object::Destroy(owner);
  // Lets the destruction take effect before another task is added.
  t.Step();
  RunAfter::runAfter(other, [] {}, 0.1f);
  // Two seconds reach well past the lost task's delay of 1, while the other owner's task keeps the
  // mechanism in use.
  t.StepSeconds(2);
  EXPECT_EQ(runs, 0) << "nothing runs for an owner that is gone";
}

}  // namespace
}  // namespace soccer
