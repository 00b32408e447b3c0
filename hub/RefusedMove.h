#pragma once

namespace sv {
class GameObject;
}

namespace hub {

// A move a casual game refuses, made visible: the thing refused jolts sideways and settles back
// where it was, and a short buzz sounds, so a tap or a drop that did nothing says so.
class RefusedMove {
 public:
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeWidth = 0.12f;  // world units
  static constexpr const char* kSound = "Sound/RefusedMoveBuzz";
  static constexpr const char* kShakeId = "RefusedMove";

  static void Shake(sv::GameObject& target);
  static void Buzz(sv::GameObject& target);
  // Both.
  static void Show(sv::GameObject& target);
};

}  // namespace hub
