/*
 * Tests the agent kit: the entity registry, the message queue, the state machine and a
 * demonstration in which a man and a woman trigger each other's work. BaseWorld takes a clock
 * function and sets up the static registry and dispatcher, so a world must exist before entities
 * are registered or messages sent. Tests with a Listener move the clock by hand and call Update,
 * which delivers messages that are due. State machine tests use states that write their hooks into
 * a trace, and the demonstration is followed through its log lines and update counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kits/agents/BaseWorld.h"
#include "kits/agents/Man.h"
#include "kits/agents/Women.h"
#include "platform/log/Debug.h"

using namespace kits;
using MStateMachine::Message;
using MStateMachine::MessageType;

namespace {

// Records every message it is handed, with the game time it arrived at.
class Listener : public BaseGameEntity {
 public:
  // The clock is held by reference, so the times recorded later are those of the fixture's moving
  // clock. The float must outlive the listener.
  Listener(int id, const float& now) : BaseGameEntity(id), now(now) {}
  void handleMessage(const Message& message) override {
    received.push_back(message);
    times.push_back(now);
  }
  std::vector<Message> received;
  std::vector<float> times;
  const float& now;
};

class AgentWorld : public ::testing::Test {
 protected:
  // The world reads the fixture's clock through the lambda, so changing now is enough to move its
  // time. The registry is static but belongs to the newest world, so registration has to follow
  // the world's construction.
  AgentWorld() : world([this] { return now; }) {
    listener = std::make_shared<Listener>(7, now);
    EXPECT_TRUE(BaseWorld::entityManager->registerEntity(listener));
    // Clears the log so that the tests count only lines written after the set-up.
    sv::Debug::ClearLines();
  }
  void Send(double delay, MessageType msg = MessageType::MSG_WORK, int receiver = 7) {
    BaseWorld::messageDispatcher->DispatchMessage(delay, 3, receiver, msg);
  }
  // Steps of 0.25 are exact in binary floating point, so arrival times can be compared with ==.
  // The clock moves before the update, which therefore already sees the new time.
  void RunUntil(float seconds) {
    while (now < seconds) {
      now += 0.25f;
      world.Update();
    }
  }
  float now = 1;
  BaseWorld world;
  std::shared_ptr<Listener> listener;
};

TEST_F(AgentWorld, AnImmediateMessageIsHandledBeforeDispatchReturnsWithItsDelayKept) {
  Send(0, MessageType::MSG_GOOUT);
  ASSERT_EQ(listener->received.size(), 1u);
  EXPECT_EQ(listener->received[0].sender, 3);
  EXPECT_EQ(listener->received[0].msg, MessageType::MSG_GOOUT);
  // The clock stands at 1, yet dispatchTime is 0: an immediate message keeps its delay there
  // instead of receiving a due time.
  EXPECT_EQ(listener->received[0].dispatchTime, 0);
  EXPECT_EQ(BaseWorld::messageDispatcher->Pending(), 0u);
}

TEST_F(AgentWorld, ADelayedMessageArrivesAtTheFirstUpdatePastItsDueTime) {
  Send(0.5);
  EXPECT_TRUE(listener->received.empty());
  now = 1.5f;  // exactly due: not yet, it must be strictly past
  world.Update();
  EXPECT_TRUE(listener->received.empty());
  now = 1.75f;
  world.Update();
  ASSERT_EQ(listener->received.size(), 1u);
  // For a delayed message the field holds the due time, sending time plus delay: 1 + 0.5.
  EXPECT_DOUBLE_EQ(listener->received[0].dispatchTime, 1.5);
}

// The queue keeps sending order: a message not yet due holds back a due one behind it.
TEST_F(AgentWorld, DelayedMessagesArriveInSendingOrderEvenWhenALaterOneIsDueFirst) {
  Send(5, MessageType::MSG_GOHOME);
  Send(1, MessageType::MSG_GOOUT);
  // Sent at 1, the messages are due at 6 and 2. At 5.75 the second is long overdue but still waits
  // behind the first.
  RunUntil(5.75f);
  ASSERT_EQ(listener->received.size(), 0u);
  // The update at 6 finds the first message exactly due and holds it, so both arrive together in
  // the update at 6.25.
  RunUntil(6.25f);
  ASSERT_EQ(listener->received.size(), 2u);
  EXPECT_EQ(listener->received[0].msg, MessageType::MSG_GOHOME);
  EXPECT_EQ(listener->received[1].msg, MessageType::MSG_GOOUT);
  EXPECT_EQ(listener->times[0], 6.25f);
  EXPECT_EQ(listener->times[1], 6.25f);
}

TEST_F(AgentWorld, AMessageForAnUnknownReceiverIsDroppedWithALogLine) {
  // Receiver 99 is looked up at once and 98 when its message comes due. The message to the
  // listener behind it must still arrive, so a dropped message does not block the queue.
  Send(0, MessageType::MSG_WORK, 99);
  Send(0.5, MessageType::MSG_WORK, 98);
  Send(1, MessageType::MSG_SLEEP);
  RunUntil(3);
  EXPECT_EQ(sv::Debug::Count("no entity 99"), 1u);
  EXPECT_EQ(sv::Debug::Count("no entity 98"), 1u);
  ASSERT_EQ(listener->received.size(), 1u);
  EXPECT_EQ(listener->received[0].msg, MessageType::MSG_SLEEP);
}

TEST_F(AgentWorld, ARegistryRefusesATakenIdAndForgetsARemovedOne) {
  auto second = std::make_shared<Listener>(7, now);
  EXPECT_FALSE(BaseWorld::entityManager->registerEntity(second));
  EXPECT_TRUE(sv::Debug::Contains("already registered"));
  // The refused registration leaves the first entity in place under the id.
  EXPECT_EQ(world.GetEnity(7), listener.get());
  EXPECT_EQ(BaseWorld::entityManager->GetEntityNum(), 1);
  BaseWorld::entityManager->removeEntity(*listener);
  EXPECT_EQ(world.GetEnity(7), nullptr);
  EXPECT_EQ(BaseWorld::entityManager->GetEntityNum(), 0);
}

TEST_F(AgentWorld, ANewWorldReplacesTheRegistryAndTheQueue) {
  Send(1);
  // Constructing a second world replaces the static registry and dispatcher, so the listener and
  // the waiting message of the first are no longer reached through them.
  BaseWorld fresh([this] { return now; });
  EXPECT_EQ(fresh.GetEnity(7), nullptr);
  EXPECT_EQ(BaseWorld::messageDispatcher->Pending(), 0u);
}

// A state that logs its hooks under its own name and handles the messages it is told to.
struct Probe;
class TraceState : public State<Probe> {
 public:
  TraceState(std::string name, bool handles) : name(std::move(name)), handles(handles) {}
  void Enter(Probe&) override;
  void Exit(Probe&) override;
  void Execute(Probe&) override;
  bool OnMessage(Probe&, const Message&) override;
  std::string name;
  bool handles;
};
struct Probe {
  std::vector<std::string> trace;
  MStateMachine::StateMachine<Probe> machine;
};
// The hooks are defined after Probe because they write to its trace, which needs the complete
// type.
void TraceState::Enter(Probe& p) { p.trace.push_back(name + " enter"); }
void TraceState::Exit(Probe& p) { p.trace.push_back(name + " exit"); }
void TraceState::Execute(Probe& p) { p.trace.push_back(name + " execute"); }
bool TraceState::OnMessage(Probe& p, const Message&) {
  p.trace.push_back(name + " message");
  return handles;
}

TEST(StateMachine, InitEntersNothingAndUpdateRunsTheGlobalStateFirst) {
  TraceState a("a", false), g("g", false);
  Probe p;
  // The second argument is the current state and the fourth the global one. Init runs no Enter
  // hook, so the trace is still empty afterwards.
  p.machine.Init(&p, &a, nullptr, &g);
  EXPECT_TRUE(p.trace.empty());
  p.machine.Update();
  EXPECT_EQ(p.trace, (std::vector<std::string>{"g execute", "a execute"}));
}

TEST(StateMachine, ChangeToNullExitsAndRevertReentersTheExitedState) {
  TraceState a("a", false);
  Probe p;
  p.machine.Init(&p, &a, nullptr, nullptr);
  // Changing to null runs Exit on the old state and remembers it as the previous one, with nothing
  // to enter.
  p.machine.ChangeState(nullptr);
  EXPECT_EQ(p.machine.CurState(), nullptr);
  EXPECT_EQ(p.machine.PreState(), &a);
  // Reverting swaps the two: the remembered state is entered again, and the null that was current
  // becomes the previous state.
  p.machine.RevertToPreState();
  EXPECT_EQ(p.machine.CurState(), &a);
  EXPECT_EQ(p.machine.PreState(), nullptr);
  EXPECT_EQ(p.trace, (std::vector<std::string>{"a exit", "a enter"}));
}

TEST(StateMachine, AMessageGoesToTheCurrentStateThenTheGlobalOne) {
  struct Case {
    bool hasCurrent, currentHandles, hasGlobal, globalHandles;
    bool handled;
    std::vector<std::string> trace;
  };
  // In the first row the current state handles the message, so the global state never sees it. It
  // gets its turn when the current state declines, as in rows two and three, or is absent, as in
  // row four. With neither state the message counts as unhandled.
  const std::vector<Case> cases = {
      {true, true, true, true, true, {"c message"}},
      {true, false, true, true, true, {"c message", "g message"}},
      {true, false, true, false, false, {"c message", "g message"}},
      {false, false, true, true, true, {"g message"}},
      {false, false, false, false, false, {}},
  };
  for (const Case& c : cases) {
    TraceState cur("c", c.currentHandles), global("g", c.globalHandles);
    Probe p;
    p.machine.Init(&p, c.hasCurrent ? &cur : nullptr, nullptr, c.hasGlobal ? &global : nullptr);
    EXPECT_EQ(p.machine.HandleMessage(Message{}), c.handled);
    EXPECT_EQ(p.trace, c.trace);
  }
}

// Counts the world updates until the log holds the line.
int UpdatesUntil(BaseWorld& world, const std::string& line, int limit = 2000) {
  // The whole log is searched, so callers must clear it before waiting for a line that may have
  // appeared earlier; otherwise the count would be 1.
  for (int n = 1; n <= limit; ++n) {
    world.Update();
    if (sv::Debug::Contains(line)) return n;
  }
  // -1 can equal none of the expected counts, so a line that does not come within the limit fails
  // the caller's check instead of looping forever.
  return -1;
}

TEST(Demonstration, TheManAndTheWomanHandWorkBackAndForthByMessages) {
  // The clock stays at 0 here, so progress is measured in updates and a delayed message would
  // never come due.
  float now = 0;
  BaseWorld world([&] { return now; });
  world.test();
  sv::Debug::ClearLines();
  // The casts are unchecked and rely on test() registering the man under id 0 and the woman under
  // id 1.
  auto* man = static_cast<Man*>(world.GetEnity(0));
  auto* women = static_cast<Women*>(world.GetEnity(1));
  ASSERT_TRUE(man && women);

  EXPECT_EQ(UpdatesUntil(world, "send message to women----GoHome"), 201);
  // 100.5 is 201 updates at half a point each.
  EXPECT_FLOAT_EQ(man->m_tire, 100.5f);
  EXPECT_EQ(women->getStateMachine().CurState(), &Women::BoilWater_State);
  // Cleared before each wait, so that the next count starts from here and cannot match an older
  // line.
  sv::Debug::ClearLines();
  EXPECT_EQ(UpdatesUntil(world, "man bath"), 101);
  EXPECT_EQ(man->getStateMachine().CurState(), &Man::Sleep_State);
  EXPECT_EQ(women->m_waterTemperature, 0);
  sv::Debug::ClearLines();
  // The registry walks its entities in no set order: the man may already sleep in the update
  // in which the woman answers him.
  const int sleeping = UpdatesUntil(world, "send message to women----GoOut");
  EXPECT_TRUE(sleeping == 200 || sleeping == 201) << sleeping;
  EXPECT_FLOAT_EQ(man->m_tire, 0);
  sv::Debug::ClearLines();
  const int cooking = UpdatesUntil(world, "man eat food");
  EXPECT_TRUE(cooking == 201 || cooking == 202) << cooking;
  EXPECT_EQ(man->getStateMachine().CurState(), &Man::Work_State);
  // The round closes here: the man is back at work and the woman rests, waiting for his next
  // message.
  EXPECT_EQ(women->getStateMachine().CurState(), &Women::Rest_State);

  std::vector<std::string> lines;
  for (const auto& l : sv::Debug::Lines()) lines.push_back(l.text);
  const std::vector<std::string> handOver = {
      "women send message to man------ cook over", "man eat food", "man----StartWork",
      "women end cook", "women start rest"};
  // Guards the subtraction below, which would step before the start of a shorter log.
  ASSERT_GE(lines.size(), handOver.size());
  // Compares just the end of the log, which fixes the order of the hand-over: her message makes
  // him eat and start work before she leaves her cooking state.
  EXPECT_EQ(std::vector<std::string>(lines.end() - handOver.size(), lines.end()), handOver);
}

}  // namespace
