#include "platform/core/SceneTools.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace sv {
namespace {

nlohmann::ordered_json DumpObject(const GameObject& go) {
  nlohmann::ordered_json node;
  node["name"] = go.name();
  node["active"] = go.activeInHierarchy();
  auto& classes = node["components"] = nlohmann::ordered_json::array();
  for (const auto& c : go.components()) {
    classes.push_back(c->ClassName());
    if (std::string text = c->LabelText(); !text.empty()) node["text"] = text;
  }
  auto& children = node["children"] = nlohmann::ordered_json::array();
  for (const Transform* child : go.transform()->children()) {
    children.push_back(DumpObject(*child->gameObject()));
  }
  return node;
}

}  // namespace

Component* SceneTools::FindByClass(std::string_view className) {
  return World::Get().FindByClass(className);
}

bool SceneTools::Call(std::string_view classDotMethod) {
  auto dot = classDotMethod.rfind('.');
  if (dot == std::string_view::npos) {
    Debug::LogError("call: expected CLASS.METHOD, got '" + std::string(classDotMethod) + "'");
    return false;
  }
  Component* target = FindByClass(classDotMethod.substr(0, dot));
  if (!target) {
    Debug::LogError("call: no live component of class " + std::string(classDotMethod.substr(0, dot)));
    return false;
  }
  if (!target->CallMethod(classDotMethod.substr(dot + 1))) {
    Debug::LogError("call: " + std::string(classDotMethod) + " is not a callable method");
    return false;
  }
  return true;
}

nlohmann::ordered_json SceneTools::Dump() {
  const Scene& scene = SceneManager::GetActiveScene();
  nlohmann::ordered_json dump;
  dump["buildIndex"] = scene.buildIndex();
  dump["scene"] = scene.name();
  dump["timeScale"] = Time::timeScale();
  auto& objects = dump["objects"] = nlohmann::ordered_json::array();
  World& world = World::Get();
  for (Scene* s : {&world.persistentScene(), &world.activeScene()}) {
    for (GameObject* root : s->GetRootGameObjects()) objects.push_back(DumpObject(*root));
  }
  return dump;
}

}  // namespace sv
