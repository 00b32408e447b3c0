/*
 * Checks how queued pointer and key events become the input state a frame sees, and how a text
 * script supplies such events. PointerDown and its relatives only queue; a Step makes the change
 * visible, so the state is checked after one. A parsed script is driven by Advance with the time
 * reached so far: it queues the pointer events due by then and returns the due commands for the
 * caller to carry out.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

TEST(Input, TouchPhasesAndTheMouseAreOnePointer) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  Input::PointerDown(0, {10, 20});
  t.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 20);
  // With no new event the press is no longer news: the down flag lasts one frame, while the button
  // still counts as held.
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::PointerMove(0, {15, 20});
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 5);
  // The axis reports a tenth of the movement: 5 pixels give 0.5.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
  Input::PointerUp(0, {15, 20});
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // A lifted touch stays listed for one frame with phase Ended and is dropped in the next.
  t.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, PressAndReleaseQueuedTogetherLandInSeparateFrames) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  Input::KeyDown(KeyCode::Escape);
  Input::PointerDown(0, {1, 1});
  // A release queued behind its own press is held back a frame, so code that polls once per frame
  // still sees the press.
  Input::PointerUp(0, {1, 1});
  Input::KeyUp(KeyCode::Escape);
  t.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  t.Step();
  // Later events keep their order behind the held-back release.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(Input, SecondFingerIsASeparateTouchAndNotTheMouse) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  Input::PointerDown(1, {100, 100});
  t.Step();
  EXPECT_EQ(Input::touchCount(), 1);
  // The index is only a place in the list of current touches; fingerId tells which finger it is.
  // Finger 0 is the one that acts as the mouse.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(InputScript, ParsesEveryVerbAndNamesTheBadLine) {
  std::string error;
  auto script = InputScript::Parse(
      "# comment\n0 tap 1 2\n0.5 swipe 0 0 100 0 0.2\n1 key Escape\n1.2 call A.B\n"
      "1.3 dump out.json\n1.4 screenshot a.png\n2 quit\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_DOUBLE_EQ(script->endTime(), 2);
  // The limits themselves are allowed.
  EXPECT_TRUE(InputScript::Parse("86400 swipe 0 0 1 1 60\n", error)) << error;
  // Pairs a faulty script with a fragment its message must contain. 3e38 still fits a float and
  // has to be caught by the 60 s limit, while 1e39 does not fit, so the tap's arguments are
  // refused as unreadable.
  const char* bad[][2] = {{"0 tap 1", "line 1"},         {"x tap 1 2", "expected a time"},
                          {"0 fly 1 2", "unknown verb"}, {"0 key Nokey", "unknown key"},
                          {"0 quit now", "takes none"},  {"0 tap 1 2\n0 call", "line 2"},
                          {"1e6 tap 1 2", "beyond 86400 s"},
                          {"1e300 quit", "beyond 86400 s"},
                          {"0 swipe 0 0 1 1 3e38", "longer than 60 s"},
                          {"0 swipe 0 0 1 1 1e7", "longer than 60 s"},
                          {"0 tap 1e39 2", "tap takes X Y"}};
  for (auto& [text, fragment] : bad) {
    EXPECT_FALSE(InputScript::Parse(text, error)) << text;
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
  }
}

TEST(InputScript, EventsArriveAtTheirTimesAndCommandsComeBack) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  std::string error;
  auto script = InputScript::Parse("0.5 down 3 4\n0.5 call X.Y\n1 up 3 4\n", error);
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->Advance(0.4).empty());
  // Both lines at 0.5 s are due: the press goes into the input queue and only the call is
  // returned, with its line number counted from 1.
  auto commands = script->Advance(0.5);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].argument, "X.Y");
  EXPECT_EQ(commands[0].line, 2);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  script->Advance(1.0);
  EXPECT_TRUE(script->finished());
}

TEST(InputScript, SwipeMovesThePointerFrameByFrameAndEndsBeforeLaterEvents) {
  TestApp t;
  t.LoadScene("s", [](Scene&) {});
  std::string error;
  auto script = InputScript::Parse("0 swipe 0 0 60 0 1\n1 down 5 5\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_DOUBLE_EQ(script->endTime(), 1);
  script->Advance(0);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 0);
  // Half of the 1 s swipe from x = 0 to 60 puts the pointer at 30.
  script->Advance(0.5);
  t.Step();
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 30);
  EXPECT_FALSE(script->finished());
  // The end of the swipe and the next press both fall due here. The press waits behind the
  // release, so it shows one frame later.
  script->Advance(1);
  t.Step();
  // The swipe releases at its end point, then the next line presses again.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 60);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 5);
  EXPECT_TRUE(script->finished());
}
