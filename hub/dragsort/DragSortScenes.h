#pragma once

namespace hub {

// The colour drag-sort in the scene table, as a stand-alone scene.
class DragSortScenes {
 public:
  static void Register();
};

}  // namespace hub
