/*
 * Checks that a component's kClassName is the one name used for its identity: by ClassName, by the
 * scene lookup and dump, and by calls written as "Class.Method". The second test checks the report
 * when two component types carry the same name.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTools.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// A template component: each instantiation names itself.
template <class T>
struct Holder : Component {
  // Holder<int> is named "IntHolder" and other instantiations "Holder", so the int version can be
  // looked up without a clash.
  static constexpr std::string_view kClassName = std::is_same_v<T, int> ? "IntHolder" : "Holder";
  int calls = 0;
  void Poke() { ++calls; }
  const MethodTable& Methods() const override {
    static const MethodTable table = MethodTable::Of<Holder>().Add("Poke", &Holder::Poke);
    return table;
  }
};

// Forgets to name itself, so it shares its base's name.
struct Unnamed : Holder<float> {};

}  // namespace

TEST(ClassNames, TheRegisteredNameServesCallDumpAndLookUp) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  auto* first = GameObject::Create("a")->AddComponent<Holder<int>>();
  auto* second = GameObject::Create("b")->AddComponent<Holder<int>>();
  EXPECT_EQ(first->ClassName(), "IntHolder");
  EXPECT_EQ(SceneTools::FindByClass("IntHolder"), first);
  EXPECT_NE(SceneTools::Dump().dump().find("\"IntHolder\""), std::string::npos);

  // A disabled component is skipped, a destroyed one leaves the index.
  first->SetEnabled(false);
  // The first holder is disabled, so the call goes to the second one.
  EXPECT_TRUE(t.Call("IntHolder.Poke"));
  EXPECT_EQ(second->calls, 1);
  Object::Destroy(second->gameObject());
  t.Step();
  // The first holder still exists but is disabled, so the lookup finds nothing once the second is
  // destroyed.
  EXPECT_EQ(SceneTools::FindByClass("IntHolder"), nullptr);
  EXPECT_FALSE(t.Call("IntHolder.Poke"));
  EXPECT_TRUE(Debug::Contains("call: no live component of class IntHolder"));
}

TEST(ClassNames, TwoClassesUnderOneNameAreReported) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  GameObject::Create("a")->AddComponent<Holder<float>>();
  EXPECT_FALSE(Debug::Contains("Two component classes"));
  // Unnamed inherits the name "Holder" but is a type of its own. Adding it triggers the report,
  // while a single type under that name did not.
  GameObject::Create("b")->AddComponent<Unnamed>();
  EXPECT_TRUE(Debug::Contains("Two component classes are named Holder"));
}
