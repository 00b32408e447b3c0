#pragma once

namespace sv {
class GameObject;
}

namespace baseball {

// A screen's object and all its descendants switched together, as the screens show and hide.
class ObjectTree {
 public:
  static void SetActive(sv::GameObject& root, bool active);
};

}  // namespace baseball
