/*
 * Feeds presses, drags and releases to the gesture reader and compares the taps, swipes and touch
 * phases it reports. The fixture subscribes to the reader's static events and collects what
 * arrives in vectors, which the tests clear between gestures. The reader itself is made by the
 * first call of Instance, so a test has to make that call before it sends any touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "sports/soccer/EventTouch.h"
#include "tests/support/TestApp.h"

namespace soccer::test {
namespace {

using sv::Vector2;

// The gesture reader on an empty scene, with every gesture it reports kept.
class EventTouchTest : public ::testing::Test {
 protected:
  EventTouchTest() {
    t.LoadScene("Touch", [](sv::Scene&) {});
    t.Step();
    // The events are static and outlive the fixture. The handlers write into its vectors, so the
    // destructor has to remove them under the same key, `this`.
    EventTouch::EventTap.Subscribe(this, [this](Vector2 at) { taps.push_back(at); });
    EventTouch::EventSwipe.Subscribe(
        this, [this](SwipeDirection direction, Vector2, Vector2) { swipes.push_back(direction); });
    EventTouch::EventTouchPhase.Subscribe(
        this, [this](int, sv::TouchPhase phase, Vector2) { phases.push_back(phase); });
  }
  ~EventTouchTest() override {
    EventTouch::EventTap.Unsubscribe(this);
    EventTouch::EventSwipe.Unsubscribe(this);
    EventTouch::EventTouchPhase.Unsubscribe(this);
  }
  void Clear() { taps.clear(), swipes.clear(), phases.clear(); }
  static float Diagonal() {
    return std::hypot(static_cast<float>(sv::Screen::width()),
                      static_cast<float>(sv::Screen::height()));
  }

  sv::test::TestApp t;
  std::vector<Vector2> taps;
  std::vector<SwipeDirection> swipes;
  std::vector<sv::TouchPhase> phases;
};

TEST_F(EventTouchTest, IsMadeOnceOnItsOwnObject) {
  // Holds only before the first call of Instance; subscribing in the fixture does not create the
  // object.
  EXPECT_EQ(sv::GameObject::Find(EventTouch::kObjectName), nullptr) << "made only on demand";
  EventTouch& touch = EventTouch::Instance();
  EXPECT_EQ(&EventTouch::Instance(), &touch);
  const sv::GameObject* holder = sv::GameObject::Find(EventTouch::kObjectName);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(touch.gameObject(), holder);
}

// A swipe is judged as the finger lifts: by its main axis, at least 50 px/s along it, at least
// a tenth of the screen's diagonal long; a touch that hardly moved is a tap.
TEST_F(EventTouchTest, AtTheTouchsEndItIsASwipeATapOrNothing) {
  EventTouch::Instance();
  const float d = Diagonal();
  const Vector2 mid{static_cast<float>(sv::Screen::width()) / 2,
                    static_cast<float>(sv::Screen::height()) / 2};
  // Lengths are fractions of the diagonal d, so the cases hold at any screen size: 0.12 d is over
  // the tenth and 0.08 d under it. For the speed cases the time is length over speed, so 0.2 d in
  // 0.2 d / 40 seconds is 40 px/s.
  const struct {
    Vector2 by;
    float seconds;
    std::optional<SwipeDirection> swipe;
    bool tap;
    const char* what;
  } cases[] = {
      {{0, 0.3f * d}, 0.2f, SwipeDirection::Up, false, "fast up"},
      {{0, -0.3f * d}, 0.2f, SwipeDirection::Down, false, "fast down"},
      {{-0.3f * d, 0.1f * d}, 0.2f, SwipeDirection::Left, false, "mostly left"},
      {{0.12f * d, 0}, 0.1f, SwipeDirection::Right, false, "just long enough"},
      {{0.08f * d, 0}, 0.1f, std::nullopt, true, "too short: a tap"},
      {{0.2f * d, 0}, 0.2f * d / 40, std::nullopt, false, "long but at 40 px/s"},
      {{0.2f * d, 0}, 0.2f * d / 60, SwipeDirection::Right, false, "long at 60 px/s"},
  };
  for (const auto& c : cases) {
    Clear();
    t.Swipe(mid, mid + c.by, c.seconds);
    t.Step();
    // Stops the test on a wrong count, since front() must not be called on an empty vector.
    ASSERT_EQ(swipes.size(), c.swipe ? 1u : 0u) << c.what;
    if (c.swipe) EXPECT_EQ(swipes.front(), *c.swipe) << c.what;
    EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.what;
  }
  Clear();
  t.Tap(mid);
  t.Step();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps.front(), mid);
  // Other phases may come between, so only the first and the last are fixed.
  ASSERT_GE(phases.size(), 2u);
  EXPECT_EQ(phases.front(), sv::TouchPhase::Began);
  EXPECT_EQ(phases.back(), sv::TouchPhase::Ended);
}

}  // namespace
}  // namespace soccer::test
