#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The engine probes of the developer scenes side by side: the frame-rate box, a block driven by
// the A, D, S and W keys, a ball that slides under the pointer, and probes that log the mouse
// button, an object's path, an interface call and a list of points.
class ProbesScene {
 public:
  static constexpr const char* kName = "DevProbes";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
