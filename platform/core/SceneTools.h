#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace sv {

class Component;
class GameObject;

// Tools of the input script and the test harness, on the running scene.
class SceneTools {
 public:
  // The first live component whose class is registered under that name.
  static Component* FindByClass(std::string_view className);
  // "Class.Method": calls the named method of the first live component of that class; false
  // (with a log line) when there is none or it has no such method.
  static bool Call(std::string_view classDotMethod);
  // The active scene's build index and name, the time scale, and the object tree: names,
  // active flags, component classes, label texts, world positions, and whatever the rooms
  // that place objects on the screen add (see AddDumpProbe).
  static nlohmann::ordered_json Dump();

  // A room that knows where an object lies on the screen (the canvas, the 2D toolkit, the
  // cameras) adds its fields to each object's node of the dump.
  using DumpProbe = void (*)(const GameObject& object, nlohmann::ordered_json& node);
  static void AddDumpProbe(DumpProbe probe);
  // A probe's fields: a rectangle in window pixels from the bottom-left corner (as the input
  // script gives points), drawn when its object is active and the rectangle lies at least
  // partly in the window; and the screen point of a world object.
  static void PutScreenRect(nlohmann::ordered_json& node, const Rect& rect, bool active);
  static void PutScreenPoint(nlohmann::ordered_json& node, Vector2 point);
  // Registers a probe from a room's own source file, at namespace scope.
  struct DumpProbeRegistration {
    explicit DumpProbeRegistration(DumpProbe probe) { AddDumpProbe(probe); }
  };
};

}  // namespace sv
