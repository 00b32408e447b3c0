#pragma once
#include "platform/math/Rect.h"

namespace sv {
class Camera;
}

namespace hub {

// The part of the window the chained games draw their play in. A landscape window shows the
// portrait game short and wide, with its play low on the screen: there the ad banner's strip
// along the bottom is kept out of the view, so the ball and the controls never lie under it.
// A portrait window keeps the whole screen.
class PlayArea {
 public:
  // The normalised viewport of a game camera in the window as it is now.
  static sv::Rect Viewport();
  static void Fit(sv::Camera& camera);
};

}  // namespace hub
