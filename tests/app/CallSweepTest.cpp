// Every method a script's `call` reaches, called in every scene of the game right after it
// starts: a call in a state its game did not plan for is skipped or handled, never a crash.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneTools.h"
#include "tests/support/TestApp.h"

namespace {

void CollectClasses(const nlohmann::ordered_json& object, std::set<std::string>& classes) {
  for (const auto& name : object["components"]) classes.insert(name.get<std::string>());
  for (const auto& child : object["children"]) CollectClasses(child, classes);
}

// "Class.Method" for every method of every class live in the scene after its first frames.
std::vector<std::string> CallsOf(const std::string& scene) {
  sv::test::TestApp t;
  slugvane::RegisterScenes();
  t.LoadScene(std::string_view(scene));
  t.Step(5);
  std::set<std::string> classes;
  const nlohmann::ordered_json dump = sv::SceneTools::Dump();
  for (const auto& object : dump["objects"]) CollectClasses(object, classes);
  std::vector<std::string> calls;
  for (const std::string& name : classes) {
    sv::Component* component = sv::SceneTools::FindByClass(name);
    if (!component) continue;
    for (const std::string& method : component->Methods().Names()) {
      calls.push_back(name + "." + method);
    }
  }
  return calls;
}

std::vector<std::string> SceneNames() {
  sv::test::TestApp t;
  slugvane::RegisterScenes();
  std::vector<std::string> names;
  for (const auto& scene : sv::SceneManager::Registered()) names.push_back(scene.name);
  return names;
}

TEST(CallSweep, EveryMethodByNameIsSafeRightAfterTheSceneStarts) {
  for (const std::string& scene : SceneNames()) {
    const std::vector<std::string> calls = CallsOf(scene);
    for (const std::string& call : calls) {
      SCOPED_TRACE(scene + ": " + call);
      sv::test::TestApp t;
      slugvane::RegisterScenes();
      ASSERT_TRUE(t.LoadScene(std::string_view(scene)));
      t.Step(5);
      // Twice in a row, as a script may say it: the second meets the state the first left.
      t.Call(call);
      t.Call(call);
      t.Step(30);
    }
  }
}

}  // namespace
