/*
 * Checks the object tree and the ways code reaches across it: transforms, lookup by name, path,
 * tag or component, messages by method name, events and Ref. Most tests start a TestApp, load an
 * empty scene and build a few objects by hand. Destruction takes effect only when a frame is
 * stepped, so the tests about dead owners and absent refs call Step before they check.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// Compares with a tolerance, because rotations bring rounding errors that exact equality would not
// forgive.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The method table makes Hit and HitBy reachable by name; one takes no argument and the other an
// int, so both forms of message can be tested.
struct Target : Component {
  static constexpr std::string_view kClassName = "Target";
  int hits = 0;
  int last = 0;
  void Hit() { ++hits; }
  void HitBy(int n) { last = n; }
  const MethodTable& Methods() const override {
    static const MethodTable table =
        MethodTable::Of<Target>().Add("Hit", &Target::Hit).Add("HitBy", &Target::HitBy);
    return table;
  }
};

}  // namespace

TEST(Transform, WorldPoseThroughParentsAndSetParentKeepingOrNot) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  auto* parent = GameObject::Create("p")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("c", parent)->transform();
  child->SetLocalPosition({0, 0, 1});
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees onto x as (2, 0, 0),
  // then moved by 10 to give (12, 0, 0).
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});

  auto* other = GameObject::Create("o")->transform();
  // True keeps the world pose. The new parent is untouched at the origin, so the child's local
  // position becomes (12, 0, 0).
  child->SetParent(other, true);
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  // False keeps the local values instead, so the same local (12, 0, 0) now means another place in
  // the world.
  child->SetParent(parent, false);
  ExpectNear(child->localPosition(), {12, 0, 0});
}

TEST(Transform, ChildrenByIndexNamePathAndSiblingOrder) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  auto* root = GameObject::Create("root")->transform();
  auto* a = GameObject::Create("a", root)->transform();
  auto* b = GameObject::Create("b", root)->transform();
  GameObject::Create("deep", b);
  EXPECT_EQ(root->GetChild(1), b);
  // An index past the last child gives null.
  EXPECT_EQ(root->GetChild(5), nullptr);
  EXPECT_EQ(root->Find("b/deep")->gameObject()->name(), "deep");
  // Each step of a path must match a direct child; "deep" sits under b, so the path through a
  // fails.
  EXPECT_EQ(root->Find("a/deep"), nullptr);
  EXPECT_EQ(GameObject::Find("root/b/deep")->name(), "deep");
  b->SetAsFirstSibling();
  // Moving b to the front pushes a from index 0 to 1.
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetChild(0), b);
}

TEST(Transform, LookAtTurnsForwardOntoTheTarget) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  auto* eye = GameObject::Create("eye")->transform();
  eye->SetPosition({0, 0, 0});
  eye->LookAt(Vector3(5, 0, 0));
  ExpectNear(eye->forward(), {1, 0, 0});
  // LookAt turned the eye by 90 degrees to face x, and -90 turns it back to face z.
  eye->Rotate(Vector3(0, -90, 0));
  ExpectNear(eye->forward(), {0, 0, 1});
}

TEST(Lookup, FindByNameTagAndComponentsInChildrenAndParents) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  auto* root = GameObject::Create("root");
  auto* hidden = GameObject::Create("hidden", root->transform());
  hidden->SetTag("Ball");
  hidden->AddComponent<Target>();
  // From here on the hidden object is left out of searches by name and tag, and component searches
  // find it only when asked to include inactive objects.
  hidden->SetActive(false);
  auto* shown = GameObject::Create("shown", root->transform());
  shown->SetTag("Ball");
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Ball"), shown);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Ball").size(), 1u);
  EXPECT_EQ(root->GetComponentInChildren<Target>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Target>(true), nullptr);
  // The search upward starts with the object itself, so it returns the object's own component.
  EXPECT_EQ(hidden->GetComponentInParent<Target>(true), hidden->GetComponent<Target>());
}

TEST(Messages, SendAndBroadcastByNameWithArgumentsAndMissingReceivers) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  auto* root = GameObject::Create("root");
  auto* a = root->AddComponent<Target>();
  auto* b = GameObject::Create("kid", root->transform())->AddComponent<Target>();
  // SendMessage stays on the one object, so the child's hits remain 0, while BroadcastMessage also
  // goes down to the children.
  root->SendMessage("Hit");
  root->BroadcastMessage("HitBy", 4);
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(b->hits, 0);
  EXPECT_EQ(b->last, 4);
  root->SendMessage("Nope");
  EXPECT_FALSE(Debug::Contains("has no receiver"));
  // A missing receiver passes silently by default; the last argument makes it required, and then
  // the miss is logged.
  root->SendMessage("Nope", {}, true);
  EXPECT_TRUE(Debug::Contains("SendMessage Nope has no receiver!"));
  EXPECT_EQ(a->ClassName(), "Target");
}

TEST(Events, AnOwnerDestroyedWithoutUnsubscribingIsSkipped) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  Event<int> event;
  auto* owner = GameObject::Create("owner")->AddComponent<Target>();
  // The owner passed as the key lets the event tell that its subscriber is gone, since the lambda
  // itself holds only a raw pointer.
  event.Subscribe(owner, [owner](int n) { owner->HitBy(n); });
  event.Raise(3);
  EXPECT_EQ(owner->last, 3);
  Object::Destroy(owner->gameObject());
  t.Step();
  event.Raise(4);  // would reach the freed component
  auto* next = GameObject::Create("next")->AddComponent<Target>();
  event.Subscribe(next, [next](int n) { next->HitBy(n); });
  // The dead owner's subscription has been dropped by now, so only the new one is counted.
  EXPECT_EQ(event.size(), 1u);
}

TEST(RefDeathTest, DereferencingAnAbsentRefStopsWithTheTypeNamed) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  Ref<Target> target = GameObject::Create("t")->AddComponent<Target>();
  Object::Destroy(target->gameObject());
  t.Step();
  // EXPECT_DEATH runs the statement in a child process, so the abort does not end the test run.
  EXPECT_DEATH(target->Hit(), "A Ref<Target> was dereferenced while absent");
  // A Ref that was never assigned stops in the same way as one whose object was destroyed.
  Ref<GameObject> never;
  EXPECT_DEATH(never->name(), "was dereferenced while absent");
}

TEST(Events, HandlersChangedDuringARaiseAreSafe) {
  Event<int> event;
  std::vector<std::string> calls;
  // Used only for its address, as a key that the first handler can unsubscribe.
  int late = 0;
  event.Subscribe(&calls, [&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Unsubscribe(&late);            // removed before its turn: not called
    event.Subscribe(&event, [&](int) { calls.push_back("added"); });  // waits for next raise
  });
  event.Subscribe(&late, [&](int) { calls.push_back("late"); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  calls.clear();
  // Removes the first handler, which would otherwise add one more subscriber on each raise, and
  // leaves only the handler added during the first raise.
  event.Unsubscribe(&calls);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}
