#pragma once
#include <vector>

#include "platform/physics/Cloth.h"

namespace sv {
class SphereCollider;
}

namespace arcade {

// The slots of a cloth net for the balls' spheres: a ball takes the first slot that is empty
// or whose ball is gone or put away; with every slot taken the ball passes through the net.
class NetSlots {
 public:
  static void Add(std::vector<sv::ClothSphereColliderPair>& slots, sv::Cloth* net,
                  sv::SphereCollider* sphere);
};

}  // namespace arcade
