#pragma once
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestApp.h"

namespace sv::test {

// One object, "Cube", at the origin; frames of 1/60 s.
class TweenTest : public testing::Test {
 protected:
  void SetUp() override {
    t.LoadScene("tweens", [&](Scene&) { cube = GameObject::Create("Cube")->transform(); });
  }
  float X() const { return cube->position().x; }
  // Steps frames until `done` holds; the real seconds that took, or -1 past `limit`.
  float SecondsUntil(const std::function<bool()>& done, float limit = 5) {
    for (int frame = 1; frame * t.frameTime <= limit; ++frame) {
      t.Step();
      if (done()) return frame * t.frameTime;
    }
    return -1;
  }

  TestApp t;
  Transform* cube = nullptr;
};

}  // namespace sv::test
