/*
 * Queues raw pointer, button and key events and turns them into one stable state per frame.
 * BeginFrame clears the last frame's edges, applies queued events in order until one would change
 * the same pointer, button or key twice, then rebuilds the touch list; the getters only read the
 * result. All of it lives in a single state object that Reset replaces.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "platform/time/Time.h"

namespace sv {
namespace {

enum class RawKind { Down, Move, Up, Cancel, ButtonDown, ButtonUp, KeyDown, KeyUp };

struct RawEvent {
  RawKind kind;
  // A pointer number, a mouse button or a key code, depending on the kind.
  int id;
  Vector2 position;
};

// The two Now flags last one frame. A released pointer stays in the map for that frame so that
// readers can see it end.
struct Pointer {
  bool down = false;
  bool pressedNow = false;
  bool releasedNow = false;
  bool cancelled = false;
  bool swallowed = false;
  Vector2 position;
  Vector2 previous;
  float heldTime = 0;
};

constexpr int kButtons = 3;
// Turns pixels into axis units: a move of 20 pixels reads as 2.
constexpr float kMouseAxisScale = 0.1f;

struct State {
  std::deque<RawEvent> queue;
  std::map<int, Pointer> pointers;
  std::vector<Touch> touches;
  // Slot 0 stays unused, since the left button is read from pointer 0.
  std::array<bool, kButtons> buttons{}, buttonsDown{}, buttonsUp{};
  std::set<KeyCode> keys, keysDown, keysUp;
  Vector2 mouse;
  Vector2 mouseDelta;
};

std::unique_ptr<State>& StatePtr() {
  static auto state = std::make_unique<State>();
  return state;
}

State& S() { return *StatePtr(); }

// Moves do not count, so any number of them can be applied in one frame and the last position
// wins.
bool IsTransition(RawKind k) { return k != RawKind::Move; }

void Apply(State& s, const RawEvent& e) {
  switch (e.kind) {
    case RawKind::Down: {
      Pointer& p = s.pointers[e.id];
      // Replaces whatever the pointer held, including a swallowed flag. Starting previous at the
      // same position keeps the press from showing a jump as its first delta.
      p = Pointer{true, true, false, false, false, e.position, e.position, 0};
      break;
    }
    case RawKind::Move: {
      auto it = s.pointers.find(e.id);
      // A move without a press creates no pointer, yet for pointer 0 it still moves the mouse,
      // which allows hovering.
      if (it != s.pointers.end()) it->second.position = e.position;
      if (e.id == 0) s.mouse = e.position;
      break;
    }
    case RawKind::Up:
    case RawKind::Cancel: {
      auto it = s.pointers.find(e.id);
      // A release with no matching press is ignored, so it makes no edge.
      if (it == s.pointers.end() || !it->second.down) break;
      if (e.kind == RawKind::Up) it->second.position = e.position;
      it->second.down = false;
      it->second.releasedNow = true;
      it->second.cancelled = e.kind == RawKind::Cancel;
      break;
    }
    case RawKind::ButtonDown: s.buttons[e.id] = s.buttonsDown[e.id] = true; break;
    case RawKind::ButtonUp:
      s.buttons[e.id] = false;
      s.buttonsUp[e.id] = true;
      break;
    case RawKind::KeyDown:
      s.keys.insert(static_cast<KeyCode>(e.id));
      s.keysDown.insert(static_cast<KeyCode>(e.id));
      break;
    case RawKind::KeyUp:
      s.keys.erase(static_cast<KeyCode>(e.id));
      s.keysUp.insert(static_cast<KeyCode>(e.id));
      break;
  }
}

// Pointer, button and key ids share one space for the one-transition-a-frame rule.
int ChannelOf(const RawEvent& e) {
  // The offsets keep the ranges apart, button 2 becoming 1002, as long as pointer ids stay below
  // 1000.
  switch (e.kind) {
    case RawKind::ButtonDown:
    case RawKind::ButtonUp: return 1000 + e.id;
    case RawKind::KeyDown:
    case RawKind::KeyUp: return 2000 + e.id;
    default: return e.id;
  }
}

void BuildTouches(State& s) {
  s.touches.clear();
  for (auto& [id, p] : s.pointers) {
    if (p.swallowed) continue;
    Touch t;
    t.fingerId = id;
    t.position = p.position;
    t.deltaPosition = p.position - p.previous;
    t.deltaTime = Time::unscaledDeltaTime();
    // A fresh press reports Began even if it also moved this frame; the movement is still in
    // deltaPosition.
    if (p.pressedNow) t.phase = TouchPhase::Began;
    else if (p.releasedNow) t.phase = p.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    else if (t.deltaPosition.sqrMagnitude() > 0) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    s.touches.push_back(t);
  }
}

void Push(RawKind kind, int id, Vector2 position = {}) { S().queue.push_back({kind, id, position}); }

}  // namespace

void Input::BeginFrame() {
  State& s = S();
  // Forget what ended last frame, and last frame's edges.
  std::erase_if(s.pointers, [](const auto& entry) { return entry.second.releasedNow; });
  for (auto& [id, p] : s.pointers) {
    p.pressedNow = false;
    p.previous = p.position;
    p.heldTime += Time::unscaledDeltaTime();
  }
  s.buttonsDown.fill(false);
  s.buttonsUp.fill(false);
  s.keysDown.clear();
  s.keysUp.clear();
  const Vector2 mouseBefore = s.mouse;

  std::set<int> changed;
  while (!s.queue.empty()) {
    const RawEvent e = s.queue.front();
    // The blocked event stays at the front and everything behind it waits too, which keeps the
    // order. Down, Move, Up queued together give a press at the moved position now and the release
    // next frame.
    if (IsTransition(e.kind) && !changed.insert(ChannelOf(e)).second) break;
    s.queue.pop_front();
    Apply(s, e);
    if (e.id == 0 && (e.kind == RawKind::Down || e.kind == RawKind::Up)) s.mouse = e.position;
  }
  s.mouseDelta = s.mouse - mouseBefore;
  BuildTouches(s);
}

// Marks only pointers already in the state; a press still in the queue arrives unmarked. Touches
// are rebuilt at once so that later readers in this frame no longer see them. The mouse position
// and axes are unaffected.
void Input::SwallowPointers() {
  State& s = S();
  for (auto& [id, p] : s.pointers) p.swallowed = true;
  BuildTouches(s);
}

void Input::Reset() { StatePtr() = std::make_unique<State>(); }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, whose phase is Began, so check touchCount first.
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }

namespace {
// Null when pointer 0 is absent or swallowed, which makes all three left button getters false.
const Pointer* MousePointer() {
  auto it = S().pointers.find(0);
  return it == S().pointers.end() || it->second.swallowed ? nullptr : &it->second;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  if (button == 0) return MousePointer() && MousePointer()->pressedNow;
  return button > 0 && button < kButtons && S().buttonsDown[button];
}
bool Input::GetMouseButton(int button) {
  if (button == 0) return MousePointer() && MousePointer()->down;
  return button > 0 && button < kButtons && S().buttons[button];
}
bool Input::GetMouseButtonUp(int button) {
  if (button == 0) return MousePointer() && MousePointer()->releasedNow;
  return button > 0 && button < kButtons && S().buttonsUp[button];
}
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }

bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().keys.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) > 0; }
// Counts the left button or touch 0 as a key, but not the other mouse buttons.
bool Input::anyKeyDown() { return !S().keysDown.empty() || GetMouseButtonDown(0); }

float Input::GetAxis(std::string_view axis) {
  const State& s = S();
  // Gives -1, 0 or 1 with no smoothing; holding both keys cancels to 0.
  auto keyAxis = [&](KeyCode minus, KeyCode plus) {
    return (s.keys.count(plus) ? 1.0f : 0.0f) - (s.keys.count(minus) ? 1.0f : 0.0f);
  };
  if (axis == "Mouse X") return s.mouseDelta.x * kMouseAxisScale;
  if (axis == "Mouse Y") return s.mouseDelta.y * kMouseAxisScale;
  if (axis == "Horizontal") return keyAxis(KeyCode::LeftArrow, KeyCode::RightArrow);
  if (axis == "Vertical") return keyAxis(KeyCode::DownArrow, KeyCode::UpArrow);
  return 0;
}

bool Input::GetButtonDown(std::string_view button) {
  return button == "Fire1" && GetMouseButtonDown(0);
}
bool Input::GetButton(std::string_view button) { return button == "Fire1" && GetMouseButton(0); }
bool Input::GetButtonUp(std::string_view button) {
  return button == "Fire1" && GetMouseButtonUp(0);
}

void Input::PointerDown(int pointer, Vector2 position) { Push(RawKind::Down, pointer, position); }
void Input::PointerMove(int pointer, Vector2 position) { Push(RawKind::Move, pointer, position); }
void Input::PointerUp(int pointer, Vector2 position) { Push(RawKind::Up, pointer, position); }
void Input::MouseButton(int button, bool down) {
  // Button 0 is dropped here, because the left button has to arrive as pointer 0.
  if (button > 0 && button < kButtons) Push(down ? RawKind::ButtonDown : RawKind::ButtonUp, button);
}
void Input::KeyDown(KeyCode key) { Push(RawKind::KeyDown, static_cast<int>(key)); }
void Input::KeyUp(KeyCode key) { Push(RawKind::KeyUp, static_cast<int>(key)); }

}  // namespace sv
