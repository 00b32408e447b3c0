/*
 * Checks the easing curves as plain functions of a time from 0 to 1: their end points, some values
 * worked out by hand, and which curves leave the range.
 */
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

namespace sv {
namespace {

TEST(EasingTest, EveryEaseRunsFromZeroToOne) {
  // Relies on the enum running without gaps from 0 to InOutBounce; an ease placed after that one
  // would not be visited.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-3);
    EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-3);
  }
}

TEST(EasingTest, ShapesOfTheEases) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // For example, InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and InOutCubic at 0.75 is 1 - 4 * 0.25^3
  // = 0.9375. OutBounce first touches 1 at 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuart, 0.5f, 0.0625f}, {Ease::InSine, 0.5f, 1 - 0.70710678f},
      {Ease::OutBounce, 1 / 2.75f, 1},  {Ease::InOutCubic, 0.75f, 0.9375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-4);
  }
}

TEST(EasingTest, BackAndElasticLeaveTheRange) {
  float low = 0, high = 1;
  for (float t = 0; t <= 1; t += 0.01f) {
    low = std::min(low, Easing::Evaluate(Ease::InBack, t));
    high = std::max(high, Easing::Evaluate(Ease::OutBack, t));
    high = std::max(high, Easing::Evaluate(Ease::OutElastic, t));
    EXPECT_GE(Easing::Evaluate(Ease::OutBounce, t), 0);
    EXPECT_LE(Easing::Evaluate(Ease::OutBounce, t), 1 + 1e-5);
  }
  EXPECT_LT(low, -0.05f);
  // `high` gathers two eases, so an overshoot by either one is enough.
  EXPECT_GT(high, 1.05f);
}

}  // namespace
}  // namespace sv
