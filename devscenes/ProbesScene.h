#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The engine probes of the developer scenes side by side: the frame-rate box, a block driven by
// the A, D, S and W keys, a ball that slides under the pointer, and probes that log the mouse
// button, a key, an object's path, an interface call, a list of points and the start order, and
// a developer reset of the probes' stored values on the A key.
class ProbesScene {
 public:
  static constexpr const char* kName = "DevProbes";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
