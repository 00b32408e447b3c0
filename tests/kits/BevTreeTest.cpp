/*
 * Exercises the behaviour tree kit: how selectors, sequences and parallel nodes start, keep and
 * end their children, and how preconditions combine. Scripted actions write a trace and count
 * finished runs on a shared board, whose map of allowed names opens or shuts an action while the
 * tree runs. Some tests go through the tree's Update; others call Evaluate, which asks whether a
 * node may run, and then Tick, which runs it, on the node itself. The combinators are asked
 * directly, without a tree.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kits/bevtree/BevNodeTerminal.h"
#include "kits/bevtree/BevNodeWeightedRandomSelector.h"
#include "kits/bevtree/BevTree.h"
#include "kits/bevtree/BevTreeFactory.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

using namespace kits;
using namespace kits::CBehaviorTree;

namespace {

// The tests change this between updates and the nodes see the change on the next one, so the tree
// must work on this very object and not on a copy.
struct Board {
  std::map<std::string, bool> allowed;  // a missing name may run
  std::vector<std::string> trace;
  std::map<std::string, int> runs;  // finished runs per action
};

using Node = BevNode<Board>;
using Factory = BevTreeFactory<Board>;

// Runs while its name is allowed on the board; an action of `length` ticks ends on the last.
class Allowed : public BevNodePrecondition<Board> {
 public:
  explicit Allowed(std::string name) : name(std::move(name)) {}
  // The count comes first because operator[] would insert a missing name as false and so bar an
  // action that was never listed.
  bool ExternalCondition(Board& b) override { return !b.allowed.count(name) || b.allowed[name]; }
  std::string name;
};

class Action : public BevNodeTerminal<Board> {
 public:
  // The name goes to the precondition as well, so one entry in the allowed map governs this
  // action. The parent is null here because adding the action to a node sets it.
  Action(std::string name, int length)
      : BevNodeTerminal<Board>(nullptr, std::make_shared<Allowed>(name)), name(name), length(length) {}
  int ticks = 0;

 protected:
  void _DoEnter(Board& b) override {
    // Without this reset, a restarted action would carry on from its old count and finish on its
    // first tick.
    ticks = 0;
    b.trace.push_back(name + " enter");
  }
  int _DoExecute(Board& b, Board&) override {
    b.trace.push_back(name);
    // The increment comes first: with length 2 the first tick compares 1 and goes on, the second
    // compares 2 and finishes. A length of 1 finishes on the tick that entered it.
    return ++ticks >= length ? k_BRS_Finish : k_BRS_Executing;
  }
  void _DoExit(Board& b, int id) override {
    b.trace.push_back(name + " exit " + std::to_string(id));
    // An action cut off by another child exits with -1 in the traces below, so it leaves an exit
    // line but adds no run.
    if (id == k_BRS_Finish) ++b.runs[name];
  }

 private:
  std::string name;
  int length;
};

// Hands the action back so that a test can compare it with the nodes the tree reports.
std::shared_ptr<Action> AddAction(const Node::Ptr& parent, const std::string& name, int length) {
  auto action = std::make_shared<Action>(name, length);
  parent->AddChildNode(action);
  return action;
}

class Tree : public ::testing::Test {
 protected:
  // Runs n updates and returns the trace they wrote.
  std::vector<std::string> Run(int n = 1) {
    // Clearing first limits the result to these updates. The run counts and the state of the nodes
    // carry over from one call to the next.
    board.trace.clear();
    for (int i = 0; i < n; ++i) tree.Update();
    return board.trace;
  }
  // Must stay above the tree, which is constructed from it; members are initialised in the order
  // of their declaration.
  Board board;
  BevTree<Board> tree{board};
};

using Trace = std::vector<std::string>;

TEST_F(Tree, AHigherPriorityChildTakesOverAndTheRunningOneExitsWithTheTransitionCode) {
  auto root = Factory::CreatePrioritySelectorNode(nullptr, "root");
  board.allowed["first"] = false;
  AddAction(root, "first", 5);
  AddAction(root, "second", 5);
  tree.Root(root);
  EXPECT_EQ(Run(), (Trace{"second enter", "second"}));
  // "second" has done one of its five ticks here. The switch happens inside a single update, and
  // the exit must be traced before the newcomer enters.
  board.allowed["first"] = true;
  EXPECT_EQ(Run(), (Trace{"second exit -1", "first enter", "first"}));
}

TEST_F(Tree, ANonPrioritySelectorKeepsItsChildWhileItMayRunAcrossRestarts) {
  auto root = Factory::CreateNonePrioritySelectorNode(nullptr, "root");
  board.allowed["first"] = false;
  AddAction(root, "first", 5);
  AddAction(root, "second", 2);
  tree.Root(root);
  Run();
  board.allowed["first"] = true;
  // "second" has one of its two ticks behind it. The first update ends it, the second enters it
  // afresh, and the third ends it again, although "first" has been allowed all along.
  EXPECT_EQ(Run(3), (Trace{"second", "second exit 1", "second enter", "second", "second",
                         "second exit 1"}));
  board.allowed["second"] = false;
  // No exit line comes first, because "second" had already finished in the update before; barring
  // it merely makes the selector look for another child.
  EXPECT_EQ(Run(), (Trace{"first enter", "first"}));
}

TEST_F(Tree, ASequenceRunsOneChildPerUpdateAndFinishesOnTheLast) {
  auto root = Factory::CreateSequenceNode(nullptr, "root");
  AddAction(root, "a", 1);
  AddAction(root, "b", 1);
  AddAction(root, "c", 1);
  // Each action lasts one tick, so the first tick finishes "a" yet the sequence still reports that
  // it is executing. Just the tick that ends "c" finishes the whole.
  EXPECT_EQ(root->Tick(board, board), k_BRS_Executing);
  EXPECT_EQ(root->Tick(board, board), k_BRS_Executing);
  EXPECT_EQ(root->Tick(board, board), k_BRS_Finish);
  EXPECT_EQ(board.runs, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}}));
  EXPECT_EQ(root->Tick(board, board), k_BRS_Executing);  // starts over
  EXPECT_EQ(board.runs["a"], 2);
}

TEST_F(Tree, ASequenceWhoseCurrentChildMayNotRunDoesNotRun) {
  auto root = Factory::CreateSequenceNode(nullptr, "root");
  AddAction(root, "a", 1);
  AddAction(root, "b", 1);
  tree.Root(root);
  // Finishes "a" and makes "b" the current child, which the two checks below rely on.
  Run();
  board.allowed["b"] = false;
  EXPECT_FALSE(root->Evaluate(board));
  board.allowed["a"] = false;
  board.allowed["b"] = true;
  EXPECT_TRUE(root->Evaluate(board));  // only the current child is asked
}

TEST_F(Tree, AParallelAndNodeFinishesOnlyWhenEveryChildIsDoneOrMayNotRun) {
  auto root = Factory::CreateParallelNode(nullptr, k_PFC_AND, "root");
  AddAction(root, "short", 1);
  AddAction(root, "long", 3);
  // The parallel node is evaluated before each tick, since that is where it learns which children
  // may run.
  root->Evaluate(board);
  EXPECT_EQ(root->Tick(board, board), k_BRS_Executing);
  root->Evaluate(board);  // "short" may still run: it is started again
  EXPECT_EQ(root->Tick(board, board), k_BRS_Executing);
  EXPECT_EQ(board.runs["short"], 2);
  board.allowed["short"] = false;
  root->Evaluate(board);
  // Third tick: "short" is barred and counts as done, while "long" reaches its third and last
  // tick. Both conditions of the AND node are met at once.
  EXPECT_EQ(root->Tick(board, board), k_BRS_Finish);
  EXPECT_EQ(board.runs["long"], 1);
}

TEST_F(Tree, AParallelOrNodeFinishesWithItsFirstChildDone) {
  auto root = Factory::CreateParallelNode(nullptr, k_PFC_OR, "root");
  AddAction(root, "long", 3);
  AddAction(root, "short", 2);
  tree.Root(root);
  EXPECT_EQ(Run(), (Trace{"long enter", "long", "short enter", "short"}));
  // On this second tick "long" is at 2 of 3 and "short" at 2 of 2, so the node ends with "long"
  // unfinished and its run count still 0.
  EXPECT_EQ(root->Tick(board, board), k_BRS_Finish);
  EXPECT_EQ(board.runs["short"], 1);
  EXPECT_EQ(board.runs["long"], 0);
  // With no child to wait for, an OR node finishes on its first tick.
  EXPECT_EQ(Factory::CreateParallelNode(nullptr, k_PFC_OR, "empty")->Tick(board, board),
            k_BRS_Finish);
}

TEST_F(Tree, ATreeTicksNothingWithoutARootOrWhenTheRootMayNotRun) {
  EXPECT_TRUE(Run().empty());
  auto root = Factory::CreatePrioritySelectorNode(nullptr, "root");
  // The child itself would be allowed, so an empty trace proves that the root's own precondition
  // is asked.
  root->SetNodePrecondition(std::make_shared<BevNodePreconditionFALSE<Board>>());
  AddAction(root, "a", 1);
  tree.Root(root);
  EXPECT_TRUE(Run().empty());
}

TEST_F(Tree, ARunningTerminalIsTheActiveNodeUpToTheRoot) {
  auto root = Factory::CreatePrioritySelectorNode(nullptr, "root");
  auto sequence = Factory::CreateSequenceNode(root, "seq");
  auto action = AddAction(sequence, "a", 2);
  EXPECT_EQ(action->oGetParentNode(), sequence);  // adding a child sets its parent
  tree.Root(root);
  // The action lasts two ticks: after this update it is still running, and the next one finishes
  // it. Finishing clears the active node but keeps it as the last active one.
  Run();
  EXPECT_EQ(root->oGetActiveNode(), action);
  EXPECT_EQ(sequence->oGetActiveNode(), action);
  Run();
  EXPECT_EQ(root->oGetActiveNode(), nullptr);
  EXPECT_EQ(root->oGetLastActiveNode(), action);
}

TEST_F(Tree, ASeventeenthChildIsRefusedWithAWarning) {
  auto selector = Factory::CreatePrioritySelectorNode(nullptr, "root");
  // The two node kinds refuse differently: the plain selector still returns itself, whereas the
  // weighted one returns null. Callers that chain AddChildNode depend on which they hold.
  auto weighted = std::make_shared<BevNodeWeightedRandomSelector<Board>>(nullptr);
  for (int i = 0; i < 16; ++i) {
    selector->AddChildNode(std::make_shared<Action>("x", 1));
    ASSERT_EQ(weighted->AddChildNode(std::make_shared<Action>("x", 1), 1.0f), weighted.get());
  }
  // Drops earlier lines so that the warnings found below must come from the seventeenth child.
  sv::Debug::ClearLines();
  EXPECT_EQ(selector->AddChildNode(std::make_shared<Action>("x", 1)), selector.get());
  EXPECT_EQ(selector->ChildCount(), 16);
  EXPECT_TRUE(sv::Debug::Contains("The number of child nodes is up to 16"));
  EXPECT_EQ(weighted->AddChildNode(std::make_shared<Action>("x", 1), 1.0f), nullptr);
  EXPECT_TRUE(sv::Debug::Contains("too much children"));
}

TEST_F(Tree, AWeightedSelectorDrawsByWeightAndNeverFinishes) {
  // A fixed seed makes the 4000 draws the same on each run, so the tolerance below cannot fail by
  // chance.
  sv::Random::InitState(7);
  auto root = std::make_shared<BevNodeWeightedRandomSelector<Board>>(nullptr);
  root->AddChildNode(std::make_shared<Action>("light", 1), 1.0f);
  root->AddChildNode(std::make_shared<Action>("heavy", 1), 3.0f);
  int finished = 0;
  for (int i = 0; i < 4000; ++i) {
    ASSERT_TRUE(root->Evaluate(board));
    // The comparison adds 0 or 1. The drawn action does finish within its tick, but the weighted
    // node must not pass that on.
    finished += root->Tick(board, board) == k_BRS_Finish;
  }
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(board.runs["light"] + board.runs["heavy"], 4000);
  // Weights 1 and 3 add up to 4, so "heavy" should get 3/4 of the draws, about 3000 of 4000.
  EXPECT_NEAR(board.runs["heavy"] / 4000.0, 0.75, 0.03);
}

TEST_F(Tree, AWeightedSelectorWithNoWeightDrawsNothing) {
  auto root = std::make_shared<BevNodeWeightedRandomSelector<Board>>(nullptr);
  root->AddChildNode(std::make_shared<Action>("a", 1), 0.0f);
  root->AddChildNode(std::make_shared<Action>("b", 1), 0.0f);
  // Weights that add up to zero leave nothing to draw, so the node reports that it may not run.
  EXPECT_FALSE(root->Evaluate(board));
  root->AddChildNode(std::make_shared<Action>("c", 1), 2.0f);  // a later weight is drawn
  EXPECT_TRUE(root->Evaluate(board));
  root->Tick(board, board);
  // The whole map is compared: an entry for "a" or "b" would exist only if one of them had
  // finished a run.
  EXPECT_EQ(board.runs, (std::map<std::string, int>{{"c", 1}}));
}

// Counts the times it is asked, to show which side of a combinator was evaluated.
class Counted : public BevNodePrecondition<Board> {
 public:
  explicit Counted(bool value) : value(value) {}
  bool ExternalCondition(Board&) override {
    // Counted before answering, so a test can tell a side that said no from one that was never
    // asked.
    ++asked;
    return value;
  }
  bool value;
  int asked = 0;
};

TEST(Preconditions, CombinatorsAnswerAndAskTheRightSideOnlyWhenNeeded) {
  struct Case {
    const char* op;
    bool lhs, rhs, result;
    // 0 where the left side settles the answer: false for AND, true for OR. XOR needs both sides,
    // so its rows expect 1.
    int rhsAsked;
  };
  const std::vector<Case> cases = {
      {"AND", false, true, false, 0}, {"AND", true, true, true, 1}, {"AND", true, false, false, 1},
      {"OR", true, false, true, 0},   {"OR", false, true, true, 1}, {"OR", false, false, false, 1},
      {"XOR", true, true, false, 1},  {"XOR", false, true, true, 1}, {"XOR", true, false, true, 1},
  };
  Board board;
  for (const Case& c : cases) {
    // Fresh objects for each row keep the counts from adding up across cases.
    auto lhs = std::make_shared<Counted>(c.lhs);
    auto rhs = std::make_shared<Counted>(c.rhs);
    std::shared_ptr<BevNodePrecondition<Board>> op;
    if (std::string(c.op) == "AND") op = std::make_shared<BevNodePreconditionAND<Board>>(lhs, rhs);
    if (std::string(c.op) == "OR") op = std::make_shared<BevNodePreconditionOR<Board>>(lhs, rhs);
    if (std::string(c.op) == "XOR") op = std::make_shared<BevNodePreconditionXOR<Board>>(lhs, rhs);
    EXPECT_EQ(op->ExternalCondition(board), c.result) << c.op << c.lhs << c.rhs;
    EXPECT_EQ(rhs->asked, c.rhsAsked) << c.op << c.lhs << c.rhs;
  }
  auto yes = std::make_shared<BevNodePreconditionTRUE<Board>>();
  EXPECT_FALSE(BevNodePreconditionNOT<Board>(yes).ExternalCondition(board));
}

}  // namespace
