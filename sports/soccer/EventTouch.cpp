/*
 * Turns raw touches into phase, swipe and tap events. Update remembers where and when each finger
 * went down, and at its release Ended compares the two ends through JudgeSwipe. Fingers are
 * tracked separately by id, so several gestures can overlap.
 */
#include "sports/soccer/EventTouch.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/time/Time.h"

namespace soccer {

sv::Ref<EventTouch> EventTouch::share;
sv::Event<int, sv::TouchPhase, sv::Vector2> EventTouch::EventTouchPhase;
sv::Event<sv::Vector2> EventTouch::EventTap;
sv::Event<SwipeDirection, sv::Vector2, sv::Vector2> EventTouch::EventSwipe;

EventTouch& EventTouch::Instance() {
  if (share) return *share;
  sv::GameObject* holder = sv::GameObject::Find(kObjectName);
  if (!holder) holder = sv::GameObject::Create(kObjectName);
  EventTouch* found = holder->GetComponent<EventTouch>();
  // Stored here as well as in Awake, so the reference is set even if an existing component has not
  // woken yet.
  share = found ? found : holder->AddComponent<EventTouch>();
  return *share;
}

std::optional<SwipeDirection> EventTouch::JudgeSwipe(sv::Vector2 from, sv::Vector2 to,
                                                     float seconds, float diagonal) {
  const sv::Vector2 moved = to - from;
  // On a 2000-pixel diagonal the minimum is 200. A move of (300, -100) in 0.5 seconds is about 316
  // long, mostly sideways and 600 pixels per second, so it is a swipe to the right.
  if (moved.magnitude() < kMinSwipeLength * diagonal) return std::nullopt;
  const bool sideways = std::abs(moved.x) >= std::abs(moved.y);
  const float along = sideways ? moved.x : moved.y;
  // A zero duration skips the speed test, which also avoids dividing by zero.
  if (seconds > 0 && std::abs(along) / seconds < kMinSwipeSpeed) return std::nullopt;
  if (sideways) return along > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return along > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void EventTouch::Update() {
  for (const sv::Touch& touch : sv::Input::touches()) {
    EventTouchPhase.Raise(touch.fingerId, touch.phase, touch.position);
    if (touch.phase == sv::TouchPhase::Began) {
      // Unscaled time keeps swipe speeds right when the game is slowed or paused.
      began_[touch.fingerId] = {touch.position, sv::Time::unscaledTime()};
      continue;
    }
    if (touch.phase != sv::TouchPhase::Ended && touch.phase != sv::TouchPhase::Canceled) continue;
    const auto it = began_.find(touch.fingerId);
    // A touch whose start was not seen here yields no gesture.
    if (it == began_.end()) continue;
    // A cancelled touch is forgotten without raising a swipe or tap.
    if (touch.phase == sv::TouchPhase::Ended) Ended(touch, it->second);
    began_.erase(it);
  }
}

void EventTouch::Ended(const sv::Touch& touch, const Began& began) {
  const float diagonal = std::hypot(static_cast<float>(sv::Screen::width()),
                                    static_cast<float>(sv::Screen::height()));
  const float seconds = sv::Time::unscaledTime() - began.time;
  if (const auto swipe = JudgeSwipe(began.position, touch.position, seconds, diagonal)) {
    EventSwipe.Raise(*swipe, began.position, touch.position);
  } else if ((touch.position - began.position).magnitude() < kMinSwipeLength * diagonal) {
    EventTap.Raise(touch.position);
  }
}

}  // namespace soccer
