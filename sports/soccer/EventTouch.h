#pragma once
#include <map>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace soccer {

enum class SwipeDirection { Left, Right, Up, Down };

// The touch gestures of the soccer scenes, made on first use on an object of its own: every
// touch phase as it comes, and at a touch's end either a swipe (fast enough along its main axis
// and long enough for the screen) or a tap (a touch that hardly moved).
class EventTouch : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "EventTouch";
  static constexpr const char* kObjectName = "EventTouchSingleTon";
  static constexpr float kMinSwipeSpeed = 50;         // pixels per second along the main axis
  static constexpr float kMinSwipeLength = 0.1f;      // of the screen's diagonal

  static sv::Ref<EventTouch> share;
  static sv::Event<int, sv::TouchPhase, sv::Vector2> EventTouchPhase;  // finger, phase, where
  static sv::Event<sv::Vector2> EventTap;
  static sv::Event<SwipeDirection, sv::Vector2, sv::Vector2> EventSwipe;  // direction, from, to

  // The one gesture reader, made with its object when there is none.
  static EventTouch& Instance();
  // The swipe a touch from `from` to `to` over `seconds` makes on a screen of `diagonal` pixels.
  static std::optional<SwipeDirection> JudgeSwipe(sv::Vector2 from, sv::Vector2 to, float seconds,
                                                   float diagonal);

  void Awake() override { share = this; }
  void Update() override;

 private:
  struct Began {
    sv::Vector2 position;
    float time = 0;
  };
  void Ended(const sv::Touch& touch, const Began& began);

  std::map<int, Began> began_;
};

}  // namespace soccer
