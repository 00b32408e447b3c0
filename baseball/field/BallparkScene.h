#pragma once

namespace sv {
class Scene;
}

namespace baseball {

// A developer scene: the ballpark from the batting view, a pitcher on the mound and a batter
// in the right-handed box swinging every two seconds.
class BallparkScene {
 public:
  static constexpr const char* kName = "Ballpark";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace baseball
