#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class ReadyMenu;

// The ready menu's screen: the visiting team's card on the left and the home team's on the
// right, each with its strength and starting pitcher; between them the innings choice, the
// match-up mark and the heat-wrap offer; below, the auto-play and play buttons.
class ReadyMenuLayout {
 public:
  static ReadyMenu* Build(sv::Transform* parent);
};

}  // namespace baseball
