#pragma once

namespace sv {
class GameObject;
}

namespace arcade {

// The ball store: the coin bar, a turning preview of the selected ball, the balls six to a
// page with arrows between the pages, and the way back to the start screen or on to play.
class ArcadeStoreScene {
 public:
  static constexpr float kItemWidth = 150;
  static constexpr float kItemHeight = 180;

  static void Build();
  // One store item, not yet filled in.
  static sv::GameObject& Item();
};

}  // namespace arcade
