#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The ragdoll and joystick kits at work: a figure on a floor that walks by the thumb stick in
// the lower left, and a button that lets it fall into its ragdoll and get up again where it
// lies, blending back into its walk.
class RagdollKitScene {
 public:
  static constexpr const char* kName = "RagdollKit";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
