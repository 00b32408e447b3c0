#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The bowling pieces no game scene holds: a pin that blows apart as the scene starts
// (QuickStart), and a made-up touch copied from the finger (TouchCreator, InputHelper's touch
// slot) with its fields on the screen. AGAIN builds the scene anew.
class BowlingExtrasScene {
 public:
  static constexpr const char* kName = "BowlingExtras";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
