#include <gtest/gtest.h>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"

using namespace sv;

TEST(AnimationCurve, EvaluatesAtKeysBetweenAndOutside) {
  const AnimationCurve curve{Keyframe(0, 0, 0, 0), Keyframe(1, 10, 0, 0), Keyframe(3, 4, 0, 0)};
  struct Case {
    float time, value;
  };
  // Flat tangents make each segment a smooth step from key to key.
  const Case cases[] = {{-5, 0}, {0, 0}, {0.5f, 5}, {0.25f, 1.5625f}, {1, 10},
                        {2, 7},  {3, 4}, {100, 4}};
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << c.time;
  EXPECT_EQ(curve.length(), 3);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  EXPECT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(-1), 7.0f);
}

TEST(AnimationCurve, HermiteUsesTangents) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(linear.Evaluate(t), 2 * t, 1e-5f);
  EXPECT_EQ(linear.Evaluate(5), 4.0f);
  EXPECT_EQ(linear.Evaluate(-5), 0.0f);
  const AnimationCurve ease = AnimationCurve::EaseInOut(1, 0, 3, 1);
  EXPECT_NEAR(ease.Evaluate(2), 0.5f, 1e-5f);
  EXPECT_LT(ease.Evaluate(1.2f), 0.1f * 0.5f);
  const AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
  EXPECT_EQ(constant.Evaluate(0.5f), 3.0f);
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
  // An overshooting tangent leaves the straight line between the keys.
  const AnimationCurve steep{Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)};
  EXPECT_NEAR(steep.Evaluate(0.5f), 0.5f + 0.125f * 4, 1e-5f);
  // An infinite tangent holds the earlier value.
  const AnimationCurve stepped{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0)};
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(1), 5.0f);
}

TEST(AnimationCurve, AddKeyByValueGetsSmoothTangents) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 4), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 1), 1);
  EXPECT_EQ(curve.AddKey(1, 9), -1);
  ASSERT_EQ(curve.length(), 3);
  // Ends are flat; the middle key takes the slope through its neighbours.
  EXPECT_EQ(curve[0].outTangent, 0.0f);
  EXPECT_EQ(curve[2].inTangent, 0.0f);
  EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);
  EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
  // Adding a key past the end makes the old end an inner key with a slope of its own.
  curve.AddKey(3, 4);
  EXPECT_FLOAT_EQ(curve[2].inTangent, 1.5f);
  // The curve rises monotonically through these keys.
  float previous = curve.Evaluate(0);
  for (float t = 0.05f; t <= 2.0f; t += 0.05f) {
    const float v = curve.Evaluate(t);
    EXPECT_GE(v, previous - 1e-5f) << t;
    previous = v;
  }
}

TEST(AnimationCurve, ExplicitTangentsAreKept) {
  AnimationCurve curve;
  curve.AddKey(Keyframe(0, 0, 0, 0));
  curve.AddKey(Keyframe(1, 1, 7, 7));
  curve.AddKey(Keyframe(2, 0, 0, 0));
  EXPECT_EQ(curve[1].inTangent, 7.0f);
  curve.SmoothTangents(1, 0);
  EXPECT_EQ(curve[1].outTangent, 0.0f);
  curve.SmoothTangents(0, 0.5f);
  EXPECT_FLOAT_EQ(curve[0].outTangent, 0.5f);
  curve.SmoothTangents(9, 0);
}

TEST(AnimationCurve, MoveRemoveAndSetKeys) {
  AnimationCurve curve;
  curve.SetKeys({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)});
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve[2].value, 20.0f);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
  EXPECT_EQ(curve[2].value, 30.0f);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 5)), -1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].value, 10.0f);
  EXPECT_EQ(curve.MoveKey(7, Keyframe(9, 9)), -1);
  curve.RemoveKey(1);
  curve.RemoveKey(-1);
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve[1].time, 3.0f);
}
