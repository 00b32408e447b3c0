#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace sv {

class Component;

// Tools of the input script and the test harness, on the running scene.
class SceneTools {
 public:
  // The first live component whose class is registered under that name.
  static Component* FindByClass(std::string_view className);
  // "Class.Method": calls the named method of the first live component of that class; false
  // (with a log line) when there is none or it has no such method.
  static bool Call(std::string_view classDotMethod);
  // The active scene's build index and name, the time scale, and the object tree: names,
  // active flags, component classes and label texts.
  static nlohmann::ordered_json Dump();
};

}  // namespace sv
