/*
 * Exercises the on-screen joystick with simulated touches: where it parks, where a press shows it,
 * how far the thumb goes and what listeners hear. The fixture builds a small UI scene, initialises
 * the stick and collects reported moves and stops in two vectors. Touches are given in screen
 * pixels while reports come in units of the UI root, so distances halve on the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kits/joystick/Joystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

using namespace sv;
using kits::Joystick;

namespace {

// The test app's 540 x 960 screen under a 480-unit root: two pixels a unit, so the stick's
// radius of 64 units is 128 pixels. The pad puts the parked touch area in the lower left.
class JoystickTest : public ::testing::Test {
 protected:
  JoystickTest() {
    // This setting is static, so each test starts by putting it into a known state.
    Pointer::SetOverUI(false);
    t.LoadScene("stick", [this](Scene&) {
      UIRoot* root = UIRoot::Create("UI Root", 480);
      GameObject* pad = GameObject::Create("Pad", root->transform());
      pad->transform()->SetLocalPosition({0, -120, 0});
      GameObject* back = GameObject::Create("Stick", pad->transform());
      auto* sprite = back->AddComponent<UISprite>();
      sprite->SetSpriteName("white");
      back->AddComponent<UICollider>();
      GameObject* knob = GameObject::Create("Thumb", back->transform());
      auto* thumbSprite = knob->AddComponent<UISprite>();
      thumbSprite->SetSpriteName("white");
      thumbSprite->SetDimensions(40, 40);
      stick = back->AddComponent<Joystick>();
      // Both sprites are handed over before InitJoystick, which parks the stick and fades its
      // widget.
      stick->widget = sprite;
      stick->thumb = thumbSprite;
      stick->InitJoystick();
      listener = GameObject::Create("Listener");
      stick->Listen(listener, [this](Vector3 v) { moves.push_back(v); },
                    [this](Vector3 v) { stops.push_back(v); });
    });
  }
  Vector3 StickPlace() const { return stick->transform()->position(); }
  Vector3 ScreenOfStick() const {
    // The stick moves when pressed, so tests call this after the press to get the centre in
    // pixels.
    Vector2 s = stick->uiCamera->WorldToScreenPoint(StickPlace());
    return {s.x, s.y, 0};
  }

  sv::test::TestApp t;
  Joystick* stick = nullptr;
  GameObject* listener = nullptr;
  std::vector<Vector3> moves, stops;
};

TEST_F(JoystickTest, ParkedItIsANearlyClearAreaInTheLowerLeft) {
  EXPECT_FLOAT_EQ(stick->widget->alpha(), 0.01f);
  EXPECT_EQ(stick->widget->width(), 90);  // a third of the design width fitted to the screen
  EXPECT_EQ(stick->widget->height(), 240);
  // The screen is 540 / 2 = 270 units wide, so its left edge lies at -135. A centre at -90 with a
  // width of 90 makes the area touch that edge.
  EXPECT_EQ(stick->transform()->localPosition(), Vector3(-90, -120, 0));
}

TEST_F(JoystickTest, APressInTheCornerShowsTheStickARadiusInFromTheEdges) {
  // Closer to both edges than the radius of 128 pixels, so the centre has to be pushed in to (128,
  // 128).
  t.Press({2, 2});
  EXPECT_TRUE(stick->onPressed);
  EXPECT_FLOAT_EQ(stick->widget->alpha(), 1);
  // The widget is now as wide as the circle, twice the radius of 64 units.
  EXPECT_EQ(stick->widget->width(), 128);
  const Vector3 shown = ScreenOfStick();
  EXPECT_NEAR(shown.x, 128, 0.5f);
  EXPECT_NEAR(shown.y, 128, 0.5f);
  // The press alone already reports a move, before there is any drag.
  ASSERT_FALSE(moves.empty());
}

TEST_F(JoystickTest, TheThumbStaysOnTheCircleAndReleaseReportsZero) {
  t.Press({100, 150});
  const Vector3 centre = ScreenOfStick();
  // 400 pixels across and 10 up are 200 and 5 units. The direction is kept and the length cut to
  // 64, which leaves x just under 64.
  t.Drag({centre.x + 400, centre.y + 10});
  ASSERT_FALSE(moves.empty());
  EXPECT_NEAR(moves.back().magnitude(), 64, 1e-3f);
  EXPECT_GT(moves.back().x, 60);
  EXPECT_NEAR(stick->thumb->transform()->localPosition().magnitude(), 64, 1e-3f);
  t.Drag({centre.x + 20, centre.y});
  EXPECT_NEAR(moves.back().x, 10, 0.5f);  // 20 pixels are 10 units
  t.Release({centre.x + 20, centre.y});
  EXPECT_FALSE(stick->onPressed);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0], Vector3::zero());
  EXPECT_FLOAT_EQ(stick->widget->alpha(), 0.01f);
}

TEST_F(JoystickTest, ASecondFingerNeitherMovesNorClosesTheStick) {
  t.Press({100, 150});
  // Taken after the press, which reports moves of its own; only what the second finger might add
  // is of interest.
  const size_t moved = moves.size();
  Input::PointerDown(1, {210, 210});
  t.Step();
  Input::PointerMove(1, {400, 400});
  t.Step();
  Input::PointerUp(1, {400, 400});
  t.Step();
  EXPECT_TRUE(stick->onPressed);
  EXPECT_EQ(stick->touchID, 0);
  EXPECT_EQ(moves.size(), moved);
  EXPECT_TRUE(stops.empty());
}

TEST_F(JoystickTest, DestroyingAJoystickDropsOnlyItsOwnListeners) {
  GameObject* other = GameObject::Create("Other");
  int heard = 0;
  Joystick::onJoystickStop.Subscribe(other, [&](Vector3) { ++heard; });
  // The listener object stays alive, so its handlers go away only if the stick removes them
  // itself.
  Object::Destroy(stick->gameObject());
  t.Step();
  Joystick::onJoystickStop.Raise(Vector3::zero());
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(stops.empty());
  // The event is static and the handler refers to a local variable, so it must be removed before
  // the test returns.
  Joystick::onJoystickStop.Unsubscribe(other);
}

}  // namespace
