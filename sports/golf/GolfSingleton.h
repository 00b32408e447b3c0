#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace golf {

// Golf's one-of-a-kind components: the first live one is stored in its class's static, and a
// later copy removes its own scene object.
class GolfSingleton {
 public:
  // True when `self` is the one (now stored); false when its object is on its way out.
  template <class T>
  static bool Take(sv::Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
      sv::Object::Destroy(self.gameObject());
      return false;
    }
    slot = &self;
    return true;
  }
  template <class T>
  static void Release(sv::Ref<T>& slot, T& self) {
    if (slot.get() == &self) slot = nullptr;
  }
};

}  // namespace golf
