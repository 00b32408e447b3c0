#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ScreenDraw.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace sv::test {

// What a scene's receiver heard: named calls (with their value) in order.
struct Heard {
  std::vector<std::string> calls;
  std::vector<float> values;
};

// A scene object whose methods a scene binds by name.
class Receiver : public Component {
 public:
  static constexpr std::string_view kClassName = "Receiver";
  Heard* heard = nullptr;
  void Hit() { heard->calls.push_back("Hit"); }
  void Value(float v) {
    heard->calls.push_back("Value");
    heard->values.push_back(v);
  }
  const MethodTable& Methods() const override {
    static const MethodTable table =
        MethodTable::Of<Receiver>().Add("Hit", &Receiver::Hit).Add("Value", &Receiver::Value);
    return table;
  }
};

// A 540 x 960 phone screen; with an overlay canvas of scale 1 a canvas unit is a pixel and the
// canvas centre is the screen point (270, 480).
class UiTest : public testing::Test {
 protected:
  static constexpr Vector2 kCenter{270, 480};

  ~UiTest() override { ScreenDraw::SetRecording(false); }

  // Records this app's screen drawing, without what an earlier app of the same frame number left.
  static void Record() {
    ScreenDraw::SetRecording(true);
    ScreenDraw::Clear();
  }

  // An element under `parent`, `size` big, its centre `at` from the parent's centre.
  static RectTransform& Element(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
  }
  static Button& MakeButton(const std::string& name, Transform* parent, Vector2 at,
                            Vector2 size = {200, 80}) {
    RectTransform& rect = Element(name, parent, at, size);
    rect.gameObject()->AddComponent<Image>();
    return *rect.gameObject()->AddComponent<Button>();
  }
  static void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
  }
  Receiver& MakeReceiver() {
    auto* receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
    receiver->heard = &heard;
    return *receiver;
  }

  Heard heard;
  TestApp t;
};

}  // namespace sv::test
