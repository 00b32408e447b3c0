#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class CupMenu;
class ShellManager;

// The cup bracket's screen: four round boxes from left to right joined by bracket lines, the
// difficulty stars and the prize below, and the play button of the current round.
class CupMenuLayout {
 public:
  static CupMenu* Build(sv::Transform* parent, ShellManager& shell);
};

}  // namespace baseball
