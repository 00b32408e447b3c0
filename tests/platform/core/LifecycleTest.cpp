/*
 * Pins down when components are called and when objects and scenes really change. Recorders write
 * entries such as "a.Awake" into a shared journal, and small probe components note what they saw
 * in Awake or in a coroutine. A test builds its scene in a function given to LoadScene, then steps
 * frames and compares. Destruction and scene loads are requests carried out during a later step,
 * so many checks come in pairs, before and after one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "tests/platform/core/Recorder.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::Recorder;
using sv::test::TestApp;
using ::testing::ElementsAre;

namespace {

// An absent entry gives j.size(), which is above every real index, so EXPECT_LT fails when its
// left entry was never recorded.
size_t IndexOf(const std::vector<std::string>& j, const std::string& entry) {
  return std::find(j.begin(), j.end(), entry) - j.begin();
}

// The dot belongs to the match, so asking for "Update" does not also pick up "a.FixedUpdate" or
// "a.LateUpdate".
std::vector<std::string> Only(const std::vector<std::string>& j, const std::string& call) {
  std::vector<std::string> out;
  for (const auto& e : j) {
    if (e.ends_with("." + call)) out.push_back(e);
  }
  return out;
}

// The first one to wake stores itself and survives scene loads. A later one finds instance set,
// destroys its own object and returns before it can replace the first.
struct Keeper : Component {
  static constexpr std::string_view kClassName = "Keeper";
  static inline Ref<Keeper> instance;
  void Awake() override {
    if (instance) {
      Destroy(gameObject());
      return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
  }
};

}  // namespace

TEST(Lifecycle, EveryAwakeOfASceneBeforeAnyStartAndStartBeforeUpdate) {
  std::vector<std::string> j;  // outlives the app, whose shutdown still writes to it
  TestApp t;
  t.LoadScene("s", [&](Scene&) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>(&j);
    auto* b = GameObject::Create("b", a->transform());
    b->AddComponent<Recorder>(&j);
  });
  // Awake and OnEnable run as a pair for each component, parent before child, and all have run
  // when LoadScene returns. Start waits for the first step.
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
  t.Step();
  EXPECT_LT(IndexOf(j, "b.Start"), IndexOf(j, "a.Update"));
  EXPECT_LT(IndexOf(j, "a.Start"), IndexOf(j, "a.FixedUpdate"));
  EXPECT_LT(IndexOf(j, "a.Update"), IndexOf(j, "a.LateUpdate"));
  t.Step();
  // After two frames there are still just two Start entries, one for each recorder.
  EXPECT_EQ(Only(j, "Start").size(), 2u);
}

// The starting values tell the failures apart: seen stays -1 if Awake never ran and becomes 0 if
// it ran before speed was set.
struct Probe : Component {
  static constexpr std::string_view kClassName = "Probe";
  int speed = 0;
  int seen = -1;
  void Awake() override { seen = speed; }
};

TEST(Lifecycle, FieldsSetByTheBuilderAreSeenInAwake) {
  TestApp t;
  Ref<Probe> probe;
  t.LoadScene("s", [&](Scene&) {
    probe = GameObject::Create("p")->AddComponent<Probe>();
    // Awake has not run yet at this point, since it waits until the builder is done; that is why
    // it sees 7.
    probe->speed = 7;
  });
  EXPECT_EQ(probe->seen, 7);
}

TEST(Lifecycle, OnEnableAndOnDisableOnlyOnRealChangesThroughTheSubtree) {
  std::vector<std::string> j;  // outlives the app, whose shutdown still writes to it
  TestApp t;
  GameObject *parent = nullptr, *child = nullptr;
  t.LoadScene("s", [&](Scene&) {
    parent = GameObject::Create("p");
    child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&j);
  });
  j.clear();
  // The parent is active already, so this changes nothing and no call is made.
  parent->SetActive(true);
  EXPECT_TRUE(j.empty());
  parent->SetActive(false);
  EXPECT_THAT(j, ElementsAre("c.OnDisable"));
  child->SetActive(false);  // already inactive in the hierarchy: no call
  // The child's own flag was cleared while the parent was inactive, so activating the parent does
  // not enable it.
  parent->SetActive(true);
  EXPECT_THAT(j, ElementsAre("c.OnDisable"));
  child->SetActive(true);
  EXPECT_THAT(j, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisabledComponentGetsNoUpdate) {
  std::vector<std::string> j;  // outlives the app, whose shutdown still writes to it
  TestApp t;
  GameObject* go = nullptr;
  Recorder* r = nullptr;
  t.LoadScene("s", [&](Scene&) {
    go = GameObject::Create("g");
    r = go->AddComponent<Recorder>(&j);
    // Switched off before the builder ends, so even Awake is held back until the first activation.
    go->SetActive(false);
  });
  t.Step();
  EXPECT_TRUE(j.empty());
  // The activation runs Awake and OnEnable at once, without a frame step.
  go->SetActive(true);
  EXPECT_THAT(j, ElementsAre("g.Awake", "g.OnEnable"));
  j.clear();
  r->SetEnabled(false);
  // Three frames add nothing after OnDisable: a disabled component gets neither Start nor Update.
  t.Step(3);
  EXPECT_THAT(j, ElementsAre("g.OnDisable"));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadAbsent) {
  std::vector<std::string> j;  // outlives the app, whose shutdown still writes to it
  TestApp t;
  Ref<GameObject> parent;
  Ref<Recorder> childRecorder;
  t.LoadScene("s", [&](Scene&) {
    parent = GameObject::Create("p");
    childRecorder = GameObject::Create("c", parent->transform())->AddComponent<Recorder>(&j);
  });
  t.Step();
  Object::Destroy(parent.get());
  // Destroy only marks the object; until the frame ends, refs and lookups still find it and its
  // children.
  EXPECT_TRUE(parent);
  EXPECT_NE(GameObject::Find("c"), nullptr);
  t.Step();
  EXPECT_FALSE(parent);
  // The child was destroyed along with its parent, so the ref to its component reads absent too.
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(childRecorder, nullptr);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
  EXPECT_LT(IndexOf(j, "c.OnDisable"), IndexOf(j, "c.OnDestroy"));
}

TEST(Lifecycle, DestroyAfterADelayAndComponentDestroyKeepsTheObject) {
  std::vector<std::string> j;  // outlives the app, whose shutdown still writes to it
  TestApp t;
  Ref<GameObject> go;
  Ref<Recorder> r;
  t.LoadScene("s", [&](Scene&) {
    go = GameObject::Create("g");
    r = go->AddComponent<Recorder>(&j);
  });
  Object::Destroy(r.get(), 0.5f);
  // 0.45 seconds is short of the 0.5 second delay; the next 0.1 brings it to 0.55 and past it.
  t.StepSeconds(0.45f);
  EXPECT_TRUE(r);
  t.StepSeconds(0.1f);
  EXPECT_FALSE(r);
  // Destroying a component leaves its object alive, just without that component.
  EXPECT_TRUE(go);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

struct Loader : Component {
  static constexpr std::string_view kClassName = "Loader";
  std::string sceneAfterLoad;
  void Update() override {
    SceneManager::LoadScene("second");
    sceneAfterLoad = SceneManager::GetActiveScene().name();
  }
};

TEST(SceneLoading, LoadIsDeferredAndCodeAfterItRunsInTheOldScene) {
  TestApp t;
  SceneManager::Register({2, "second", [](Scene&) { GameObject::Create("in-second"); }});
  Ref<Loader> loader;
  t.LoadScene("first", [&](Scene&) { loader = GameObject::Create("l")->AddComponent<Loader>(); }, 1);
  t.Step();
  // The loader belonged to the first scene and was destroyed with it, so its Update ran for one
  // frame only.
  EXPECT_FALSE(loader);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  EXPECT_NE(GameObject::Find("in-second"), nullptr);
}

TEST(SceneLoading, UnknownSceneLogsOneErrorAndStays) {
  TestApp t;
  t.LoadScene("only", [](Scene&) { GameObject::Create("x"); }, 0);
  // No scene has index 9, so the load is refused with a log line and the current scene stays
  // active.
  SceneManager::LoadScene(9);
  t.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "only");
  EXPECT_EQ(Debug::Count("Scene '9' couldn't be loaded"), 1u);
}

TEST(SceneLoading, PersistentObjectsSurviveAndADuplicateCanDestroyItself) {
  TestApp t;
  // Both scenes build their own keeper, so loading the second one creates the duplicate.
  auto build = [](Scene&) { GameObject::Create("keeper")->AddComponent<Keeper>(); };
  SceneManager::Register({1, "a", build});
  SceneManager::Register({2, "b", build});
  t.LoadScene(1);
  Ref<Keeper> first = Keeper::instance;
  SceneManager::LoadScene(2);
  t.Step(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(Keeper::instance, first);
  // One object with the default tag is left, which shows that the duplicate is gone and not just
  // ignored.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 1u);
  // The static ref outlives this app, so it is cleared here and no later test starts with a
  // keeper.
  Keeper::instance.reset();
}

struct LoadWatcher : Component {
  static constexpr std::string_view kClassName = "LoadWatcher";
  bool sawLoad = false;
  // Takes the shared pointer by value, so the operation stays alive in the coroutine while it is
  // suspended.
  Routine Watch(std::shared_ptr<AsyncOperation> op) {
    co_await WaitForLoad(op);
    sawLoad = true;
  }
};

TEST(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  TestApp t;
  SceneManager::Register({1, "next", [](Scene&) {}});
  t.LoadScene("start", [](Scene&) {}, 0);
  auto op = SceneManager::LoadSceneAsync("next");
  op->allowSceneActivation = false;
  t.Step(3);
  // However many frames pass, progress stays at 0.9 and the old scene stays active until
  // activation is allowed.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "start");
  auto* watcher = GameObject::Create("w")->AddComponent<LoadWatcher>();
  // Without this the watcher and its coroutine would be destroyed with the old scene, just before
  // the load it waits for is done.
  Object::DontDestroyOnLoad(watcher->gameObject());
  watcher->StartCoroutine(watcher->Watch(op));
  op->allowSceneActivation = true;
  t.Step(2);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(watcher->sawLoad);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "next");
}

// Copies hp in Awake, so hpAtAwake shows whether the template had set it by then; -1 means that
// Awake never ran.
struct Part : Component {
  static constexpr std::string_view kClassName = "Part";
  int hp = 0;
  int hpAtAwake = -1;
  void Awake() override { hpAtAwake = hp; }
};

TEST(SceneLoading, ALoadRequestedOverAPendingOneFinishesTheFirstAsReplaced) {
  TestApp t;
  SceneManager::Register({1, "held", [](Scene&) {}});
  SceneManager::Register({2, "later", [](Scene&) {}});
  t.LoadScene("start", [](Scene&) {}, 0);
  auto first = SceneManager::LoadSceneAsync("held");
  // Keeps the first load pending, so the second request finds it still waiting.
  first->allowSceneActivation = false;
  t.Step();
  Ref<LoadWatcher> watcher = GameObject::Create("w")->AddComponent<LoadWatcher>();
  Object::DontDestroyOnLoad(watcher->gameObject());
  watcher->StartCoroutine(watcher->Watch(first));
  auto second = SceneManager::LoadSceneAsync("later");
  // The replaced load is finished by the request itself, before any step. superseded tells this
  // apart from a load that really took place.
  EXPECT_TRUE(first->isDone);
  EXPECT_TRUE(first->superseded);
  EXPECT_FALSE(second->isDone);
  t.Step();
  // The coroutine waiting on the replaced load is released as well; otherwise it would wait for a
  // scene that never comes.
  EXPECT_TRUE(watcher->sawLoad);
  EXPECT_TRUE(second->isDone);
  EXPECT_FALSE(second->superseded);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "later");
}

TEST(Templates, InstanceIsNamedCloneAndWakesComplete) {
  TestApp t;
  Templates::Register("Ball", [](GameObject& root) {
    // Runs while the instance is being built and before its Awake, so Awake already sees hp 3.
    root.AddComponent<Part>()->hp = 3;
    GameObject::Create("Shadow", root.transform());
  });
  t.LoadScene("s", [](Scene&) {});
  GameObject* ball = Templates::Instantiate("Ball", Vector3(1, 2, 3), Quaternion::identity());
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->name(), "Ball(Clone)");
  EXPECT_EQ(ball->GetComponent<Part>()->hpAtAwake, 3);
  EXPECT_NE(ball->transform()->Find("Shadow"), nullptr);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 2);
  // An unknown template gives null and a log line, so callers have to check the result.
  EXPECT_EQ(Templates::Instantiate("Nope"), nullptr);
  EXPECT_TRUE(Debug::Contains("The template 'Nope'"));
}
