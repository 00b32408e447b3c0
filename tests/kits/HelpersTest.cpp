/*
 * Exercises small helpers that do not depend on one another: an object pool, a ring queue, a
 * shuffle, XML records, a log threshold, a roster lookup, screen scaling and two kinds of shared
 * instance. Several of them rest on state that outlives a test, such as the random generator, the
 * captured log lines, the log threshold and the screen's init flag. The tests therefore seed,
 * clear or set that state before they rely on it. Those that need a screen or scenes create a
 * TestApp first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "kits/helpers/ArcherGameManager.h"
#include "kits/helpers/DebuggerUtil.h"
#include "kits/helpers/DontDestroyObject.h"
#include "kits/helpers/ListExtensions.h"
#include "kits/helpers/MyQueue.h"
#include "kits/helpers/MyScreen.h"
#include "kits/helpers/ObjectPool.h"
#include "kits/helpers/RosterDataList.h"
#include "kits/helpers/Test.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "tests/support/TestApp.h"

using namespace kits;

namespace {

// Records what the pool does to an object, so the tests can tell handing out from destroying.
struct Pooled : IPoolable {
  void IReset() override { ++resets; }
  void IDestory() override { destroyed = true; }
  int resets = 0;
  bool destroyed = false;
};

TEST(ObjectPool, AnEmptyPoolRefillsByItsAddSizeAndHandsOutTheLastMade) {
  ObjectPool<Pooled> pool(0, 10);
  std::vector<std::shared_ptr<Pooled>> made;
  // Must be set before the first Obtain, which calls it to fill the empty pool. Keeping a pointer
  // to each object lets the test find out which one is handed out.
  pool.NewObject = [&] {
    made.push_back(std::make_shared<Pooled>());
    return made.back();
  };
  auto first = pool.Obtain();
  // A pool that starts with 0 objects makes a batch of 10 on demand, then gives one away: 9 free
  // and 1 used.
  EXPECT_EQ(made.size(), 10u);
  EXPECT_EQ(first, made.back());
  EXPECT_EQ(first->resets, 1);
  EXPECT_EQ(pool.FreeSize(), 9);
  EXPECT_EQ(pool.UsedSize(), 1);
}

TEST(ObjectPool, FreeingTwiceKeepsOneCopyAndFreeAllReturnsEveryObject) {
  ObjectPool<Pooled> pool(4, 10);
  pool.NewObjectById = [](int id) {
    auto p = std::make_shared<Pooled>();
    // The id leaves a mark on the object: Init(3) makes it 300, and the single reset on being
    // handed out gives 301.
    p->resets = id * 100;
    return p;
  };
  pool.Init(3);
  std::vector<std::shared_ptr<Pooled>> out;
  for (int i = 0; i < 4; ++i) out.push_back(pool.Obtain());
  EXPECT_EQ(out[0]->resets, 301);  // made by id, reset when handed out
  pool.Free(out[0]);
  // The second call must not put the same object on the free list again, or two later callers
  // would share it.
  pool.Free(out[0]);
  pool.Free(nullptr);
  // Four objects were handed out and one came back, however often it was freed; the null adds
  // nothing to either count.
  EXPECT_EQ(pool.FreeSize(), 1);
  EXPECT_EQ(pool.UsedSize(), 3);
  pool.FreeAll();
  EXPECT_EQ(pool.FreeSize(), 4);
  EXPECT_EQ(pool.UsedSize(), 0);
  // Leaves one object in use, so the checks below show that DestoryAll reaches used objects as
  // well as free ones.
  auto again = pool.Obtain();
  pool.DestoryAll();
  EXPECT_EQ(pool.FreeSize() + pool.UsedSize(), 0);
  for (auto& p : out) EXPECT_TRUE(p->destroyed);
}

TEST(MyQueue, WrapsAroundItsRingAndRefusesToOverflowOrUnderflow) {
  MyQueue<int> q(3);
  EXPECT_FALSE(q.pop());
  EXPECT_FALSE(q.top().has_value());
  for (int i : {1, 2, 3}) EXPECT_TRUE(q.push(i));
  EXPECT_FALSE(q.push(4));  // full: nothing is overwritten
  EXPECT_TRUE(sv::Debug::Contains("push into a full queue refused"));
  EXPECT_TRUE(q.pop());
  EXPECT_TRUE(q.push(5));
  EXPECT_EQ(q.Size(), 3);
  // Three pushes and one pop leave the start at slot 1; pushing 5 fills slot 0 and moves the end
  // round to 1. Start and end are equal here although the queue is full, so they cannot tell full
  // from empty and the size has to.
  EXPECT_EQ(q.Start(), 1);
  EXPECT_EQ(q.End(), 1);
  std::vector<int> order;
  // An empty queue yields an empty optional, which ends the loop; a stored 0 would not.
  while (auto item = q.top()) {
    order.push_back(*item);
    q.pop();
  }
  EXPECT_EQ(order, (std::vector<int>{2, 3, 5}));
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.Size(), 0);
}

TEST(ListExtensions, ShuffleKeepsTheItemsFollowsTheSeedAndVariesBetweenCalls) {
  std::vector<int> one{7};
  ListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> base(20);
  std::iota(base.begin(), base.end(), 0);
  // Both shuffles draw from the generator seeded here, so the second goes on where the first
  // stopped. Seeding again with 5 replays the first, which is why c must equal a.
  sv::Random::InitState(5);
  auto a = base, b = base;
  ListExtensions::Shuffle(a);
  ListExtensions::Shuffle(b);
  EXPECT_NE(a, b);  // one generator: two shuffles in the same moment differ
  // Multisets ignore order, so this fails if the shuffle loses or doubles an item.
  EXPECT_EQ(std::multiset<int>(a.begin(), a.end()), std::multiset<int>(base.begin(), base.end()));
  sv::Random::InitState(5);
  auto c = base;
  ListExtensions::Shuffle(c);
  EXPECT_EQ(a, c);
}

// A record with text, to show new lines and markup survive the trip.
struct Note : Serializable<Note> {
  static constexpr const char* kXmlName = "Note";
  std::string text;
  float weight = 0;
  bool seen = false;
  // Self is deduced, so one list of members can serve a const record as well as one that is being
  // filled.
  template <typename Self, typename Visit>
  static void Describe(Self& self, const Visit& visit) {
    visit("text", self.text);
    visit("weight", self.weight);
    visit("seen", self.seen);
  }
};

TEST(Serializable, ARecordRoundTripsThroughTextAndBytes) {
  kits::Test test;
  test.id = {3, -4};
  test.data = 42;
  EXPECT_EQ(test.ToXML(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><Test><id><a>3</a><b>-4</b></id>"
            "<data>42</data></Test>");
  const std::vector<uint8_t> bytes = test.ToBytes();
  // The bytes hold the text alone, with no length in front and no terminator behind.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), test.ToXML());  // exactly the document
  auto back = kits::Test::FromBytes(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id.a, 3);
  EXPECT_EQ(back->id.b, -4);
  EXPECT_EQ(back->data, 42);

  Note note;
  // An XML parser turns a raw carriage return and line feed into a single line feed, so the pair
  // survives only if the writer escapes it. The ampersand and the angle brackets need escaping
  // too.
  note.text = "two\r\nlines & <tags>";
  note.weight = 1.5f;
  note.seen = true;
  auto read = Note::FromXML(note.ToXML());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->text, note.text);
  // 1.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(read->weight, 1.5f);
  EXPECT_TRUE(read->seen);
}

TEST(Serializable, DocumentsThatAreNotARecordOrCarryADocumentTypeAreRefused) {
  // An empty text, an unclosed root, a wrong root name, a value that is no number, and three
  // document types. The SYSTEM row has ordinary data, so its document type alone must be enough to
  // refuse it.
  const std::vector<std::string> refused = {
      "",
      "<Test><data>1</data>",
      "<Other><data>1</data></Other>",
      "<Test><data>many</data></Test>",
      "<?xml version=\"1.0\"?><!DOCTYPE Test [<!ENTITY x \"1\">]><Test><data>&x;</data></Test>",
      "<!DOCTYPE Test SYSTEM \"file:///etc/passwd\"><Test><data>1</data></Test>",
      "<!DOCTYPE a [<!ENTITY a \"aa\"><!ENTITY b \"&a;&a;\">]><Test><data>&b;</data></Test>",
  };
  for (const std::string& text : refused) {
    // Cleared for each text, so that a message left by the previous refusal cannot satisfy the
    // check.
    sv::Debug::ClearLines();
    EXPECT_FALSE(kits::Test::FromXML(text).has_value()) << text;
    EXPECT_TRUE(sv::Debug::Contains("a Test was not read")) << text;
  }
  auto partial = kits::Test::FromXML("<Test><data>9</data></Test>");  // a missing member keeps its default
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->data, 9);
  EXPECT_EQ(partial->id.a, 0);
}

TEST(DebuggerUtil, EachCallWritesOnlyAtOrAboveTheThreshold) {
  struct Case {
    DebuggerUtil::DebugLevel level;
    std::vector<std::string> written;
  };
  // The rows also fix the rank of an exception: it is written at WARN but not at ERROR, so it
  // counts below an error.
  const std::vector<Case> cases = {
      {DebuggerUtil::DebugLevel::ERROR, {"error", "fatal"}},
      {DebuggerUtil::DebugLevel::WARN, {"warning", "exception", "error", "fatal"}},
      {DebuggerUtil::DebugLevel::ALL, {"log", "info", "warning", "exception", "error", "fatal"}},
      {DebuggerUtil::DebugLevel::OFF, {}},
  };
  for (const Case& c : cases) {
    DebuggerUtil::DEBUG_LEVEL = c.level;
    sv::Debug::ClearLines();
    DebuggerUtil::Log("log");
    DebuggerUtil::LogInfo("info");
    DebuggerUtil::LogWarning("warning");
    DebuggerUtil::LogException(std::runtime_error("exception"));
    DebuggerUtil::LogError("error");
    DebuggerUtil::LogFatal("fatal");
    std::vector<std::string> written;
    // Gathers the text alone; the check after the loop looks at the level a line is written with.
    for (const auto& line : sv::Debug::Lines()) written.push_back(line.text);
    EXPECT_EQ(written, c.written) << static_cast<int>(c.level);
  }
  DebuggerUtil::DEBUG_LEVEL = DebuggerUtil::DebugLevel::WARN;
  sv::Debug::ClearLines();
  DebuggerUtil::LogWarning("careful");
  ASSERT_EQ(sv::Debug::Lines().size(), 1u);
  EXPECT_EQ(sv::Debug::Lines()[0].level, sv::LogLevel::Warning);
  // The threshold is static and would otherwise stay at WARN for whatever runs next in this
  // process.
  DebuggerUtil::DEBUG_LEVEL = DebuggerUtil::DebugLevel::ERROR;
}

TEST(RosterDataList, FindsRostersByIdSkippingTheUsersTeamAndRefusesADuplicate) {
  auto roster = [](int id, const char* name) {
    baseball::RosterData r;
    r.ID = id;
    r.Name = name;
    return r;
  };
  RosterDataList list;
  EXPECT_TRUE(list.Rosters({roster(0, "user"), roster(4, "Hawks"), roster(9, "Owls")}));
  // The list accepted this roster a moment ago, yet the lookup does not give it out.
  EXPECT_EQ(list.getByID(0), nullptr);
  ASSERT_NE(list.getByID(9), nullptr);
  EXPECT_EQ(*list.getByID(9)->Name, "Owls");
  EXPECT_EQ(list.getByID(5), nullptr);
  // Two rosters share id 4, so the call reports failure; looking up 4 afterwards must still give
  // "Hawks" and not "Crows".
  EXPECT_FALSE(list.Rosters({roster(4, "Hawks"), roster(4, "Crows")}));
  EXPECT_EQ(*list.getByID(4)->Name, "Hawks");
}

TEST(MyScreen, ScalesAgainstTheDesignSizeOnce) {
  sv::test::TestApp t;
  // Twice the design size in both directions, which makes that size 800 x 480.
  sv::Screen::SetSize(1600, 960);
  // The flag is static: if an earlier caller had left it set, init would do nothing here.
  MyScreen::isInit = false;
  MyScreen::init();
  EXPECT_EQ(MyScreen::screenScale.x, 2.0f);
  EXPECT_EQ(MyScreen::screenScale.y, 2.0f);
  EXPECT_FLOAT_EQ(MyScreen::inverseHeight, 1.0f / 960);
  sv::Screen::SetSize(800, 480);
  MyScreen::init();
  // A second calculation would give 1 for a screen of 800 x 480; the 2 shows that init returned
  // early.
  EXPECT_EQ(MyScreen::screenScale.x, 2.0f);
  EXPECT_EQ(MyScreen::getDpi(), 200);
}

TEST(ArcherGameManager, TheStateHolderStartsNotStartedAtLevelZeroAndIsShared) {
  auto& manager = ArcherGameManager::GameManager::instance();
  // These starting values hold only while nothing else in the process has changed the one shared
  // manager.
  EXPECT_EQ(manager.CurrentGameState, ArcherGameManager::GameState::NotStartedState);
  EXPECT_EQ(manager.CurrentLevel, 0);
  manager.CurrentLevel = 3;
  EXPECT_EQ(ArcherGameManager::GameManager::instance().CurrentLevel, 3);
  EXPECT_EQ(ArcherGameManager::Constants::LevelText, "Level ");
}

class Keeper : public DontDestroyObject<Keeper> {
 public:
  static constexpr std::string_view kClassName = "Keeper";
};

TEST(DontDestroyObject, TheFirstUseMakesAKeptObjectAndASecondOneIsToldOff) {
  sv::test::TestApp t;
  t.LoadScene("first", [](sv::Scene&) {});
  Keeper* keeper = Keeper::Instance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->gameObject()->name(), "Globa");
  EXPECT_EQ(Keeper::Instance(), keeper);
  // The keeper outlives the change of scene, so the component added here is a second one. It is
  // reported in the log and does not replace the first.
  t.LoadScene("second", [](sv::Scene&) { sv::GameObject::Create("Extra")->AddComponent<Keeper>(); });
  EXPECT_TRUE(sv::Debug::Contains("Globa instance should be singleton!"));
  EXPECT_EQ(Keeper::Instance(), keeper);
  sv::GameObject::Destroy(sv::GameObject::Find("Extra"));
  // The destruction takes effect during a step, so the field is checked after one.
  t.Step();
  // Reads the field and not Instance(), which would make a new object if the field were empty and
  // so hide the loss.
  EXPECT_EQ(Keeper::instance.get(), keeper);  // the refused copy left the field alone
  sv::GameObject::Destroy(keeper->gameObject());
  t.Step();
  EXPECT_FALSE(Keeper::instance);
}

}  // namespace
