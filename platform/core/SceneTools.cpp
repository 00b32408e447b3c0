/*
 * Finds, calls and describes parts of the running scene by name. Call splits its text into class
 * and method, looks up a live component and invokes the method on it. Dump starts from the roots
 * of the persistent and active scenes, and DumpObject recurses through their children, running the
 * registered probes on each node. Probes can write their fields with PutScreenRect and
 * PutScreenPoint, which round to one decimal.
 */
#include "platform/core/SceneTools.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace sv {
namespace {

// A tenth of a pixel is closer than any tap needs, and keeps the dump short.
double Rounded(float value) { return std::round(value * 10.0) / 10.0; }


// Built on first use, because registrations at namespace scope in other sources add probes during
// static initialization, whose order across sources is not fixed.
std::vector<SceneTools::DumpProbe>& Probes() {
  static std::vector<SceneTools::DumpProbe> probes;
  return probes;
}

nlohmann::ordered_json DumpObject(const GameObject& go) {
  nlohmann::ordered_json node;
  node["name"] = go.name();
  node["active"] = go.activeInHierarchy();
  auto& classes = node["components"] = nlohmann::ordered_json::array();
  for (const auto& c : go.components()) {
    classes.push_back(c->ClassName());
    if (std::string text = c->LabelText(); !text.empty()) node["text"] = text;
  }
  const Vector3 at = go.transform()->position();
  node["position"] = {Rounded(at.x), Rounded(at.y), Rounded(at.z)};
  // Probes run after the position is written, so that a rect added by one of them can displace it
  // below.
  for (SceneTools::DumpProbe probe : Probes()) probe(go, node);
  // An element placed on the screen by a canvas or the 2D toolkit is told by its rectangle.
  if (node.contains("rect")) {
    node.erase("position");
    node.erase("screen");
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
  // Splitting at the last dot lets the class name hold dots itself: "A.B.Run" gives class "A.B"
  // and method "Run".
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

void SceneTools::AddDumpProbe(DumpProbe probe) { Probes().push_back(probe); }

void SceneTools::PutScreenRect(nlohmann::ordered_json& node, const Rect& rect, bool active) {
  node["rect"] = {Rounded(rect.x), Rounded(rect.y), Rounded(rect.width), Rounded(rect.height)};
  const Rect window(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // An inactive or off-window element still reports its rectangle, with drawn set to false.
  node["drawn"] = active && rect.Overlaps(window);
}

void SceneTools::PutScreenPoint(nlohmann::ordered_json& node, Vector2 point) {
  node["screen"] = {Rounded(point.x), Rounded(point.y)};
}

nlohmann::ordered_json SceneTools::Dump() {
  const Scene& scene = SceneManager::GetActiveScene();
  nlohmann::ordered_json dump;
  dump["buildIndex"] = scene.buildIndex();
  dump["scene"] = scene.name();
  dump["timeScale"] = Time::timeScale();
  auto& objects = dump["objects"] = nlohmann::ordered_json::array();
  World& world = World::Get();
  // Persistent objects live in a scene of their own, so walking the active scene alone would miss
  // them.
  for (Scene* s : {&world.persistentScene(), &world.activeScene()}) {
    for (GameObject* root : s->GetRootGameObjects()) objects.push_back(DumpObject(*root));
  }
  return dump;
}

}  // namespace sv
