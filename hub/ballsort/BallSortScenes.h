#pragma once

namespace hub {

// The two ball sorts in the scene table: the tube sort as game 8 of the chain (with its
// hand-off) and the row sort as a stand-alone scene.
class BallSortScenes {
 public:
  static void Register();
};

}  // namespace hub
