#pragma once

namespace sv {
class Scene;
}

namespace soccer {

// Developer scenes of the soccer kit's pieces no chained game holds.
// "Rugby": the free kick's rugby variant. The kicker stands on a spot 20 to 30 m out with the
// ball in his hands; a swipe up kicks as in the free kick, the touch goes off for the flight,
// the figure kicks and the ball leaves his hands, and the next turn puts a ball in his hands
// and gives the touch back. NEXT and SKIP move on by build index (counting "Levelindex").
// "NFLAim": drag on the field to move the target marker sideways; letting go sets it (within
// the posts' reach) and the figure throws.
class RugbyScene {
 public:
  static constexpr const char* kName = "Rugby";
  static constexpr const char* kAimName = "NFLAim";
  static constexpr int kCurrentScene = 7;  // NEXT loads build index 8, SKIP the free kick (9)

  static void Register();
  static void Build(sv::Scene& scene);
  static void BuildAim(sv::Scene& scene);
};

}  // namespace soccer
