/*
 * Tests which objects outlive a scene change: those under a root passed to DontDestroyOnLoad live
 * on with their coroutines running, while the rest go with their scene. SetUp registers "next" and
 * opens "first"; the tests then ask SceneManager for a load and step the app, because the change
 * takes place as a frame ends. Ticker supplies the evidence: ticks shows that a routine still
 * runs, and the static destroyed count shows how many instances have ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// Counts the frames its routine lives through and the callbacks of its end.
struct Ticker : Component {
  static constexpr std::string_view kClassName = "Ticker";
  int ticks = 0;
  static inline int destroyed = 0;
  void Start() override { StartCoroutine(Tick()); }
  void OnDestroy() override { ++destroyed; }
  Routine Tick() {
    // Suspends before counting, so ticks is still 0 after the run from Start and rises by one with
    // each resumption.
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

GameObject* MakeKept() {
  GameObject* kept = GameObject::Create("kept");
  Object::DontDestroyOnLoad(kept);
  return kept;
}

GameObject* MakeChild(Transform* parent) {
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Ticker>();
  return child;
}

class Persistence : public ::testing::Test {
 protected:
  void SetUp() override {
    // The count is static and would otherwise carry over from the test before.
    Ticker::destroyed = 0;
    SceneManager::Register({1, "next", [](Scene&) { GameObject::Create("in-next"); }});
    t.LoadScene("first", [](Scene&) {}, 0);
  }
  TestApp t;
};

}  // namespace

TEST_F(Persistence, AChildBelongsToItsRootsSceneThroughLoadsAndFrames) {
  struct Case {
    std::string name;
    std::function<GameObject*(GameObject& kept, GameObject& stay)> make;
    bool kept;  // whether the child outlives the load
  };
  const std::vector<Case> cases = {
      {"created under", [](GameObject& kept, GameObject&) { return MakeChild(kept.transform()); },
       true},
      {"instantiated under",
       [](GameObject& kept, GameObject&) {
         return Templates::Instantiate("Child", kept.transform());
       },
       true},
      {"reparented under",
       [](GameObject& kept, GameObject&) {
         GameObject* child = MakeChild(nullptr);
         child->transform()->SetParent(kept.transform());
         return child;
       },
       true},
      {"reparented out to stand alone",
       [](GameObject& kept, GameObject&) {
         GameObject* child = MakeChild(kept.transform());
         child->transform()->SetParent(nullptr);
         return child;
       },
       true},
      {"reparented out under a scene object",
       [](GameObject& kept, GameObject& stay) {
         GameObject* child = MakeChild(kept.transform());
         child->transform()->SetParent(stay.transform());
         return child;
       },
       false},
  };
  Templates::Register("Child", [](GameObject& root) { root.AddComponent<Ticker>(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes back to "first" for each row, so that "stay" lives in a scene that the load of "next"
    // unloads.
    t.LoadScene(0);
    GameObject* kept = MakeKept();
    GameObject* stay = GameObject::Create("stay");
    // A Ref turns false once its component is destroyed, so it can still be asked after the load,
    // where a raw pointer could not.
    Ref<Ticker> child = c.make(*kept, *stay)->GetComponent<Ticker>();
    t.Step();
    const int ticks = child->ticks;
    // Earlier rows have already raised the static count, so only the difference across this load
    // is compared.
    const int destroyedBefore = Ticker::destroyed;

    SceneManager::LoadScene("next");
    t.Step();  // the load comes at the end of this frame
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "next");
    EXPECT_EQ(static_cast<bool>(child), c.kept);
    EXPECT_EQ(Ticker::destroyed - destroyedBefore, c.kept ? 0 : 1);
    if (child) {
      EXPECT_EQ(child->gameObject()->scene(), &World::Get().persistentScene());
      // The expected parent is read from the case name: "out" marks a child moved away from kept.
      // Renaming a case can therefore change what is checked.
      const bool stillUnder = c.name.find("out") == std::string::npos;
      EXPECT_EQ(child->transform()->parent() == kept->transform(), stillUnder);
    }

    t.Step();  // the next frame: its routine goes on, or nothing of it is left
    if (child) EXPECT_GT(child->ticks, ticks);
    // The kept object survives the next row's load as well, so each row removes its own. A child
    // that was moved out is no longer below kept and needs its own Destroy.
    Object::Destroy(kept);
    if (child) Object::Destroy(child->gameObject());
    t.Step();
  }
}

TEST_F(Persistence, AKeptObjectGainsChildrenAcrossThreeLoads) {
  // Static so that build can use it without a capture; assigned on a separate line because a
  // static initialiser would run only once if the test were repeated.
  static Ref<GameObject> kept;
  kept = MakeKept();
  auto build = [](Scene&) {
    MakeChild(kept->transform());
    GameObject::Create("scenery")->AddComponent<Ticker>();
  };
  SceneManager::Register({2, "a", build});
  SceneManager::Register({3, "b", build});
  SceneManager::Register({4, "c", build});
  for (int scene : {2, 3, 4}) {
    SceneManager::LoadScene(scene);
    t.Step(3);
  }
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* ticker = kept->transform()->GetChild(i)->gameObject()->GetComponent<Ticker>();
    // Each load lands at the end of the first of its three frames. That leaves the newest child
    // one frame to start and one to tick, and every later round adds three: at least 7, 4 and 1
    // ticks for children 0, 1 and 2.
    EXPECT_GE(ticker->ticks, 3 * (2 - i) + 1) << i;
  }
  EXPECT_EQ(Ticker::destroyed, 2);  // the scenery of the first two scenes
  Object::Destroy(kept.get());
  t.Step();
  // The two from before plus the three children that go with kept; the scenery of "c" is still
  // alive.
  EXPECT_EQ(Ticker::destroyed, 5);
}

namespace {

// Makes a new object in its own scene as it is destroyed.
struct Litterer : Component {
  static constexpr std::string_view kClassName = "Litterer";
  void OnDestroy() override { GameObject::Create("litter")->AddComponent<Ticker>(); }
};

}  // namespace

TEST_F(Persistence, ObjectsMadeWhileASceneUnloadsGoTheSameWayWithAnError) {
  GameObject::Create("litterer")->AddComponent<Litterer>();
  SceneManager::LoadScene("next");
  t.Step();
  // Litterer does not count itself, so this one is the Ticker on the litter, destroyed along with
  // the scene it was made in.
  EXPECT_EQ(Ticker::destroyed, 1);
  EXPECT_TRUE(Debug::Contains("1 objects were made while the scene 'first' was unloading"));
  EXPECT_EQ(GameObject::Find("litter"), nullptr);
  t.Step();
}
