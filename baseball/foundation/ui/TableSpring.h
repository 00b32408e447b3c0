#pragma once
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace baseball {

// How the baseball list and grid move their items and containers: a spring towards a local
// position, all of the same strength.
class TableSpring {
 public:
  static constexpr float kStrength = 13;

  static void Begin(sv::Transform& moved, const sv::Vector3& local, bool ignoreTimeScale);
  // Stops a running spring where it is.
  static void Stop(sv::Transform& moved);
  // Springs there when `animate` holds and the object is active (an inactive object would not
  // move until shown again), else places it there at once.
  static void Move(sv::Transform& moved, const sv::Vector3& local, bool animate,
                   bool ignoreTimeScale);
};

}  // namespace baseball
