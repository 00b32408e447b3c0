#pragma once
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// Touches, mouse and keys as the games read them, one consistent state per frame. Sources (the
// window, an input script, a test) feed raw events; BeginFrame turns them into this frame's
// state. Pointer 0 is both the mouse's left button and touch 0, as on the device. Positions are
// pixels from the bottom-left corner.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  // "Mouse X", "Mouse Y" (pointer motion this frame), "Horizontal", "Vertical" (arrow keys).
  static float GetAxis(std::string_view axis);
  // "Fire1" is the left mouse button or touch 0.
  static bool GetButtonDown(std::string_view button);
  static bool GetButton(std::string_view button);
  static bool GetButtonUp(std::string_view button);

  // Raw events from a source; they take effect at the next BeginFrame. A press and a release
  // of the same pointer or key never land in one frame: the release waits a frame.
  static void PointerDown(int pointer, Vector2 position);
  static void PointerMove(int pointer, Vector2 position);
  static void PointerUp(int pointer, Vector2 position);
  static void MouseButton(int button, bool down);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);

  // Hides every pointer now down or pressed from all later readers until it is released, as
  // an overlay that covers the game (a full-screen ad) takes the touches meant for it.
  static void SwallowPointers();

  static void BeginFrame();
  static void Reset();
};

}  // namespace sv
